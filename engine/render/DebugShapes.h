#pragma once
// Debug wire spheres that stay on screen for a while (hit points, explosion radii, sensor ranges).
// Add them from anywhere during the frame; Tick ages them and AppendTo hands the live ones to the frame.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class DebugShapes {
  public:
    // A sphere shown for `duration` seconds of real time; 0 shows it for the next frame only.
    void AddWireSphere(Vector3 center, float radius, Color color, float duration = 0.0f);
    // Ages every shape by dt and drops the expired ones.
    void Tick(float dt);
    // Marks the shapes as shown: a shape is always drawn at least once, however short its duration.
    void AppendTo(RenderFrame& frame);
    // Marks the shapes as shown without drawing them (headless frames).
    void MarkShown();
    void Clear() { spheres_.clear(); }
    std::size_t count() const { return spheres_.size(); }

  private:
    struct Timed {
        WireSphere sphere;
        float remaining;
        bool shown;  // drawn at least once
    };
    std::vector<Timed> spheres_;
};

}  // namespace engine
