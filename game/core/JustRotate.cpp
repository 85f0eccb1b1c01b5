/*
 * Adds a small local turn each frame: at speed 10, a frame of 0.02 seconds turns it 0.2 degrees.
 */
#include "game/core/JustRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(JustRotate, "JustRotate") {
    r.Field("canRotate", &JustRotate::canRotate);
    r.Field("speed", &JustRotate::speed);
}

void JustRotate::Update() {
    if (!canRotate) return;
    transform()->Rotate(engine::Vector3{0, 0, speed * engine::Time::deltaTime()}, engine::Space::Self);
}
