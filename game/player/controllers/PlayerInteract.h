#pragma once
// On the story player: a short ray from the camera finds the story interactable the player looks at and
// offers it (only while it is interactable); the E key or the story HUD's button uses the offered one.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/modes/story/InteractableObject.h"
#include "game/screens/StoryGamePanel.h"

class PlayerInteract : public engine::Behaviour {
    ENGINE_CLASS(PlayerInteract, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Camera> cam;
    engine::LayerMask interactableMask = engine::LayerMask::None();
    float rayDistance = 2.5f;  // metres

    engine::Camera* Cam() const { return cam.get(); }
    // The offered interactable; null while none is.
    InteractableObject* PointedObject() const { return pointedObject.get(); }

    // Uses the offered interactable once and withdraws the offer; nothing while none is offered.
    void Interact();

  protected:
    void Update() override;

  private:
    void Highlight(InteractableObject* object);
    void ResetHighlight();
    // The story HUD's prompt: the interactable's name and the interact button.
    StoryGamePanel* Panel();
    void ShowPrompt(const std::string& text);
    void HidePrompt();

    engine::Ref<InteractableObject> pointedObject;
    engine::RaycastHit hit;
    engine::Ref<StoryGamePanel> _panel;
    // The panel outlives levels, so an earlier level's prompt is cleared on this player's first frame.
    bool _promptShown = true;
};
