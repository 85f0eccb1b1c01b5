#pragma once
// The kit's lookup of shared services by interface. The start-up hook fills it once per application start,
// before the first scene, so components may ask for a service when they are created.
//
//   auto* audio = ServiceLocator::Current().Get<IAudioManagerService>();
//
// A service is kept under the simple name of the interface it was registered as ("IGameModeService"), not
// under the name of its implementing class.

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "game/player/kit/IGameService.h"

namespace Vellorin::Skelvane {

// Raised by ServiceLocator::Get for a service nobody registered; the locator has already logged why.
class InvalidOperationError : public std::exception {
  public:
    const char* what() const noexcept override { return "invalid operation"; }
};

class ServiceLocator {
  public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // The application's locator. Before Initialize has run this is an empty one.
    static ServiceLocator& Current();
    // Replaces the current locator with a new, empty one.
    static void Initialize();

    // A plain service the locator owns from now on. A second service under the same interface is
    // refused with a logged error and dropped; the first one stays.
    template <class T>
    void Register(std::unique_ptr<T> service) {
        Add(KeyOf<T>(), Entry{std::move(service), {}});
    }
    // A service that is an engine object (a component) living on its own object. It stays registered
    // while that object exists.
    template <class T>
    void Register(T* service) {
        Add(KeyOf<T>(), Entry{nullptr, engine::Ref<IGameService>(static_cast<IGameService*>(service))});
    }

    // The service registered as T. When there is none (or its object is gone) this logs
    // "<T> not registered with ServiceLocator" and throws InvalidOperationError, ending the caller's step.
    template <class T>
    T* Get() {
        IGameService* found = Find(KeyOf<T>());
        if (T* service = dynamic_cast<T*>(found)) return service;
        ReportMissing(KeyOf<T>());
        throw InvalidOperationError();
    }

    // The simple (unqualified) name of a type: "IGameModeService" for Vellorin::Skelvane::IGameModeService.
    static std::string SimpleTypeName(const std::type_info& type);

  private:
    struct Entry {
        std::unique_ptr<IGameService> owned;
        engine::Ref<IGameService> object;  // set for engine-object services
    };

    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = SimpleTypeName(typeid(T));
        return key;
    }

    void Add(const std::string& key, Entry entry);
    IGameService* Find(const std::string& key);
    static void ReportMissing(const std::string& key);

    std::unordered_map<std::string, Entry> services;
};

}  // namespace Vellorin::Skelvane
