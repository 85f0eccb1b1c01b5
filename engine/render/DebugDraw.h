#pragma once
// Timed debug drawing from anywhere in game code: a wire sphere stays on screen for `duration` seconds of
// real time (0: the next drawn frame only). Headless runs age the shapes the same way without drawing them.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class DebugDraw {
  public:
    static void WireSphere(Vector3 center, float radius, Color color = Color::white(), float duration = 0.0f);
    // Shapes still to be shown.
    static int count();
};

}  // namespace engine
