#pragma once
// The experience bar of the versus HUD: the level number, a bar that jumps and one that catches up, and a
// level-up banner for two seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/modes/progression/ExpManager.h"

class ExpIndicator : public engine::Behaviour {
    ENGINE_CLASS(ExpIndicator, engine::Behaviour)

  public:
    // Content.
    engine::Ref<ExpManager> expManager;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelUpLevelText;
    engine::Ref<engine::UIImage> expBarImg;
    engine::Ref<engine::UIImage> expBarFinalImg;
    engine::Ref<engine::GameObject> levelUpObj;

    void HandleExpChanged();
    void HandleLevelUp();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine HideLevelUp();
    void SetLevelText(const engine::Ref<engine::Text>& label);
};
