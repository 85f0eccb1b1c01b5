#pragma once
// One slot of a boost offer: shows the boost and hands it to the caller on the first click.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/modes/progression/BoostSO.h"

class BoostSlotUI : public engine::Behaviour {
    ENGINE_CLASS(BoostSlotUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::UIImage> _iconImage;
    engine::Ref<engine::Text> _boostName;

    void SetBoost(BoostSO* boost, std::function<void(BoostSO*)> onClick);
    // Answers one click per SetBoost.
    void OnClick();

  protected:
    void Start() override;

  private:
    std::function<void(BoostSO*)> _onClickCallback;
    engine::Ref<BoostSO> _boostInfo;
    bool _isActive = false;
};
