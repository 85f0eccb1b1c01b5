#pragma once
// Chooses a weapon's attachments when the weapon is created: for each kind (scope, muzzle, laser, grip,
// magazine) one of the prepared child objects is shown, by a fixed index or at random, and all others of
// that kind are hidden. Without a chosen scope the weapon falls back to its default scope.

#include <vector>

#include "engine/core/Ref.h"
#include "game/player/kit/GripBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/Magazine.h"
#include "game/player/kit/MuzzleBehaviour.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"

namespace Vellorin::Skelvane {

class WeaponAttachmentManager : public WeaponAttachmentManagerBehaviour {
    ENGINE_CLASS(WeaponAttachmentManager, WeaponAttachmentManagerBehaviour)

  public:
    bool scopeDefaultShow = true;
    engine::Ref<ScopeBehaviour> scopeDefaultBehaviour;
    int scopeIndex = -1;
    // Lower bound of a random scope draw; -1 lets the draw pick the default scope.
    int scopeIndexFirst = -1;
    bool scopeIndexRandom = false;
    std::vector<engine::Ref<ScopeBehaviour>> scopeArray;
    int muzzleIndex = 0;
    bool muzzleIndexRandom = true;
    std::vector<engine::Ref<MuzzleBehaviour>> muzzleArray;
    int laserIndex = -1;
    bool laserIndexRandom = true;
    std::vector<engine::Ref<LaserBehaviour>> laserArray;
    int gripIndex = -1;
    bool gripIndexRandom = true;
    std::vector<engine::Ref<GripBehaviour>> gripArray;
    int magazineIndex = 0;
    bool magazineIndexRandom = true;
    std::vector<engine::Ref<Magazine>> magazineArray;

    ScopeBehaviour* GetEquippedScope() override { return scopeBehaviour.get(); }
    ScopeBehaviour* GetEquippedScopeDefault() override { return scopeDefaultBehaviour.get(); }
    MagazineBehaviour* GetEquippedMagazine() override { return magazineBehaviour.get(); }
    MuzzleBehaviour* GetEquippedMuzzle() override { return muzzleBehaviour.get(); }
    LaserBehaviour* GetEquippedLaser() override { return laserBehaviour.get(); }
    GripBehaviour* GetEquippedGrip() override { return gripBehaviour.get(); }

  protected:
    void Awake() override;

  private:
    engine::Ref<ScopeBehaviour> scopeBehaviour;
    engine::Ref<MuzzleBehaviour> muzzleBehaviour;
    engine::Ref<LaserBehaviour> laserBehaviour;
    engine::Ref<GripBehaviour> gripBehaviour;
    engine::Ref<Magazine> magazineBehaviour;
};

}  // namespace Vellorin::Skelvane
