/*
 * Mirrors the level and progress held by PlayerData and keeps no copy of either. Start sets both
 * bars without animation; later changes arrive through the experience manager's event and
 * PlayerData's level event, which are subscribed in OnEnable and dropped in OnDisable. A level-up
 * also starts the routine that takes the banner away again.
 */
#include "game/screens/ExpIndicator.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/save/PlayerData.h"

ENGINE_REGISTER(ExpIndicator, "ExpIndicator") {
    r.Field("expManager", &ExpIndicator::expManager);
    r.Field("levelText", &ExpIndicator::levelText);
    r.Field("levelUpLevelText", &ExpIndicator::levelUpLevelText);
    r.Field("expBarImg", &ExpIndicator::expBarImg);
    r.Field("expBarFinalImg", &ExpIndicator::expBarFinalImg);
    r.Field("levelUpObj", &ExpIndicator::levelUpObj);
    r.Handler("HandleExpChanged", &ExpIndicator::HandleExpChanged);
    r.Handler("HandleLevelUp", &ExpIndicator::HandleLevelUp);
}

namespace {
constexpr float kFinalBarCatchUp = 1;
constexpr float kLevelUpShown = 2;
}  // namespace

void ExpIndicator::SetLevelText(const engine::Ref<engine::Text>& label) {
    if (label) label->SetText(std::to_string(PlayerData::ExpLevel()));
}

void ExpIndicator::Start() {
    SetLevelText(levelText);
    const float progress = PlayerData::LevelProgress();
    if (expBarImg) expBarImg->SetFillAmount(progress);
    if (expBarFinalImg) expBarFinalImg->SetFillAmount(progress);
}

void ExpIndicator::OnEnable() {
    // The banner may still be on from content or from a level-up whose hiding routine did not
    // finish.
    if (levelUpObj && levelUpObj->activeSelf()) levelUpObj->SetActive(false);
    if (expManager) expManager->onExpChanged.AddListener(this, &ExpIndicator::HandleExpChanged);
    // This event is static and does not belong to the scene's objects, so OnDisable has to remove
    // the listener.
    PlayerData::LevelChangedEvent.Add(this, &ExpIndicator::HandleLevelUp);
}

void ExpIndicator::OnDisable() {
    if (expManager) expManager->onExpChanged.RemoveListener(this, &ExpIndicator::HandleExpChanged);
    PlayerData::LevelChangedEvent.Remove(this, &ExpIndicator::HandleLevelUp);
}

void ExpIndicator::HandleExpChanged() {
    SetLevelText(levelText);
    const float progress = PlayerData::LevelProgress();
    if (expBarImg) expBarImg->SetFillAmount(progress);
    // expBarImg is already at the new value while this bar takes a second to reach it; a progress
    // below the current fill makes it run back.
    if (engine::UIImage* bar = expBarFinalImg.get())
        engine::TweenField(bar, &engine::UIImage::fillAmount, progress, kFinalBarCatchUp);
}

void ExpIndicator::HandleLevelUp() {
    if (levelUpObj) levelUpObj->SetActive(true);
    SetLevelText(levelText);
    // The banner has its own level label, which is written only here.
    SetLevelText(levelUpLevelText);
    StartRoutine(HideLevelUp());
}

engine::Routine ExpIndicator::HideLevelUp() {
    co_await engine::WaitForSeconds{kLevelUpShown};
    if (levelUpObj) levelUpObj->SetActive(false);
}
