#pragma once
// The world markers of the HUD: a fixed pool of WorldSpaceMarker under the main canvas and the table of
// how each marker kind looks. A target has at most one marker; scripted actions show and hide them, and
// scene changes clear them all. The panel manager holds it as the game frame's IWorldMarkersController;
// Of() gives it back to the level scripts.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ui/IWorldMarkersController.h"
#include "game/screens/WorldMarkerInfo.h"
#include "game/screens/WorldMarkerType.h"
#include "game/screens/WorldSpaceMarker.h"

class WorldMarkersController : public engine::Behaviour, public IWorldMarkersController {
    ENGINE_CLASS(WorldMarkersController, engine::Behaviour)

  public:
    // Content.
    std::vector<WorldMarkerInfo> _markersInfo;
    std::vector<engine::Ref<WorldSpaceMarker>> _markers;

    // Marks the target with a free marker of the pool; nothing when it is marked already. A full pool
    // or a kind missing from the table is logged and marks nothing.
    void ShowMarker(engine::Transform* target, WorldMarkerType markerType, float maxVisibleDistance);
    void HideMarker(engine::Transform* target);
    void DisableAll() override;

    // The markers the panel manager holds; null (with an error naming the caller) without a panel
    // manager or markers.
    static WorldMarkersController* Of(const engine::Component& caller);

    // The active marker of the target, or null.
    WorldSpaceMarker* FindMarker(const engine::Transform* target) const;

  private:
    const WorldMarkerInfo* FindInfo(WorldMarkerType markerType) const;
};
