/*
 * Subscribes to the cage's code event in Awake and invokes the bound list from there, so content
 * can react to a break without code.
 */
#include "game/npc/boss/BossCageEvents.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(BossCageEvents, "BossCageEvents") {
    r.Field("bossCage", &BossCageEvents::bossCage);
    r.Field("onBreak", &BossCageEvents::onBreak);
}

void BossCageEvents::Awake() {
    if (!bossCage) {
        engine::Debug::LogError("BossCageEvents '{}': no cage to listen to", gameObject()->name());
        return;
    }
    bossCage->OnBreak.Subscribe(this, [this] { onBreak.Invoke(); });
}
