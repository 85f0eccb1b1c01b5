#pragma once
// Keeps exactly one of a scene's camera rigs active: switching to a kind deactivates every rig,
// activates the first rig of that kind and raises CamChangedEvent. The previous kind is remembered so a
// switch can be undone.
//
// State starts at Car with no rig active, so a first request for Car does nothing and the content's own
// starting activation stands. A request for a kind without a rig is a content fault: it is logged and the
// current rig stays active.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameCameraType.h"
#include "game/core/MyCameraHandler.h"

class CamerasManager : public engine::Behaviour {
    ENGINE_CLASS(CamerasManager, engine::Behaviour)

  public:
    // The latest manager created.
    static engine::Ref<CamerasManager> Instance;

    std::vector<engine::Ref<MyCameraHandler>> _camHandlers;  // content

    engine::Event<> CamChangedEvent;

    GameCameraType State() const { return _state; }
    void SetActiveCamera(GameCameraType camType);
    void SwitchToPrevCamera();
    // The active rig's camera and its transform, or null before the first switch.
    engine::Camera* ActiveCamera() const;
    engine::Transform* ActiveCameraTransform() const;

  protected:
    void Awake() override;

  private:
    MyCameraHandler* FindRig(GameCameraType camType) const;

    GameCameraType _state = GameCameraType::Car;
    GameCameraType _prevState = GameCameraType::Car;
    engine::Ref<MyCameraHandler> _activeHandler;
};
