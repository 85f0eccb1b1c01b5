#pragma once
// Draws a strip through `positions`, turned to face the camera, in world space or (with useWorldSpace
// off) in the object's local space. Width and colour run from the start values to the end values along
// the line. The texture is the first material's main texture; u runs 0..1 along the line, scaled and
// offset by the material's main-texture scale and offset (scroll it through `material()`), and the
// material's colour tints the line.

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class LineRenderer : public RendererComponent {
    ENGINE_CLASS(LineRenderer, RendererComponent)

  public:
    LineRenderer();
    ~LineRenderer() override;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows or shrinks the point list (new points at the origin).
    void SetPositionCount(int count);
    // Ignored (logged) outside 0..positionCount-1.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points);
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listSlot_ = -1;
};

}  // namespace engine
