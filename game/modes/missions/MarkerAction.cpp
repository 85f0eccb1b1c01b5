/*
 * Shows a marker of the chosen kind on Play and hides it on Stop, both through the looked-up
 * markers controller.
 */
#include "game/modes/missions/MarkerAction.h"

namespace MyMissions {

ENGINE_REGISTER(MarkerAction, "MyMissions.MarkerAction") {
    r.Field("_markerTarget", &MarkerAction::_markerTarget);
    r.Field("_markerType", &MarkerAction::_markerType);
}

void MarkerAction::Play() {
    _markersController = WorldMarkersController::Of(*this);
    if (WorldMarkersController* markers = _markersController.get())
        markers->ShowMarker(_markerTarget.get(), _markerType, 0);
}

void MarkerAction::Stop() {
    if (IgnoreStop) return;
    // Covers a Stop with no Play before it, when no controller has been kept yet.
    if (!_markersController) _markersController = WorldMarkersController::Of(*this);
    if (WorldMarkersController* markers = _markersController.get()) markers->HideMarker(_markerTarget.get());
}

}  // namespace MyMissions
