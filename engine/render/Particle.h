#pragma once
// One live particle of a CPU particle system, in world space. The renderer reads position, colour, size
// and rotation; the rest belongs to the simulation.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::white();
    Color startColor = Color::white();
    float size = 1.0f;
    float startSize = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    float age = 0.0f;
    float lifetime = 1.0f;
};

}  // namespace engine
