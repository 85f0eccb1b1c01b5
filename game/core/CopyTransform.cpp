/*
 * Applies the source's pose in Update; while the reference is empty, the object keeps its last
 * one.
 */
#include "game/core/CopyTransform.h"

ENGINE_REGISTER(CopyTransform, "CopyTransform") {
    r.Field("copy", &CopyTransform::copy);
}

void CopyTransform::Update() {
    engine::Transform* source = copy.get();
    if (!source) return;
    transform()->SetPositionAndRotation(source->position(), source->rotation());
    transform()->SetLocalScale(source->localScale());
}
