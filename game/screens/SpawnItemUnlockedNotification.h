#pragma once
// The short notice that a spawnable item was unlocked: its icon and name for a while of real time, so it
// also counts down while the game is paused. A second unlock restarts the time.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/modes/sandbox/SpawnMeInfo.h"

class SpawnItemUnlockedNotification : public engine::Behaviour {
    ENGINE_CLASS(SpawnItemUnlockedNotification, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::UIImage> _itemIconImage;
    engine::Ref<engine::Text> _itemNameTextField;
    float _showTimeSec = 2;

    void Show(SpawnMeInfo* spawnMe);
    void Hide();

  private:
    engine::Routine HideAfterShowTime();
};
