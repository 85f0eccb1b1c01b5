#pragma once
// Auto-fire for touch play: on every second frame a ray goes from the main camera through the middle of the
// screen; while it rests on something with a living damage handler, the control is pressed, and it is
// released on the frames between. The character reads that pulse as repeated presses of its fire action.
// It also tells the content when a wanted object is centred (a look-at step), through OnFindObject.

#include <string>

#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/input/OnScreenControl.h"
#include "engine/render/Camera.h"

namespace MyCustomInput {

class AimRaycast : public engine::OnScreenControl {
    ENGINE_CLASS(AimRaycast, engine::OnScreenControl)

  public:
    // Content.
    bool autoShoot = true;
    engine::EventList<> OnFindObject;

    const std::string& controlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

    void SetFindObject(engine::GameObject* object) { _findObject = object; }

  protected:
    void Update() override;

  private:
    // Casts the centre ray; the value to write, or a negative number to write nothing this frame.
    float Aim();
    engine::Camera* MainCamera();

    std::string _controlPath;
    float _maxDistance = 200;
    engine::LayerMask _layerMask = engine::LayerMask::Everything();
    engine::Ref<engine::GameObject> _findObject;
    engine::Ref<engine::Camera> _mainCamera;
    bool _isSwitch = false;
};

}  // namespace MyCustomInput
