#pragma once
// The render components of the running scenes, kept for the frame: each registers itself while it is
// enabled and active, so filling a frame walks only what draws. Also registers the render system with
// the frame the first time anything needs it.

#include "engine/render/DebugShapes.h"
#include "engine/render/detail/ComponentList.h"

namespace engine {
class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class TextMesh;
class PostProcessVolume;
}  // namespace engine

namespace engine::detail {

struct RenderScene {
    static RenderScene& Get();
    // Adds the render system to the frame, once per program.
    static void EnsureSystem();

    ComponentList<Camera> cameras{true};
    ComponentList<Light> lights{true};
    ComponentList<MeshRenderer> meshes;
    ComponentList<SpriteRenderer> sprites;
    ComponentList<LineRenderer> lines;
    ComponentList<ParticleSystem> particles;
    ComponentList<TextMesh> texts;
    ComponentList<PostProcessVolume> volumes{true};
    DebugShapes debugShapes;
};

}  // namespace engine::detail
