#pragma once
// An image on the user interface (content type "Image"): a sprite, or a plain colour rectangle without
// one, tinted by `color`. A filled image shows only `fillAmount` (0..1) of itself, cut horizontally,
// vertically or as a clock hand sweeping round its centre (Radial360), starting from `fillOrigin`:
//   Horizontal: 0 left, 1 right.  Vertical: 0 bottom, 1 top.  Radial360: 0 bottom, 1 right, 2 top, 3 left.
// `preserveAspect` fits the sprite inside the rectangle keeping its proportions. Sliced and Tiled images
// draw like Simple ones: our sprites carry no border insets.

#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Sprite;
class Texture2D;
class TextureAsset;

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENGINE_DECLARE_ENUM(ImageType);
enum class FillMethod { Horizontal, Vertical, Radial360 };
ENGINE_DECLARE_ENUM(FillMethod);

class UIImage : public Graphic, public ILayoutElement {
    ENGINE_CLASS(UIImage, Graphic)

  public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(Sprite* s);
    void SetFillAmount(float amount) { fillAmount = amount; }

    void PopulateQuads(UIQuadWriter& out) const override;

    // Preferred size: the sprite's size in pixels.
    float minSize(int) const override { return 0; }
    float preferredSize(int axis) const override;
    float flexibleSize(int) const override { return -1; }
};

// A texture shown as is, through `uvRect` (videos, downloaded pictures, render targets).
class RawImage : public Graphic {
    ENGINE_CLASS(RawImage, Graphic)

  public:
    Ref<TextureAsset> texture;
    Rect uvRect{0, 0, 1, 1};
    // A texture made in code; it wins over `texture`.
    std::shared_ptr<Texture2D> codeTexture;

    void PopulateQuads(UIQuadWriter& out) const override;
};

}  // namespace engine
