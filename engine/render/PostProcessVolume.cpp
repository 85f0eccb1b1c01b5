/*
 * Enabled volumes add themselves to the render scene's shared list and leave it on disable or
 * destruction, with listSlot_ as the handle for both. CurrentDepthOfField scans that list for the
 * highest-priority active depth of field and copies its numbers into a settings value. With no
 * candidate, that value keeps its defaults and the effect stays off.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_REGISTER_RECORD(DepthOfField, "DepthOfField") {
    r.Field("active", &DepthOfField::active);
    r.Field("focusDistance", &DepthOfField::focusDistance);
    r.Field("aperture", &DepthOfField::aperture);
    r.Field("focalLength", &DepthOfField::focalLength);
}

ENGINE_REGISTER(PostProcessVolume, "PostProcessVolume") {
    r.Field("priority", &PostProcessVolume::priority);
    r.Field("depthOfField", &PostProcessVolume::depthOfField);
}

PostProcessVolume::~PostProcessVolume() {
    detail::RenderScene::Get().volumes.Remove(listSlot_);
}

void PostProcessVolume::OnEnable() {
    detail::RenderScene::Get().volumes.Add(*this, listSlot_);
}

void PostProcessVolume::OnDisable() {
    detail::RenderScene::Get().volumes.Remove(listSlot_);
}

DepthOfFieldSettings PostProcessVolume::CurrentDepthOfField() {
    const PostProcessVolume* best = nullptr;
    detail::RenderScene::Get().volumes.ForEach([&](const PostProcessVolume& v) {
        // The strict comparison keeps the first volume visited on a tie.
        if (v.depthOfField.active && (!best || v.priority > best->priority)) best = &v;
    });
    DepthOfFieldSettings s;
    if (!best) return s;
    s.enabled = true;
    s.focusDistance = best->depthOfField.focusDistance;
    s.aperture = best->depthOfField.aperture;
    s.focalLength = best->depthOfField.focalLength;
    return s;
}

}  // namespace engine
