/*
 * Redraws whenever the level boss raises OnUpdated. OnEnable subscribes and notes it in
 * _initialized, so OnDisable unsubscribes only after a real subscription. The boss has to exist
 * when this component is enabled; otherwise the block is hidden and nothing is subscribed until
 * the next enable.
 */
#include "game/screens/BossTimerUI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "game/npc/boss/LevelBoss.h"

ENGINE_REGISTER(BossTimerUI, "BossTimerUI") {
    r.Field("bossTimerUI", &BossTimerUI::bossTimerUI);
    r.Field("fillImage", &BossTimerUI::fillImage);
    r.Field("timerText", &BossTimerUI::timerText);
}

void BossTimerUI::OnEnable() {
    if (!LevelBoss::Instance) {
        engine::Debug::LogWarning("No level boss found, disabling boss UI");
        if (bossTimerUI) bossTimerUI->SetActive(false);
        return;
    }
    LevelBoss::Instance->OnUpdated.Add(this, &BossTimerUI::UpdateUI);
    _initialized = true;
}

void BossTimerUI::OnDisable() {
    if (!_initialized) return;
    if (LevelBoss::Instance) LevelBoss::Instance->OnUpdated.Remove(this, &BossTimerUI::UpdateUI);
    _initialized = false;
}

void BossTimerUI::UpdateUI() {
    LevelBoss* boss = LevelBoss::Instance.get();
    if (!boss) return;
    const bool active = boss->GetTimerActive();
    if (bossTimerUI) bossTimerUI->SetActive(active);
    if (!active) return;
    const float left = boss->GetTimeBeforeActivationLeft();
    const float total = boss->GetTimeBeforeActivation();
    // The fill is the share of time left: 15 s of 60 gives 0.25. A total of 0 gives an empty ring
    // instead of a division by zero.
    if (fillImage) fillImage->SetFillAmount(total > 0 ? left / total : 0);
    if (timerText) {
        // Drops the fraction, so 75.9 s reads 01:15. Infinity and NaN read 00:00, as converting
        // them to an integer is undefined.
        const long long s = std::isfinite(left) ? static_cast<long long>(std::trunc(left)) : 0;
        timerText->SetText(fmt::format("{:02}:{:02}", s / 60, s % 60));
    }
}
