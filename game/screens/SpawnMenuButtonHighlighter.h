#pragma once
// Draws the player to the spawn-menu button until it is first pressed; the press is saved for good.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class SpawnMenuButtonHighlighter : public engine::Behaviour {
    ENGINE_CLASS(SpawnMenuButtonHighlighter, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<engine::GameObject>> _highlightImages;
    engine::Ref<engine::Button> _spawnMenuButton;

    // Shows the highlight and waits for the button's next click (once, however often it is called).
    void Activate();
    void Disable();
    void OnSpawnMenuButtonClick();
};
