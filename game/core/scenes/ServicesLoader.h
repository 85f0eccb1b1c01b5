#pragma once
// One per menu or level scene: makes sure the services scene is loaded beside it and tells the scene
// manager when it is ready.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class ServicesLoader : public engine::Behaviour {
    ENGINE_CLASS(ServicesLoader, engine::Behaviour)

public:
    // The ServicesLoader of the current scene; set when the object is created, never cleared.
    static engine::Ref<ServicesLoader> Instance;

    bool IsServicesReady() const { return isServicesReady_; }
    // Raised when the services scene finishes loading; subscriptions end with this object.
    engine::Event<> ServicesReadyEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleSceneLoaded(std::string sceneName);
    bool isServicesReady_ = false;
};
