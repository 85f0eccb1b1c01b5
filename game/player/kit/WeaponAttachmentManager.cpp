/*
 * Settles one index per attachment kind at creation, either the configured one or a random draw,
 * and keeps the component that index selects for the getters. The scope alone has a fallback: when
 * its index selects nothing, the default scope becomes the equipped one. The other kinds then stay
 * null.
 */
#include "game/player/kit/WeaponAttachmentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/player/kit/UtilitiesWeapons.h"

namespace Vellorin::Skelvane {

namespace {

// The index to use for one kind: drawn from [lower, count) when the kind is random, else as set.
template <class T>
int ChooseIndex(int& index, bool random, int lower, const std::vector<T>& array) {
    // The draw is written back through the reference, so afterwards the index field holds the
    // drawn value, not the configured one. With three scopes and a lower bound of -1 the result is
    // -1, 0, 1 or 2.
    if (random) index = engine::Random::Range(lower, static_cast<int>(array.size()));
    return index;
}

}  // namespace

void WeaponAttachmentManager::Awake() {
    scopeBehaviour = UtilitiesWeapons::SelectAndSetActive(
        scopeArray, ChooseIndex(scopeIndex, scopeIndexRandom, scopeIndexFirst, scopeArray));
    if (!scopeBehaviour) {
        scopeBehaviour = scopeDefaultBehaviour;
        // With `scopeDefaultShow` off the default scope's object is inactive, yet it still counts
        // as the equipped scope.
        if (scopeDefaultBehaviour) scopeDefaultBehaviour->gameObject()->SetActive(scopeDefaultShow);
    }
    muzzleBehaviour = UtilitiesWeapons::SelectAndSetActive(
        muzzleArray, ChooseIndex(muzzleIndex, muzzleIndexRandom, 0, muzzleArray));
    // The lower bound is 0, so with two lasers a random draw gives 0 or 1 and replaces the initial
    // -1; the grip works alike. Going without either needs its random flag off.
    laserBehaviour = UtilitiesWeapons::SelectAndSetActive(
        laserArray, ChooseIndex(laserIndex, laserIndexRandom, 0, laserArray));
    gripBehaviour = UtilitiesWeapons::SelectAndSetActive(
        gripArray, ChooseIndex(gripIndex, gripIndexRandom, 0, gripArray));
    magazineBehaviour = UtilitiesWeapons::SelectAndSetActive(
        magazineArray, ChooseIndex(magazineIndex, magazineIndexRandom, 0, magazineArray));
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::WeaponAttachmentManager, "Vellorin.Skelvane.WeaponAttachmentManager") {
    using Vellorin::Skelvane::WeaponAttachmentManager;
    r.Field("scopeDefaultShow", &WeaponAttachmentManager::scopeDefaultShow);
    r.Field("scopeDefaultBehaviour", &WeaponAttachmentManager::scopeDefaultBehaviour);
    r.Field("scopeIndex", &WeaponAttachmentManager::scopeIndex);
    r.Field("scopeIndexFirst", &WeaponAttachmentManager::scopeIndexFirst);
    r.Field("scopeIndexRandom", &WeaponAttachmentManager::scopeIndexRandom);
    r.Field("scopeArray", &WeaponAttachmentManager::scopeArray);
    r.Field("muzzleIndex", &WeaponAttachmentManager::muzzleIndex);
    r.Field("muzzleIndexRandom", &WeaponAttachmentManager::muzzleIndexRandom);
    r.Field("muzzleArray", &WeaponAttachmentManager::muzzleArray);
    r.Field("laserIndex", &WeaponAttachmentManager::laserIndex);
    r.Field("laserIndexRandom", &WeaponAttachmentManager::laserIndexRandom);
    r.Field("laserArray", &WeaponAttachmentManager::laserArray);
    r.Field("gripIndex", &WeaponAttachmentManager::gripIndex);
    r.Field("gripIndexRandom", &WeaponAttachmentManager::gripIndexRandom);
    r.Field("gripArray", &WeaponAttachmentManager::gripArray);
    r.Field("magazineIndex", &WeaponAttachmentManager::magazineIndex);
    r.Field("magazineIndexRandom", &WeaponAttachmentManager::magazineIndexRandom);
    r.Field("magazineArray", &WeaponAttachmentManager::magazineArray);
}
