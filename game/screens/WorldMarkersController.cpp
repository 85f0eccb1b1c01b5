/*
 * Lends markers from a fixed pool to targets and takes them back. ShowMarker needs a table row for
 * the kind and a marker that is not active; HideMarker finds the marker by its target and disables
 * it. Each marker's own active flag is the sole record of what is free, so no second list has to
 * be kept in step.
 */
#include "game/screens/WorldMarkersController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/core/ui/UIManager.h"

ENGINE_REGISTER(WorldMarkersController, "WorldMarkersController") {
    r.Field("_markersInfo", &WorldMarkersController::_markersInfo);
    r.Field("_markers", &WorldMarkersController::_markers);
    r.Handler("DisableAll", &WorldMarkersController::DisableAll);
}

WorldSpaceMarker* WorldMarkersController::FindMarker(const engine::Transform* target) const {
    if (!target) return nullptr;
    for (const engine::Ref<WorldSpaceMarker>& ref : _markers) {
        WorldSpaceMarker* marker = ref.get();
        // A disabled marker keeps its last target, so the active test is needed: without it a
        // freed marker would still count as marking that target.
        if (marker && marker->IsActive() && marker->Target() == target) return marker;
    }
    return nullptr;
}

// The first row wins when a kind is listed twice. The result points into _markersInfo, so it must
// not be kept across a change to that table.
const WorldMarkerInfo* WorldMarkersController::FindInfo(WorldMarkerType markerType) const {
    for (const WorldMarkerInfo& info : _markersInfo)
        if (info.MarkerType() == markerType) return &info;
    return nullptr;
}

void WorldMarkersController::ShowMarker(engine::Transform* target, WorldMarkerType markerType,
                                        float maxVisibleDistance) {
    // A second call for a marked target changes nothing, even with another kind or distance; hide
    // the marker first to change them.
    if (!target || FindMarker(target)) return;
    const WorldMarkerInfo* info = FindInfo(markerType);
    if (!info) {
        engine::Debug::LogError("WorldMarkersController on '{}' has no marker kind {} for '{}'",
                                gameObject()->name(), int(markerType), target->gameObject()->name());
        return;
    }
    for (const engine::Ref<WorldSpaceMarker>& ref : _markers) {
        WorldSpaceMarker* marker = ref.get();
        // Takes the first free marker in list order: with the first two active, the third is used.
        // Unset entries are passed over.
        if (!marker || marker->IsActive()) continue;
        marker->Enable(target, info->IconSprite(), info->Color(), info->Scale(), maxVisibleDistance);
        return;
    }
    engine::Debug::LogWarning("WorldMarkersController on '{}' has no free marker for '{}'",
                              gameObject()->name(), target->gameObject()->name());
}

void WorldMarkersController::HideMarker(engine::Transform* target) {
    if (WorldSpaceMarker* marker = FindMarker(target)) marker->Disable();
}

void WorldMarkersController::DisableAll() {
    for (const engine::Ref<WorldSpaceMarker>& ref : _markers)
        if (WorldSpaceMarker* marker = ref.get()) marker->Disable();
}

WorldMarkersController* WorldMarkersController::Of(const engine::Component& caller) {
    UIManager* ui = UIManager::Instance.get();
    // The manager hands out the interface type, hence the cast. A missing manager and a failed
    // cast both end as null here, and the message below tells them apart by ui.
    auto* markers = ui ? dynamic_cast<WorldMarkersController*>(ui->MarkersController()) : nullptr;
    if (!markers)
        engine::Debug::LogError(
            "{}: {}", caller.DebugPath(),
            ui ? "the UIManager holds no WorldMarkersController" : "there is no UIManager");
    return markers;
}
