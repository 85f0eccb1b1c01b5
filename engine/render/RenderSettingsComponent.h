#pragma once
// A scene's lighting environment in content: applies its values to RenderSettings when it is enabled
// (a scene carries one; the last one enabled wins).

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RenderSettingsComponent : public Behaviour {
    ENGINE_CLASS(RenderSettingsComponent, Behaviour)

  public:
    Color ambientLight{0.5f, 0.5f, 0.5f, 1.0f};
    float ambientIntensity = 1.0f;
    Color skyColor{0.35f, 0.55f, 0.85f, 1.0f};
    Color horizonColor{0.75f, 0.82f, 0.9f, 1.0f};
    Color groundColor{0.35f, 0.33f, 0.3f, 1.0f};

    // Writes these values into RenderSettings.
    void Apply() const;

  protected:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
