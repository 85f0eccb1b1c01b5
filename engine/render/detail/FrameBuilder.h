#pragma once
// Turns the enabled render components into a RenderFrame, and advances the effects that change every
// frame (particles, timed debug shapes). Filling reuses the frame's storage and the components' own data
// (meshes, materials, particles and text layouts are pointed at, not copied), so a settled scene fills
// its frame without allocating.

namespace engine {
struct RenderFrame;
class Font;
class GlyphAtlas;
}  // namespace engine

namespace engine::detail {

struct TextResources {
    const Font* font = nullptr;  // null: world text is left out
    GlyphAtlas* atlas = nullptr;
};

void BuildRenderFrame(RenderFrame& frame, const TextResources& text);

// Simulates every playing particle system by `gameDelta` and runs the stop actions that fell due; ages
// debug shapes by `realDelta` (`drawn`: whether this frame shows them).
void AdvanceEffects(float gameDelta, float realDelta, bool drawn);

}  // namespace engine::detail
