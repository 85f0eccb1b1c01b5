/*
 * Holds the one current locator and its table of services keyed by simple interface name. Register
 * goes through Add, which refuses duplicates, and Get goes through Find.
 */
#include "game/player/kit/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/StaticReset.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane {

namespace {
std::unique_ptr<ServiceLocator>& CurrentSlot() {
    static std::unique_ptr<ServiceLocator> current;
    return current;
}
}  // namespace

// Creates the locator on demand, so it never returns null. Initialize destroys the old locator, so
// do not hold this reference across it.
ServiceLocator& ServiceLocator::Current() {
    auto& current = CurrentSlot();
    if (!current) current = std::make_unique<ServiceLocator>();
    return *current;
}

void ServiceLocator::Initialize() {
    CurrentSlot() = std::make_unique<ServiceLocator>();
}

std::string ServiceLocator::SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be freed here, after the name has
    // been copied. On failure the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Drop template arguments before looking for the last scope, then the scopes themselves.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // For example, "a::Box<b::Item>" is first cut to "a::Box" and then to "Box"; searching for the
    // scope first would leave "Item>".
    if (auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

void ServiceLocator::Add(const std::string& key, Entry entry) {
    // Keys carry no namespace, so two interfaces with the same simple name collide here.
    if (services.contains(key)) {
        Log::kill("Attempted to register service of type " + key + " which is already registered with the " +
                  SimpleTypeName(typeid(ServiceLocator)) + ".");
        return;
    }
    services.emplace(key, std::move(entry));
}

// An entry uses either its owned pointer or its object reference. Null means the key is unknown or
// the object is gone.
IGameService* ServiceLocator::Find(const std::string& key) {
    auto it = services.find(key);
    if (it == services.end()) return nullptr;
    if (it->second.owned) return it->second.owned.get();
    return it->second.object.get();
}

void ServiceLocator::ReportMissing(const std::string& key) {
    Log::kill(key + " not registered with " + SimpleTypeName(typeid(ServiceLocator)));
}

}  // namespace Vellorin::Skelvane

// Drops the locator and the services it owns; the next Current call starts with an empty one.
ENGINE_ON_TEST_RESET() {
    Vellorin::Skelvane::CurrentSlot().reset();
}
