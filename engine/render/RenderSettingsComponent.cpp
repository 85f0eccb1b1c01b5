/*
 * Exposes five lighting values to the engine's type registry by name and, in Apply, copies them
 * into the shared RenderSettings. OnEnable runs Apply, so a field changed later reaches the
 * renderer only when Apply runs again.
 */
#include "engine/render/RenderSettingsComponent.h"

#include "engine/render/RenderSettings.h"

namespace engine {

ENGINE_REGISTER(RenderSettingsComponent, "RenderSettingsComponent") {
    r.Field("ambientLight", &RenderSettingsComponent::ambientLight);
    r.Field("ambientIntensity", &RenderSettingsComponent::ambientIntensity);
    r.Field("skyColor", &RenderSettingsComponent::skyColor);
    r.Field("horizonColor", &RenderSettingsComponent::horizonColor);
    r.Field("groundColor", &RenderSettingsComponent::groundColor);
}

void RenderSettingsComponent::Apply() const {
    RenderSettings::SetAmbientLight(ambientLight);
    RenderSettings::SetAmbientIntensity(ambientIntensity);
    RenderSettings::SetSkyColor(skyColor);
    RenderSettings::SetHorizonColor(horizonColor);
    RenderSettings::SetGroundColor(groundColor);
}

}  // namespace engine
