#pragma once
// Showcase portal: when the player walks in, a loading screen fades in, the named scene replaces every
// loaded scene, the screen fades out and the portal switches itself off.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Vellorin::Skelvane {

class PortalTeleport : public engine::Behaviour {
    ENGINE_CLASS(PortalTeleport, engine::Behaviour)

  public:
    // Content.
    std::string displayName;
    std::string sceneToLoad;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> sceneText;
    float fadeDuration = 1;

  protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    engine::Routine Load();
    engine::Routine Fade(float target, float duration);
};

}  // namespace Vellorin::Skelvane
