/*
 * Keeps a marker over its target on the canvas while it is active. Enable binds the target and its
 * looks; from then on LateUpdate measures the distance to the player, places the marker, scales
 * it, decides whether the view shows and refreshes the label. Being active and being visible are
 * separate: distance may hide the view while the marker stays bound, and Disable ends both. The
 * rectangle, canvas and camera are looked up on demand and cached.
 */
#include "game/screens/WorldSpaceMarker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Canvas.h"
#include "game/core/ui/UIManager.h"
#include "game/player/controllers/PlayerTransform.h"

ENGINE_REGISTER(WorldSpaceMarker, "WorldSpaceMarker") {
    r.Field("_view", &WorldSpaceMarker::_view);
    r.Field("_iconImage", &WorldSpaceMarker::_iconImage);
    r.Field("_distanceText", &WorldSpaceMarker::_distanceText);
    r.Handler("Disable", &WorldSpaceMarker::Disable);
}

namespace {

// Unlike std::clamp this tolerates lo > hi (a marker wider than the canvas): the low edge wins.
float ClampToEdges(float v, float lo, float hi) {
    // With lo 60 and hi 40, a v of 50 gives 60, because this test comes first.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

void WorldSpaceMarker::Enable(engine::Transform* target, engine::Sprite* icon, engine::Color color,
                              float scale, float maxVisibleDistance) {
    _isActive = true;
    _target = target;
    if (engine::GameObject* view = _view.get()) view->transform()->SetLocalScale({scale, scale, scale});
    if (engine::UIImage* image = _iconImage.get()) {
        image->sprite = icon;
        image->color = color;
    }
    // Shown at once, whatever the distance; the next LateUpdate that finds a player applies the
    // distance limits.
    if (engine::GameObject* view = _view.get()) view->SetActive(true);
    // Infinity lets the single distance test in LateUpdate serve unlimited markers too: 0 becomes
    // infinity, while 50 stays 50.
    _maxVisibleDistance =
        maxVisibleDistance <= 0 ? std::numeric_limits<float>::infinity() : maxVisibleDistance;
}

void WorldSpaceMarker::Disable() {
    // The target is left in place, so callers must check IsActive before relying on Target.
    _isActive = false;
    if (engine::GameObject* view = _view.get()) view->SetActive(false);
}

engine::RectTransform* WorldSpaceMarker::Rect() {
    if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
    return _rect.get();
}

// The area the marker is laid out in: the panel manager's main canvas, or without one the canvas the
// marker sits under.
engine::RectTransform* WorldSpaceMarker::CanvasRect() {
    // An empty result is not final: the search runs again on each call until a canvas is found.
    if (!_canvasRect) {
        engine::Canvas* canvas = UIManager::Instance ? UIManager::Instance->MainCanvas() : nullptr;
        if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
        if (canvas) _canvasRect = canvas->rectTransform();
    }
    return _canvasRect.get();
}

engine::Camera* WorldSpaceMarker::Cam() {
    engine::Camera* cam = _cam.get();
    // The cached camera serves while it is enabled and active; otherwise the current main camera
    // replaces it, so markers follow a camera switch. The result may be null, which Place checks.
    if (!cam || !cam->enabled() || !cam->gameObject()->activeInHierarchy()) {
        cam = engine::Camera::main();
        _cam = cam;
    }
    return cam;
}

void WorldSpaceMarker::LateUpdate() {
    if (!_isActive) return;
    engine::Transform* target = _target.get();
    if (!target) {
        // A target that is gone frees the marker for the pool without anyone calling HideMarker.
        Disable();
        return;
    }
    // Nothing to measure from until a player is published.
    const engine::Transform* player = PlayerTransform::Transform();
    if (!player) return;

    const engine::Vector3 targetPosition = target->position();
    const float d = engine::Vector3::Distance(player->position(), targetPosition);
    // At 300.5 m this is 300 / 400 = 0.75. At 100.5 m it would be 0.25 and is raised to 0.5; from
    // 400.5 m on it stays at 1.
    const float s = std::clamp((d - MinDistance) / MaxDistance, MinScale, 1.0f);

    Place(targetPosition);
    if (engine::RectTransform* rect = Rect()) rect->SetLocalScale({s, s, 1});
    // With a maximum of 50 the view shows from 0.5 m up to, but not including, 50 m. This runs
    // each frame, so the view comes back when the player returns to that range.
    if (engine::GameObject* view = _view.get()) view->SetActive(d >= MinDistance && d < _maxVisibleDistance);
    ShowDistance(d);
}

void WorldSpaceMarker::Place(engine::Vector3 targetPosition) {
    engine::RectTransform* rect = Rect();
    const engine::RectTransform* canvas = CanvasRect();
    const engine::Camera* cam = Cam();
    if (!rect || !canvas || !cam) return;
    const float pixelWidth = float(cam->pixelWidth());
    const float pixelHeight = float(cam->pixelHeight());
    // A camera with no pixels (a minimised window) has no screen to place the marker on.
    if (pixelWidth <= 0 || pixelHeight <= 0) return;

    const engine::Vector3 p = cam->WorldToScreenPoint(targetPosition);
    const float k = p.z >= 0 ? 1.0f : -1.0f;
    const engine::Rect canvasArea = canvas->rect();
    const float w = canvasArea.width;
    const float h = canvasArea.height;
    const engine::Rect own = rect->rect();
    const engine::Vector3 scale = rect->localScale();
    // Half the marker's scaled size serves as the margin, which keeps the whole marker inside the
    // canvas when its pivot is at its centre. A width of 100 at scale 0.5 gives 25.
    const float hw = own.width * scale.x * 0.5f;
    const float hh = own.height * scale.y * 0.5f;

    // Converts camera pixels to canvas units, as the two sizes can differ: pixel 240 of 960 on a
    // canvas 1920 wide becomes 480.
    const float x = k * p.x / pixelWidth * w;
    const float y = k * p.y / pixelHeight * h;
    rect->SetAnchoredPosition({ClampToEdges(x, hw, w - hw), ClampToEdges(y, hh, h - hh)});
}

void WorldSpaceMarker::ShowDistance(float distance) {
    engine::Text* text = _distanceText.get();
    if (!text || !std::isfinite(distance)) return;
    // Rounding up turns 12.1 into 13, so 0 appears only at a distance of exactly 0.
    const long long meters = static_cast<long long>(std::ceil(distance));
    // The label changes only when the whole metres do, so a steady marker builds no strings.
    if (meters == _shownMeters && !text->text().empty()) return;
    _shownMeters = meters;
    text->SetText(std::to_string(meters) + "m");
}
