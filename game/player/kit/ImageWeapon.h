#pragma once
// The picture of the equipped weapon: its body and one image per attachment kind (scope, default scope,
// magazine, laser, grip, muzzle), each shown only while that attachment is on the weapon.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/player/kit/Element.h"

namespace engine {
class Sprite;
class UIImage;
}  // namespace engine

namespace Vellorin::Skelvane {
class WeaponAttachmentManagerBehaviour;
}

namespace Vellorin::Skelvane::Interface {

class ImageWeapon : public Element {
    ENGINE_CLASS(ImageWeapon, Element)

  public:
    // The tint of every image on this object.
    engine::Color imageColor = engine::Color::white();
    engine::Ref<engine::UIImage> imageWeaponBody;
    engine::Ref<engine::UIImage> imageWeaponGrip;
    engine::Ref<engine::UIImage> imageWeaponLaser;
    engine::Ref<engine::UIImage> imageWeaponMuzzle;
    engine::Ref<engine::UIImage> imageWeaponMagazine;
    engine::Ref<engine::UIImage> imageWeaponScope;
    engine::Ref<engine::UIImage> imageWeaponScopeDefault;

  protected:
    void Tick() override;

  private:
    // The image shows `sprite`, and is enabled only when there is one and `hide` is off.
    static void AssignSprite(const engine::Ref<engine::UIImage>& image, engine::Sprite* sprite, bool hide);

    engine::Ref<WeaponAttachmentManagerBehaviour> attachmentManagerBehaviour;
};

}  // namespace Vellorin::Skelvane::Interface
