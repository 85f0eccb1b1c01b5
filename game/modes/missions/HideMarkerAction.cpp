/*
 * Hides and shows one target's marker through the controller that Play looks up and keeps for
 * Stop.
 */
#include "game/modes/missions/HideMarkerAction.h"

namespace MyMissions {

ENGINE_REGISTER(HideMarkerAction, "MyMissions.HideMarkerAction") {
    r.Field("_markerTarget", &HideMarkerAction::_markerTarget);
}

void HideMarkerAction::Play() {
    _markersController = WorldMarkersController::Of(*this);
    if (WorldMarkersController* markers = _markersController.get()) markers->HideMarker(_markerTarget.get());
}

void HideMarkerAction::Stop() {
    // Stop may run without an earlier Play, so an empty reference is looked up here.
    if (!_markersController) _markersController = WorldMarkersController::Of(*this);
    if (WorldMarkersController* markers = _markersController.get())
        markers->ShowMarker(_markerTarget.get(), WorldMarkerType::DefaultTarget, 0);
}

}  // namespace MyMissions
