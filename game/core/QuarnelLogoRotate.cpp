/*
 * Adds a fixed step in each Update, so a full turn takes 360 frames: 6 seconds at 60 frames per
 * second.
 */
#include "game/core/QuarnelLogoRotate.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER(QuarnelLogoRotate, "QuarnelLogoRotate") {}

void QuarnelLogoRotate::Update() {
    transform()->Rotate(engine::Vector3{0, 1, 0}, engine::Space::Self);
}
