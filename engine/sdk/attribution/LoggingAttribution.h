#pragma once
// The local install-attribution stand-in: it keeps each instance's settings and writes every call to
// the log, naming the key only in its redacted form.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/sdk/attribution/Attribution.h"

namespace engine::sdk {

class LoggingAttribution : public Attribution {
  public:
    class Instance : public AttributionInstance {
      public:
        explicit Instance(std::string redactedKey) : key_(std::move(redactedKey)) {}
        void SetStoreType(AttributionStoreType type) override;
        void OptIn() override;
        void OptOut(std::vector<std::string> parameters) override;
        void Connect() override;

        AttributionStoreType storeType() const { return store_; }
        bool optedIn() const { return optedIn_; }
        const std::set<std::string>& optedOut() const { return optedOut_; }
        int connectCount() const { return connects_; }

      private:
        std::string key_;
        AttributionStoreType store_ = AttributionStoreType::Unspecified;
        bool optedIn_ = false;
        std::set<std::string> optedOut_;
        int connects_ = 0;
    };

    Instance& GetInstance(std::string_view key) override;

  private:
    std::map<std::string, std::unique_ptr<Instance>, std::less<>> instances_;
};

}  // namespace engine::sdk
