/*
 * Walks the points and gives each a pickup made from a template that ChooseTemplate draws without
 * repeats. The templates already drawn are kept in _usedWeapons, which outlives a call, so a
 * second SpawnForAllPoints continues the cycle where the first one stopped. PickUnused only reads
 * that list; ChooseTemplate alone adds to it and clears it.
 */
#include "game/player/weapons/PickableWeaponSpawner.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"

ENGINE_REGISTER(PickableWeaponSpawner, "PickableWeaponSpawner") {
    r.Field("_spawnOnStart", &PickableWeaponSpawner::_spawnOnStart);
    r.Field("_spawnParent", &PickableWeaponSpawner::_spawnParent);
    r.Field("_spawnPositionOffset", &PickableWeaponSpawner::_spawnPositionOffset);
    r.Field("_adChance", &PickableWeaponSpawner::_adChance);
    r.Field("_weaponsPrefabs", &PickableWeaponSpawner::_weaponsPrefabs);
    r.Field("_spawnPoints", &PickableWeaponSpawner::_spawnPoints);
    r.Handler("SpawnForAllPoints", &PickableWeaponSpawner::SpawnForAllPoints);
}

void PickableWeaponSpawner::Start() {
    if (_spawnOnStart) SpawnForAllPoints();
}

void PickableWeaponSpawner::SpawnForAllPoints() {
    for (const auto& pointRef : _spawnPoints) {
        engine::Transform* point = pointRef.get();
        if (!point) continue;
        WeaponPickable* chosen = ChooseTemplate();
        // No template for one point means none for the rest, so the whole pass ends; a missing
        // point is merely skipped.
        if (!chosen) return;
        WeaponPickable* pickup = engine::Instantiate(chosen, point->position() + _spawnPositionOffset,
                                                     engine::Quaternion::identity(), _spawnParent.get());
        // Turns off the roll in the pickup's own Start, so the one made by SetAdChance below is
        // the one that stands.
        pickup->SetRandomAdAtStartActive(false);
        pickup->SetAdChance(_adChance);
    }
}

WeaponPickable* PickableWeaponSpawner::ChooseTemplate() {
    if (_weaponsPrefabs.empty()) {
        engine::Debug::Log("No Valid Pickable Weapon Prefabs! ({})", gameObject()->name());
        return nullptr;
    }
    // With three different templates the fourth draw finds three used ones and starts a new cycle.
    if (_usedWeapons.size() >= _weaponsPrefabs.size()) _usedWeapons.clear();
    WeaponPickable* chosen = PickUnused();
    // For a list of A, A, B the used list stops at two entries, below the size of three, so the
    // check above does not clear it.
    if (!chosen && !_usedWeapons.empty()) {
        // A list with repeated or missing entries runs out of unused templates early: start a new cycle.
        _usedWeapons.clear();
        chosen = PickUnused();
    }
    if (!chosen) {
        engine::Debug::LogError("PickableWeaponSpawner on '{}' has only missing weapon templates",
                                gameObject()->name());
        return nullptr;
    }
    _usedWeapons.emplace_back(chosen);
    return chosen;
}

WeaponPickable* PickableWeaponSpawner::PickUnused() const {
    auto unused = [this](const engine::Ref<WeaponPickable>& t) {
        return t && std::find(_usedWeapons.begin(), _usedWeapons.end(), t) == _usedWeapons.end();
    };
    const int count = int(std::count_if(_weaponsPrefabs.begin(), _weaponsPrefabs.end(), unused));
    if (count == 0) return nullptr;
    // The draw is a position among the unused entries only: with A used and B and C left, count is
    // 2, and a target of 1 passes B and returns C. A repeated entry counts once for each
    // appearance, so it is drawn more often.
    int target = engine::Random::Range(0, count);
    for (const auto& t : _weaponsPrefabs)
        if (unused(t) && target-- == 0) return t.get();
    return nullptr;
}
