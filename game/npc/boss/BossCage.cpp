/*
 * Places a hold on the boss's pause switch in Start and lifts it in BreakCage, naming itself as
 * the client both times so that the two calls match.
 */
#include "game/npc/boss/BossCage.h"

#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "game/core/pause/PauseObjectsStateController.h"

ENGINE_REGISTER(BossCage, "BossCage") {
    r.Field("boss", &BossCage::boss);
    r.Field("destroyOnBreak", &BossCage::destroyOnBreak);
    r.Field("unPauseGloballyOnBreak", &BossCage::unPauseGloballyOnBreak);
    r.Handler("BreakCage", &BossCage::BreakCage);
}

void BossCage::Start() {
    if (!boss || !boss->GetBossPause()) {
        engine::Debug::LogError("BossCage '{}': no boss with a pause object to hold", gameObject()->name());
        return;
    }
    boss->GetBossPause()->Disable(this);
}

void BossCage::BreakCage() {
    if (boss) {
        if (PauseObject* pause = boss->GetBossPause()) {
            pause->Enable(this);
            if (unPauseGloballyOnBreak && PauseObjectsStateController::Instance)
                PauseObjectsStateController::Instance->UnPauseTarget(pause);
        }
        // Detached before the cage may be destroyed, because destroying a parent takes its
        // children with it.
        boss->transform()->SetParent(nullptr, true);
    }
    // Announced even when the cage holds no boss.
    OnBreak.Invoke();
    if (destroyOnBreak) engine::Destroy(gameObject());
}
