/*
 * Tick keeps a sphere until it has been shown and its time has run out, ageing it from the start,
 * so a zero-duration sphere waits for AppendTo or MarkShown and goes at the next Tick.
 */
#include "engine/render/DebugShapes.h"

#include <algorithm>

namespace engine {

void DebugShapes::AddWireSphere(Vector3 center, float radius, Color color, float duration) {
    spheres_.push_back({{center, radius, color}, std::max(duration, 0.0f), false});
}

void DebugShapes::Tick(float dt) {
    std::erase_if(spheres_, [dt](Timed& t) {
        t.remaining -= dt;
        return t.shown && t.remaining <= 0.0f;
    });
}

void DebugShapes::AppendTo(RenderFrame& frame) {
    for (Timed& t : spheres_) {
        frame.wireSpheres.push_back(t.sphere);
        t.shown = true;
    }
}

void DebugShapes::MarkShown() {
    for (Timed& t : spheres_)
        t.shown = true;
}

}  // namespace engine
