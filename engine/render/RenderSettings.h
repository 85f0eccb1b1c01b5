#pragma once
// The scene-wide lighting environment: ambient light and the sky's colours (zenith, horizon, ground) that
// cameras with Skybox clear flags draw. Set in code, or from content by a RenderSettingsComponent.

#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderSettings {
  public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    static Color skyColor();
    static void SetSkyColor(Color color);
    static Color horizonColor();
    static void SetHorizonColor(Color color);
    static Color groundColor();
    static void SetGroundColor(Color color);

    static const RenderEnvironment& environment();
};

}  // namespace engine
