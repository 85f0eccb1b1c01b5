/*
 * Redraws the equipped weapon's picture on every Tick. It tints the images on this object, takes
 * the body sprite from the weapon, then asks the weapon's attachment manager for each attachment
 * and passes its sprite to AssignSprite, which also decides whether that image is visible. Nothing
 * is cached between ticks, so a changed weapon or attachment shows on the next one.
 */
#include "game/player/kit/ImageWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"
#include "game/player/kit/GripBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "game/player/kit/MuzzleBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(ImageWeapon, "Vellorin.Skelvane.Interface.ImageWeapon") {
    r.Field("imageColor", &ImageWeapon::imageColor);
    r.Field("imageWeaponBody", &ImageWeapon::imageWeaponBody);
    r.Field("imageWeaponGrip", &ImageWeapon::imageWeaponGrip);
    r.Field("imageWeaponLaser", &ImageWeapon::imageWeaponLaser);
    r.Field("imageWeaponMuzzle", &ImageWeapon::imageWeaponMuzzle);
    r.Field("imageWeaponMagazine", &ImageWeapon::imageWeaponMagazine);
    r.Field("imageWeaponScope", &ImageWeapon::imageWeaponScope);
    r.Field("imageWeaponScopeDefault", &ImageWeapon::imageWeaponScopeDefault);
}

namespace {

template <class Attachment>
engine::Sprite* SpriteOf(Attachment* attachment) {
    // A missing attachment gives a null sprite, which AssignSprite turns into a disabled image.
    return attachment ? attachment->GetSprite() : nullptr;
}

}  // namespace

void ImageWeapon::AssignSprite(const engine::Ref<engine::UIImage>& image, engine::Sprite* sprite, bool hide) {
    // Each image is optional; an unassigned slot is skipped.
    if (!image) return;
    image->SetSprite(sprite);
    // An attachment that is present but has no sprite is hidden as well.
    image->SetEnabled(sprite != nullptr && !hide);
}

void ImageWeapon::Tick() {
    // Looks only at components on this very object, so an assigned image that sits on another
    // object keeps its own colour.
    for (const auto& component : gameObject()->components())
        if (auto* image = dynamic_cast<engine::UIImage*>(component.get()); image && image->IsAlive())
            image->color = imageColor;

    // Nothing equipped: the last picture stays as it is.
    WeaponBehaviour* weapon = equippedWeaponBehaviour.get();
    if (!weapon) return;

    // Fetched again each tick because the manager belongs to the weapon, and the weapon can
    // change.
    attachmentManagerBehaviour = weapon->GetAttachmentManager();
    // Bypasses AssignSprite, so the body image's enabled state is left alone.
    if (imageWeaponBody) imageWeaponBody->SetSprite(weapon->GetSpriteBody());

    // A weapon without an attachment manager carries no attachments: every attachment image hides.
    WeaponAttachmentManagerBehaviour* manager = attachmentManagerBehaviour.get();
    ScopeBehaviour* scopeDefault = manager ? manager->GetEquippedScopeDefault() : nullptr;
    ScopeBehaviour* scope = manager ? manager->GetEquippedScope() : nullptr;
    MagazineBehaviour* magazine = manager ? manager->GetEquippedMagazine() : nullptr;
    LaserBehaviour* laser = manager ? manager->GetEquippedLaser() : nullptr;
    GripBehaviour* grip = manager ? manager->GetEquippedGrip() : nullptr;
    MuzzleBehaviour* muzzle = manager ? manager->GetEquippedMuzzle() : nullptr;

    AssignSprite(imageWeaponScopeDefault, SpriteOf(scopeDefault), scopeDefault == nullptr);
    // While the default scope is itself the equipped one, only the default image shows, so the
    // same scope is not drawn twice. With a different scope equipped, both images show, provided
    // each has a sprite.
    AssignSprite(imageWeaponScope, SpriteOf(scope), scope == nullptr || scope == scopeDefault);
    AssignSprite(imageWeaponMagazine, SpriteOf(magazine), magazine == nullptr);
    AssignSprite(imageWeaponLaser, SpriteOf(laser), laser == nullptr);
    AssignSprite(imageWeaponGrip, SpriteOf(grip), grip == nullptr);
    AssignSprite(imageWeaponMuzzle, SpriteOf(muzzle), muzzle == nullptr);
}

}  // namespace Vellorin::Skelvane::Interface
