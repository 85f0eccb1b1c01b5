#pragma once
// The heads-up icon of the item the wand will spawn next: from its first frame it follows the scene's
// wand controller, until either of them is destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "game/modes/sandbox/SpawnMeInfo.h"

class SpawnIndicator : public engine::Behaviour {
    ENGINE_CLASS(SpawnIndicator, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::UIImage> _iconImage;

    // Shows the item's icon; no item (or an item without an icon) shows no sprite.
    void HandleSpawnMeSwitch(SpawnMeInfo* spawnMe);

  protected:
    void Start() override;
};
