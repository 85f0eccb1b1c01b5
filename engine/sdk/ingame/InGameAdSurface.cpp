/*
 * Draws a switchable placeholder banner on a quad and works out where a ray meets it. Awake sets
 * up the renderer and a material owned by this surface; after that a change of image only swaps
 * the material's texture, which is shared between surfaces. Enabled surfaces enter themselves in
 * one static list, through which other code can find them. Intersect only measures; Tapped is what
 * counts the tap and switches the image.
 */
#include "engine/sdk/ingame/InGameAdSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine::sdk {

ENGINE_REGISTER(InGameAdSurface, "InGameAdSurface") {
    r.Field("placementId", &InGameAdSurface::placementId);
    r.Field("clickable", &InGameAdSurface::clickable);
    r.Handler("SetClickable", &InGameAdSurface::SetClickable);
    r.Handler("Toggle", &InGameAdSurface::Toggle);
}

namespace {

// Holds plain pointers that own nothing: OnEnable adds and OnDisable removes, so an entry is valid
// only while that pairing holds. Code looping over the list must not enable or disable surfaces
// meanwhile, as that changes the vector.
std::vector<InGameAdSurface*>& Enabled() {
    static std::vector<InGameAdSurface*> surfaces;
    return surfaces;
}

// A framed banner with diagonal stripes, in two colour schemes so the switch is plain to see.
std::shared_ptr<Texture2D> MakePlaceholder(Color32 back, Color32 stripe, Color32 frame, const char* name) {
    constexpr int kWidth = 256, kHeight = 128, kFrame = 8, kStripe = 16;
    auto texture = std::make_shared<Texture2D>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool edge = x < kFrame || y < kFrame || x >= kWidth - kFrame || y >= kHeight - kFrame;
            // Pixels with equal x + y share a band, which makes the stripes diagonal. At (100, 60)
            // the sum 160 / 16 = 10 is even and gives the stripe colour; at (100, 80) 180 / 16 =
            // 11 gives the background.
            const bool band = ((x + y) / kStripe) % 2 == 0;
            texture->SetPixel(x, y, edge ? frame : band ? stripe : back);
        }
    texture->wrap = TextureWrap::Clamp;
    texture->name = name;
    texture->Apply();
    return texture;
}

}  // namespace

const std::shared_ptr<Texture2D>& InGameAdSurface::PlaceholderTexture(int index) {
    static const std::array<std::shared_ptr<Texture2D>, 2> textures{
        MakePlaceholder({20, 60, 140, 255}, {40, 110, 210, 255}, {240, 240, 240, 255},
                        "InGameAdPlaceholderA"),
        MakePlaceholder({170, 70, 10, 255}, {245, 150, 30, 255}, {30, 30, 30, 255}, "InGameAdPlaceholderB")};
    // Index 0 gives the first image and any other index the second, so no value reads outside the
    // array.
    return textures[index == 0 ? 0 : 1];
}

void InGameAdSurface::Awake() {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->SetPrimitive(PrimitiveType::Quad);  // what Intersect assumes
    // A material per surface keeps a switch local; with a common one, toggling one surface would
    // change the picture on the others.
    material_ = std::make_shared<Material>(MaterialShading::Unlit);
    material_->name = "InGameAdSurface";
    renderer->SetSharedMaterial(material_);
    renderer_ = renderer;
    // Shows the current image_, so a Toggle made before Awake, when there was no material to
    // update, takes effect here.
    ApplyImage();
}

void InGameAdSurface::OnEnable() {
    Enabled().push_back(this);
}

void InGameAdSurface::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<InGameAdSurface*>& InGameAdSurface::enabledSurfaces() {
    return Enabled();
}

void InGameAdSurface::Toggle() {
    image_ = 1 - image_;
    ApplyImage();
}

void InGameAdSurface::Tapped() {
    ++taps_;
    // Toggles before logging, so the message names the image now showing.
    Toggle();
    Debug::Log("In-game ads: surface '{}' was tapped (image {})", placementId, image_);
}

void InGameAdSurface::ApplyImage() {
    if (material_) material_->mainTexture = PlaceholderTexture(image_);
}

// Meets the ray with the quad's plane, then expresses the hit in quad units, where each side runs
// from -0.5 to 0.5. For a quad at the origin scaled to (2, 1, 1), a ray from (0.5, 0, -5) along +z
// has front (0, 0, -2), facing -2 and distance -10 / -2 = 5; u is 0.5 * 2 / 4 = 0.25, a hit.
// Starting at x = 1.2 gives u = 0.6, a miss.
std::optional<float> InGameAdSurface::Intersect(const Ray& ray) const {
    // In world space, so that a flat scale (z = 0) stays usable.
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector3 center = m.MultiplyPoint3x4({0, 0, 0});
    const Vector3 axisX = m.MultiplyVector({1, 0, 0});
    const Vector3 axisY = m.MultiplyVector({0, 1, 0});
    const float lengthX = axisX.sqrMagnitude(), lengthY = axisY.sqrMagnitude();
    // A scale near zero in x or y leaves no area and would make the divisions for u and v
    // meaningless.
    if (lengthX < 1e-12f || lengthY < 1e-12f) return std::nullopt;
    // The front face looks down the quad's -z, which is y cross x.
    const Vector3 front = Vector3::Cross(axisY, axisX);
    const float facing = Vector3::Dot(ray.direction, front);
    if (!(facing < 0)) return std::nullopt;  // seen edge on or from behind
    const float distance = Vector3::Dot(center - ray.origin, front) / facing;
    // Rejects planes behind the ray's origin. Written as a negated comparison so that NaN is
    // refused too.
    if (!(distance >= 0) || !std::isfinite(distance)) return std::nullopt;
    const Vector3 offset = ray.GetPoint(distance) - center;
    const float u = Vector3::Dot(offset, axisX) / lengthX, v = Vector3::Dot(offset, axisY) / lengthY;
    if (std::abs(u) > 0.5f || std::abs(v) > 0.5f) return std::nullopt;
    return distance;
}

}  // namespace engine::sdk
