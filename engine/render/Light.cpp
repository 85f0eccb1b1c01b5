/*
 * Keeps a light in the render scene's list from OnEnable to OnDisable, its place tracked through
 * listSlot_, and copies its settings and current transform into a plain RenderLight.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_DEFINE_ENUM(LightType, "LightType", {{"Directional", 0}, {"Point", 1}})

ENGINE_REGISTER(Light, "Light") {
    r.Field("lightType", &Light::type);
    r.Field("color", &Light::color);
    r.Field("intensity", &Light::intensity);
    r.Field("range", &Light::range);
}

// The list was handed this object, so it has to leave before its memory goes; the slot is still -1
// if it was never enabled.
Light::~Light() {
    detail::RenderScene::Get().lights.Remove(listSlot_);
}

void Light::OnEnable() {
    detail::RenderScene::Get().lights.Add(*this, listSlot_);
}

void Light::OnDisable() {
    detail::RenderScene::Get().lights.Remove(listSlot_);
}

RenderLight Light::ToRenderLight() const {
    RenderLight l;
    l.type = type;
    l.position = transform()->position();
    l.direction = transform()->forward();
    l.color = color;
    l.intensity = intensity;
    l.range = range;
    return l;
}

}  // namespace engine
