/*
 * Hands out one instance per key, made on the first request, and each instance records a call in
 * its own state before logging it.
 */
#include "engine/sdk/attribution/LoggingAttribution.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/log/Debug.h"

namespace engine::sdk {

LoggingAttribution::Instance& LoggingAttribution::GetInstance(std::string_view key) {
    auto it = instances_.find(key);
    if (it != instances_.end()) return *it->second;
    // Reported only when the instance is created; later requests with an empty key find it above
    // and return silently.
    if (key.empty()) Debug::LogError("Attribution: an instance was asked for with an empty key");
    auto instance = std::make_unique<Instance>(RedactKey(key));
    Debug::Log("Attribution: instance for {}", RedactKey(key));
    // Entries are never erased, so the returned reference holds for as long as this object lives.
    return *instances_.emplace(std::string(key), std::move(instance)).first->second;
}

void LoggingAttribution::Instance::SetStoreType(AttributionStoreType type) {
    store_ = type;
    Debug::Log("Attribution {}: store type {}", key_, AttributionStoreTypeName(type));
}

void LoggingAttribution::Instance::OptIn() {
    optedIn_ = true;
    optedOut_.clear();
    Debug::Log("Attribution {}: opt in", key_);
}

void LoggingAttribution::Instance::OptOut(std::vector<std::string> parameters) {
    optedIn_ = false;
    // Opt-outs add up: "a", then "a" and "b", leaves both names once, until OptIn clears them.
    optedOut_.insert(parameters.begin(), parameters.end());
    Debug::Log("Attribution {}: opt out of {}", key_, fmt::join(parameters, ", "));
}

void LoggingAttribution::Instance::Connect() {
    ++connects_;
    Debug::Log("Attribution {}: connect ({} so far)", key_, connects_);
}

}  // namespace engine::sdk
