#pragma once
// Starts the in-game advertising SDK with the consent given to the ads-mediation SDK, and keeps the
// SDK's camera equal to the main camera of the active scene across scene changes. Kept across scene
// loads; the first one made is `instance`.

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {
class Camera;
}

class InGameAdsManager : public engine::Behaviour {
    ENGINE_CLASS(InGameAdsManager, engine::Behaviour)

  public:
    static engine::Ref<InGameAdsManager> instance;

    bool _initOnStart = false;

    // Consent is given exactly when the ads-mediation SDK's user consent is accepted.
    void Init();
    void Init(bool isGdprApplied);
    void Terminate();
    void SetMainCamera(engine::Camera* newCamera);

    engine::Camera* camera() const { return _camera.get(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    void OnActiveSceneChanged(engine::Scene scene);

    engine::Ref<engine::Camera> _camera;
    engine::Scene _activeScene;
};
