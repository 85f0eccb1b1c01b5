#pragma once
// Takes a target's world marker away when played and, whatever IgnoreStop says, marks the target again
// (default kind, no distance limit) when stopped.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/modes/missions/MyAction.h"
#include "game/screens/WorldMarkersController.h"

namespace MyMissions {

class HideMarkerAction : public MyAction {
    ENGINE_CLASS(HideMarkerAction, MyAction)

  public:
    engine::Ref<engine::Transform> _markerTarget;  // content

    void Play() override;
    void Stop() override;

  private:
    engine::Ref<WorldMarkersController> _markersController;  // taken from the panel manager
};

}  // namespace MyMissions
