#pragma once
// Test double of the install-attribution SDK: one ordered record of every call on every instance,
// "GetInstance key#1a2b(12 chars)", "SetStoreType googleplay", "OptOut advertising_id", "Connect".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/attribution/Attribution.h"

namespace engine::sdk {

class ScriptedAttribution : public Attribution {
  public:
    ScriptedAttribution();
    ~ScriptedAttribution() override;
    AttributionInstance& GetInstance(std::string_view key) override;
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    class Instance;
    std::map<std::string, std::unique_ptr<Instance>, std::less<>> instances_;
    std::vector<std::string> calls_;
};

}  // namespace engine::sdk
