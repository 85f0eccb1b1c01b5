/*
 * Stores the scene's ambient light and sky colours in one function-local static that all the
 * accessors share. Setters write single fields without checking or clamping them, and a test reset
 * restores the struct's default values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

RenderEnvironment& Environment() {
    static RenderEnvironment environment;
    return environment;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Environment() = {};
}

Color RenderSettings::ambientLight() {
    return Environment().ambientColor;
}
void RenderSettings::SetAmbientLight(Color color) {
    Environment().ambientColor = color;
}
float RenderSettings::ambientIntensity() {
    return Environment().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    Environment().ambientIntensity = intensity;
}
Color RenderSettings::skyColor() {
    return Environment().skyColor;
}
void RenderSettings::SetSkyColor(Color color) {
    Environment().skyColor = color;
}
Color RenderSettings::horizonColor() {
    return Environment().horizonColor;
}
void RenderSettings::SetHorizonColor(Color color) {
    Environment().horizonColor = color;
}
Color RenderSettings::groundColor() {
    return Environment().groundColor;
}
void RenderSettings::SetGroundColor(Color color) {
    Environment().groundColor = color;
}
// Returns a reference to the live settings, so later setter calls show through it; the
// single-value getters return copies.
const RenderEnvironment& RenderSettings::environment() {
    return Environment();
}

}  // namespace engine
