/*
 * Writes the calls made on the SDK object and on its instances as text into one shared list, which
 * keeps their overall order. Instance entries do not name their key.
 */
#include "engine/sdk/attribution/ScriptedAttribution.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine::sdk {

class ScriptedAttribution::Instance : public AttributionInstance {
  public:
    explicit Instance(std::vector<std::string>& calls) : calls_(calls) {}
    void SetStoreType(AttributionStoreType type) override {
        calls_.push_back(fmt::format("SetStoreType {}", AttributionStoreTypeName(type)));
    }
    void OptIn() override { calls_.push_back("OptIn"); }
    void OptOut(std::vector<std::string> parameters) override {
        calls_.push_back(fmt::format("OptOut {}", fmt::join(parameters, ",")));
    }
    void Connect() override { calls_.push_back("Connect"); }

  private:
    // Refers to the owner's list, so an instance must not be used after its ScriptedAttribution is
    // gone.
    std::vector<std::string>& calls_;
};

// Defined after Instance because destroying the owned instances needs the complete type.
ScriptedAttribution::ScriptedAttribution() = default;
ScriptedAttribution::~ScriptedAttribution() = default;

AttributionInstance& ScriptedAttribution::GetInstance(std::string_view key) {
    // Recorded on each request, including those that return an existing instance.
    calls_.push_back("GetInstance " + RedactKey(key));
    auto it = instances_.find(key);
    if (it == instances_.end())
        it = instances_.emplace(std::string(key), std::make_unique<Instance>(calls_)).first;
    return *it->second;
}

}  // namespace engine::sdk
