/*
 * Lists the line in the render scene while it is enabled and edits its points with index checks,
 * which code writing to the public positions directly does not get.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_REGISTER(LineRenderer, "LineRenderer") {
    r.Field("positions", &LineRenderer::positions);
    r.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    r.Field("loop", &LineRenderer::loop);
    r.Field("startWidth", &LineRenderer::startWidth);
    r.Field("endWidth", &LineRenderer::endWidth);
    r.Field("startColor", &LineRenderer::startColor);
    r.Field("endColor", &LineRenderer::endColor);
}

LineRenderer::LineRenderer() = default;

// Also runs for a line that was never enabled, whose slot is still -1.
LineRenderer::~LineRenderer() {
    detail::RenderScene::Get().lines.Remove(listSlot_);
}

void LineRenderer::OnEnable() {
    detail::RenderScene::Get().lines.Add(*this, listSlot_);
}

void LineRenderer::OnDisable() {
    detail::RenderScene::Get().lines.Remove(listSlot_);
}

// Points below the new count are kept; a negative count empties the line instead of turning into a
// huge unsigned size.
void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

// Does not grow the list: with 3 points only indices 0 to 2 are accepted, so call SetPositionCount
// first.
void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("{}: SetPosition index {} is outside the {} points", DebugPath(), index,
                        positionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike in SetPosition, a bad index is not logged and gives the origin.
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> points) {
    positions.assign(points.begin(), points.end());
}

}  // namespace engine
