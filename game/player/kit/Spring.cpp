#include "game/player/kit/Spring.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

Vector3 Spring::Evaluate() {
    return Evaluate(engine::Time::deltaTime());
}

Vector3 Spring::Evaluate(float deltaTime) {
    if (isFirstEvaluate) {
        isFirstEvaluate = false;
        currentValue = Vector3::zero();
        currentVelocity = Vector3::zero();
        currentAcceleration = Vector3::zero();
    }

    const float total = deltaTime * settings.speed;
    // A paused or vanishing frame leaves the spring where it is; this also keeps the base step positive.
    if (!(total > 0.001f)) return currentValue;

    const float baseStep = total > stepSize ? stepSize : total - 0.001f;
    const int steps = static_cast<int>(std::ceil(total / baseStep));
    // A zero mass would divide by zero and turn the spring into NaN; treat it as no acceleration instead.
    const float inverseMass = settings.mass != 0.0f ? 1.0f / settings.mass : 0.0f;

    for (int i = 0; i < steps; ++i) {
        const float h = i == steps - 1 ? total - baseStep * static_cast<float>(steps - 1) : baseStep;
        currentValue += currentVelocity * h + currentAcceleration * (h * h * 0.5f);
        const Vector3 next =
            (currentVelocity * -settings.damping - (currentValue - end) * settings.stiffness) * inverseMass;
        currentVelocity += (currentAcceleration + next) * (h * 0.5f);
        currentAcceleration = next;
    }
    return currentValue;
}

}  // namespace Vellorin::Skelvane
