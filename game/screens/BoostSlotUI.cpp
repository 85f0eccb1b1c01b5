/*
 * SetBoost arms the slot and stores the boost with its callback; OnClick disarms it and then calls
 * back.
 */
#include "game/screens/BoostSlotUI.h"

#include "game/core/localization/LocalizationManager.h"

ENGINE_REGISTER(BoostSlotUI, "BoostSlotUI") {
    r.Field("_btn", &BoostSlotUI::_btn);
    r.Field("_iconImage", &BoostSlotUI::_iconImage);
    r.Field("_boostName", &BoostSlotUI::_boostName);
    r.Handler("OnClick", &BoostSlotUI::OnClick);
}

void BoostSlotUI::Start() {
    if (_btn) _btn->onClick.AddListener(this, &BoostSlotUI::OnClick);
}

void BoostSlotUI::SetBoost(BoostSO* boost, std::function<void(BoostSO*)> onClick) {
    _isActive = true;
    _boostInfo = engine::Ref<BoostSO>(boost);
    _onClickCallback = std::move(onClick);
    // A null boost still arms the slot: the old icon and name stay, and a click passes null on.
    if (!boost) return;
    if (_iconImage) _iconImage->SetSprite(boost->Icon());
    if (_boostName) _boostName->SetText(LocalizationManager::GetText(boost->LocalizationKey()));
}

void BoostSlotUI::OnClick() {
    if (!_isActive) return;
    // Cleared before the callback, so that a SetBoost made inside it leaves the slot armed.
    _isActive = false;
    if (_onClickCallback) {
        // Through a copy: the callback may set a new boost on this slot.
        auto callback = _onClickCallback;
        callback(_boostInfo.get());
    }
}
