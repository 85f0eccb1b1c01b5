#pragma once
// Marks a target with an on-screen world marker of one kind, with no distance limit, when played; takes
// the marker away when stopped.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/modes/missions/MyAction.h"
#include "game/screens/WorldMarkerType.h"
#include "game/screens/WorldMarkersController.h"

namespace MyMissions {

class MarkerAction : public MyAction {
    ENGINE_CLASS(MarkerAction, MyAction)

  public:
    // Content.
    engine::Ref<engine::Transform> _markerTarget;
    WorldMarkerType _markerType = WorldMarkerType::DefaultTarget;

    void Play() override;
    void Stop() override;

  private:
    engine::Ref<WorldMarkersController> _markersController;  // taken from the panel manager
};

}  // namespace MyMissions
