/*
 * On the rocket's trigger, plays the sound from a newly created player, not from the rocket, whose
 * destruction would cut it off.
 */
#include "game/npc/rocket/RocketTriggerSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(RocketTriggerSound, "RocketTriggerSound") {
    r.Field("rocketBehaviour", &RocketTriggerSound::rocketBehaviour);
    r.Field("playerPrefab", &RocketTriggerSound::playerPrefab);
}

void RocketTriggerSound::Awake() {
    if (!rocketBehaviour) {
        engine::Debug::LogError("RocketTriggerSound '{}': no rocket to listen to", gameObject()->name());
        return;
    }
    rocketBehaviour->OnTrigger.Add(this, &RocketTriggerSound::Play);
}

void RocketTriggerSound::Play() {
    // Without a player template the rocket is silent; only a missing rocket is logged, in Awake.
    if (!playerPrefab || !rocketBehaviour) return;
    engine::Instantiate(playerPrefab.get(), rocketBehaviour->transform()->position(),
                        engine::Quaternion::identity())
        ->Play();
}
