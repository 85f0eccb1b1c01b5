/*
 * Awake fills one shared static handle, so the player that wakes last is the one published, and
 * the test reset empties it.
 */
#include "game/player/controllers/PlayerTransform.h"

#include "engine/core/StaticReset.h"

engine::Ref<engine::Transform> PlayerTransform::_transform;

struct PlayerTransformReset {
    static void Run() { PlayerTransform::_transform.reset(); }
};

ENGINE_ON_TEST_RESET() {
    PlayerTransformReset::Run();
}

ENGINE_REGISTER(PlayerTransform, "PlayerTransform") {
    r.Field("playerTransform", &PlayerTransform::playerTransform);
}

void PlayerTransform::Awake() {
    // A transform assigned in content wins over the object's own.
    if (!playerTransform) playerTransform = transform();
    _transform = playerTransform;
}
