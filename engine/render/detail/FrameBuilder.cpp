/*
 * Gathers what the registered components show into a RenderFrame and moves timed effects forward.
 * Both entry points walk the RenderScene lists, and components with nothing to draw are turned
 * away before an item is added, so they leave no half-filled entries. Items keep raw pointers to
 * meshes, textures and layouts, so a frame has to be drawn before those change or go away.
 */
#include "engine/render/detail/FrameBuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAsset.h"
#include "engine/render/detail/RenderScene.h"

namespace engine::detail {

namespace {

int LayerOf(const Component& c) {
    return c.gameObject()->layer();
}

void AddSprite(RenderFrame& frame, const SpriteRenderer& r) {
    const Sprite* sprite = r.sprite.get();
    if (!sprite) return;
    SpriteItem& item = frame.sprites.emplace_back();
    item.texture = sprite->texture().get();
    Rect uv = sprite->uv();
    // A flip starts at the far edge with a negative size, so sampling runs backwards: x 0.25 and
    // width 0.5 become x 0.75 and width -0.5. The axes are independent, so both may be flipped.
    if (r.flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (r.flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    item.uv = uv;
    item.localToWorld = r.transform()->localToWorldMatrix();
    item.size = sprite->size();
    item.pivot = sprite->pivot();
    item.color = r.color;
    item.faceCamera = r.faceCamera;
    item.layer = LayerOf(r);
    item.sortingOrder = r.sortingOrder;
}

void AddLine(RenderFrame& frame, const LineRenderer& r) {
    if (r.positions.size() < 2) return;
    // Only the first material is used for a line; drawMaterials() must hold at least one non-null
    // entry.
    const Material& m = *r.drawMaterials().front();
    LineItem& item = frame.lines.emplace_back();
    item.points = r.positions;
    item.useWorldSpace = r.useWorldSpace;
    item.localToWorld = r.transform()->localToWorldMatrix();
    item.startWidth = r.startWidth;
    item.endWidth = r.endWidth;
    item.startColor = r.startColor * m.color;
    item.endColor = r.endColor * m.color;
    item.texture = m.mainTexture.get();
    item.textureScale = {m.mainTextureScaleOffset.x, m.mainTextureScaleOffset.y};
    item.textureOffset = {m.mainTextureScaleOffset.z, m.mainTextureScaleOffset.w};
    item.loop = r.loop;
    item.layer = LayerOf(r);
}

}  // namespace

void BuildRenderFrame(RenderFrame& frame, const TextResources& text) {
    RenderScene& scene = RenderScene::Get();
    frame.Clear();
    // Cameras and lights arrive in enable order, as their lists keep it. The mesh, sprite, line,
    // particle and text lists may reorder when an entry is removed, so nothing should depend on
    // the order of their items.
    scene.cameras.ForEach([&](const Camera& c) { frame.cameras.push_back(c.ToRenderCamera()); });
    scene.lights.ForEach([&](const Light& l) { frame.lights.push_back(l.ToRenderLight()); });
    frame.environment = RenderSettings::environment();
    frame.depthOfField = PostProcessVolume::CurrentDepthOfField();

    scene.meshes.ForEach([&](const MeshRenderer& r) {
        const auto& mesh = r.sharedMesh();
        if (!mesh) return;
        DrawItem& item = frame.draws.emplace_back();
        item.mesh = mesh.get();
        item.materials = r.drawMaterials();
        item.localToWorld = r.transform()->localToWorldMatrix();
        item.layer = LayerOf(r);
    });
    scene.sprites.ForEach([&](const SpriteRenderer& r) { AddSprite(frame, r); });
    scene.lines.ForEach([&](const LineRenderer& r) { AddLine(frame, r); });
    scene.particles.ForEach([&](const ParticleSystem& p) {
        if (p.particleCount() == 0) return;
        ParticleItem& item = frame.particles.emplace_back();
        item.particles = p.particles();
        const TextureAsset* texture = p.texture.get();
        // Without a texture asset the item is still added, with a null texture.
        item.texture = texture ? texture->texture().get() : nullptr;
        item.additive = p.additive;
        item.layer = LayerOf(p);
    });
    if (text.font) {
        scene.texts.ForEach([&](TextMesh& t) {
            if (t.text().empty()) return;
            TextItem& item = frame.texts.emplace_back();
            item.layout = &t.Layout(*text.font, text.atlas);
            item.atlas = text.atlas;
            item.localToWorld = t.transform()->localToWorldMatrix();
            item.pixelsPerUnit = t.pixelsPerUnit();
            item.pivot = t.pivot;
            item.faceCamera = t.faceCamera;
            item.tint = t.color();
            item.layer = LayerOf(t);
        });
    }
    scene.debugShapes.AppendTo(frame);
}

// Particles follow game time and debug shapes real time, so with gameDelta 0 the shapes still age.
// Stop actions wait until the walk is over, since a removal swaps the last entry into the freed
// slot and the walk would then skip it.
void AdvanceEffects(float gameDelta, float realDelta, bool drawn) {
    RenderScene& scene = RenderScene::Get();
    // Stop actions disable or destroy components, which changes the list: gather them first.
    static std::vector<Ref<ParticleSystem>> due;
    // Static storage keeps its capacity between calls; clearing at both ends means no reference is
    // held from one frame to the next.
    due.clear();
    scene.particles.ForEach([&](ParticleSystem& p) {
        if (p.Advance(gameDelta)) due.emplace_back(&p);
    });
    for (const Ref<ParticleSystem>& ref : due) {
        ParticleSystem* p = ref.get();
        // An earlier stop action in this loop can have taken this system away.
        if (!p) continue;
        if (p->stopAction == ParticleStopAction::Destroy)
            Destroy(p->gameObject());
        else if (p->stopAction == ParticleStopAction::Disable)
            p->SetEnabled(false);
    }
    due.clear();
    scene.debugShapes.Tick(realDelta);
    if (!drawn) scene.debugShapes.MarkShown();
}

}  // namespace engine::detail
