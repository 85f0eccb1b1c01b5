#pragma once
// The name tag over an NPC's head: on its first frame it shows a random nickname (when the level has a
// NicknamesManager; otherwise the label keeps its text), and it disappears when the NPC dies.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/combat/HealthController.h"

class NpcUI : public engine::Behaviour {
    ENGINE_CLASS(NpcUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> nicknameText;
    engine::Ref<HealthController> healthController;

    void Show();
    // Stops following the death and hides the tag.
    void Hide();

  protected:
    void Start() override;
};
