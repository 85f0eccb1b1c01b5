#pragma once
// An in-game ad placement (content type "InGameAdSurface"): a 1 x 1 quad in the object's x-y plane,
// facing -z like the built-in Quad, sized by the object's scale, that shows one of two placeholder
// images. A tap on its front face switches the image, when the SDK is started with a camera and the
// surface's click switch (`clickable`) is on; the game turns the switch off while a tap is on its UI.
//
// The surface draws through a MeshRenderer on the same object (added when missing) with a material of
// its own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"

namespace engine {
class Material;
class MeshRenderer;
class Texture2D;
}  // namespace engine

namespace engine::sdk {

class InGameAdSurface : public Behaviour {
    ENGINE_CLASS(InGameAdSurface, Behaviour)

  public:
    std::string placementId;  // which ad slot of the level this is (for logs)
    bool clickable = true;

    void SetClickable(bool value) { clickable = value; }
    // Shows the other placeholder image.
    void Toggle();

    // 0 or 1: the placeholder image on the surface now.
    int imageIndex() const { return image_; }
    int tapCount() const { return taps_; }
    const std::shared_ptr<Material>& surfaceMaterial() const { return material_; }
    // The two placeholder images, made once and shared by every surface.
    static const std::shared_ptr<Texture2D>& PlaceholderTexture(int index);

    // The distance along `ray` to the surface's front face, when the ray meets it inside its rectangle.
    std::optional<float> Intersect(const Ray& ray) const;

    // Surfaces that are enabled on active objects, in the order they were enabled.
    static const std::vector<InGameAdSurface*>& enabledSurfaces();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class LocalInGameAds;
    void ApplyImage();
    void Tapped();

    std::shared_ptr<Material> material_;
    Ref<MeshRenderer> renderer_;
    int image_ = 0;
    int taps_ = 0;
};

}  // namespace engine::sdk
