#pragma once
// One on-screen marker of a world object: after the frame's updates it moves to the target's place on
// the screen (kept inside the canvas edges, mirrored when the target is behind the camera), grows from
// half size to full between about 200 m and 400 m, shows the distance in whole metres (rounded up) and
// hides its view when the player is within MinDistance or beyond the marker's maximum distance.
// It sits on a rectangle under the main canvas (UIManager::MainCanvas; without one, the canvas it sits
// under), anchored at the canvas's lower-left corner, so that its anchored position is in canvas units.
// Distances are measured from PlayerTransform.

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class WorldSpaceMarker : public engine::Behaviour {
    ENGINE_CLASS(WorldSpaceMarker, engine::Behaviour)

  public:
    static constexpr float MinScale = 0.5f;
    static constexpr float MinDistance = 0.5f;
    static constexpr float MaxDistance = 400.0f;

    // Content.
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::UIImage> _iconImage;
    engine::Ref<engine::Text> _distanceText;  // optional

    engine::Transform* Target() const { return _target.get(); }
    bool IsActive() const { return _isActive; }
    float MaxVisibleDistance() const { return _maxVisibleDistance; }

    // Binds the marker to a target; a maximum distance of 0 or less never hides it by distance.
    void Enable(engine::Transform* target, engine::Sprite* icon, engine::Color color, float scale,
                float maxVisibleDistance);
    void Disable();

  protected:
    void LateUpdate() override;

  private:
    engine::RectTransform* Rect();
    engine::RectTransform* CanvasRect();
    engine::Camera* Cam();
    void Place(engine::Vector3 targetPosition);
    void ShowDistance(float distance);

    engine::Ref<engine::Transform> _target;
    bool _isActive = false;
    float _maxVisibleDistance = std::numeric_limits<float>::infinity();

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::Camera> _cam;
    long long _shownMeters = -1;  // what the distance text shows now; -1 before the first write
};
