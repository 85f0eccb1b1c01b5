#pragma once
// The boss countdown on the HUD of a boss level: a filling ring and a MM:SS timer while the cage stands.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class BossTimerUI : public engine::Behaviour {
    ENGINE_CLASS(BossTimerUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::GameObject> bossTimerUI;
    engine::Ref<engine::UIImage> fillImage;
    engine::Ref<engine::Text> timerText;

    void UpdateUI();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool _initialized = false;
};
