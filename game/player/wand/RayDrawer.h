#pragma once
// Draws the wand's line while a tool key is held: a straight ray along the aim, or, while the wand
// holds something, a scrolling arc from the muzzle bending towards the aim and ending on the grabbed
// point. Sits on a child of the wand with a LineRenderer whose points are in this object's local space.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "game/player/wand/ScreenRaycaster.h"

class RayDrawer : public engine::Behaviour {
    ENGINE_CLASS(RayDrawer, engine::Behaviour)

  public:
    // Content.
    float _maxDistance = 100;  // length of the straight ray
    engine::Ref<ScreenRaycaster> _raycaster;
    engine::Vector2 _uvAnimationRate{1, 0};  // arc texture scroll, per second
    int _arcResolution = 16;                 // points of the arc (at least 2 are drawn)
    engine::Vector2 _uvOffset;

    // Starts drawing from `origin` (the straight ray's start).
    void Draw(engine::Transform* origin);
    void Clear();

    bool IsActive() const { return _isActive; }
    // The points last handed to the line, in this object's local space.
    const std::vector<engine::Vector3>& InputPoints() const { return _inputPoints; }
    int ArcPointCount() const { return _arcResolution < 2 ? 2 : _arcResolution; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::LineRenderer* Line();
    void DrawStraight(engine::LineRenderer& line);
    void DrawArc(engine::LineRenderer& line, engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end);

    // Sized once per Draw (or on the first arc), reused every frame after.
    std::vector<engine::Vector3> _inputPoints;
    bool _isActive = false;
    engine::Ref<engine::Transform> _originTransform;
    engine::Ref<engine::LineRenderer> _line;
};
