#pragma once
// Turns the three sandbox tool keys into calls on the player's wand: add spawns, remove removes, grab
// holds while its key is held. The keys are read from the touch-controls kit's key states, so on-screen
// buttons and keyboard keys mapped to the same codes both count. Every tool key's press starts the
// wand's line and loop sound and its release stops them.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "game/player/wand/MagicWand.h"

class SandboxInputManager : public engine::Behaviour {
    ENGINE_CLASS(SandboxInputManager, engine::Behaviour)

  public:
    static engine::Ref<SandboxInputManager> Instance;

    // Content.
    engine::KeyCode _toolAddKey = engine::KeyCode::None;
    engine::KeyCode _toolRemoveKey = engine::KeyCode::None;
    engine::KeyCode _toolGrabKey = engine::KeyCode::None;

  protected:
    void Awake() override;
    void Update() override;

  private:
    // The player's wand, shown or not: the one bound to the scene's wand controller.
    static MagicWand* PlayerWand();
};
