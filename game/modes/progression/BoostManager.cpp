/*
 * Builds random boost offers and turns a chosen boost into an event. GetRandomBoostsAvailable
 * filters the content list through IsAvailable and draws from the result; AddBoost then switches
 * on the boost's target and sends a value, an unlocked ability or the boost itself. The unlocked
 * list links the two: what UnlockAbility adds there changes the next offer. ClearAll puts this
 * state back to its start.
 */
#include "game/modes/progression/BoostManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/events/EventManager.h"
#include "game/modes/progression/BoostTargetPayload.h"
#include "game/modes/progression/BoostValuePayload.h"

engine::Ref<BoostManager> BoostManager::Instance;

// The static reference would otherwise carry over from one test to the next.
ENGINE_ON_TEST_RESET() {
    BoostManager::Instance.reset();
}

ENGINE_REGISTER(BoostManager, "BoostManager") {
    r.Field("_boostsList", &BoostManager::_boostsList);
    r.Field("_punchBoostEvent", &BoostManager::_punchBoostEvent);
    r.Field("_kickBoostEvent", &BoostManager::_kickBoostEvent);
    r.Field("_healBoostEvent", &BoostManager::_healBoostEvent);
    r.Field("_maxHpBoostEvent", &BoostManager::_maxHpBoostEvent);
    r.Field("_abilityUnlockedEvent", &BoostManager::_abilityUnlockedEvent);
    r.Field("_weaponBoostEvent", &BoostManager::_weaponBoostEvent);
    r.Field("_boostsResetEvent", &BoostManager::_boostsResetEvent);
    r.Field("_uniqueBoostObtained", &BoostManager::_uniqueBoostObtained);
    r.Field("_punchLevel", &BoostManager::_punchLevel);
    r.Field("_kickLevel", &BoostManager::_kickLevel);
    r.Handler("AddBoost", &BoostManager::AddBoost);
    r.Handler("ClearAll", &BoostManager::ClearAll);
}

void BoostManager::Awake() {
    Instance = this;
}

// Abilities are matched by target, not by asset: once Bat is unlocked, every Ability boost aimed
// at Bat is unavailable.
bool BoostManager::IsAvailable(const BoostSO& boost) const {
    if (boost.BoostType() != BoostType::Ability) return true;
    return std::find(_uniqueBoostObtained.begin(), _uniqueBoostObtained.end(), boost.BoostTarget()) ==
           _uniqueBoostObtained.end();
}

std::vector<BoostSO*> BoostManager::GetRandomBoostsAvailable() const {
    std::vector<BoostSO*> candidates;
    // Empty entries (a missing asset) are never offered.
    for (const engine::Ref<BoostSO>& entry : _boostsList) {
        BoostSO* boost = entry.get();
        if (!boost) continue;
        if (IsAvailable(*boost)) {
            candidates.push_back(boost);
            continue;
        }
        // An unlocked ability leaves its place to its direct sub-boosts, which join without a
        // check of their own; empty references are skipped.
        for (const engine::Ref<BoostSO>& sub : boost->SubBoosts())
            if (BoostSO* subBoost = sub.get()) candidates.push_back(subBoost);
    }
    if (candidates.size() < static_cast<size_t>(kOfferSize))
        engine::Debug::LogError("BoostManager {}: only {} boosts can be offered, {} are needed", DebugPath(),
                                candidates.size(), kOfferSize);

    std::vector<BoostSO*> offer;
    // Each pick is erased from the candidates, so no entry is drawn twice: five candidates give
    // draws from five, four and three. The second condition ends the loop early when fewer than
    // kOfferSize exist.
    while (offer.size() < static_cast<size_t>(kOfferSize) && !candidates.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        offer.push_back(candidates[static_cast<size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return offer;
}

void BoostManager::AddBoost(BoostSO* boost) {
    if (!boost) {
        engine::Debug::LogError("BoostManager {}: AddBoost was given no boost", DebugPath());
        return;
    }
    switch (boost->BoostTarget()) {
        case BoostTarget::Heal:
            SendValue(_healBoostEvent.get(), boost->BoostValue());
            return;
        case BoostTarget::MaxHP:
            SendValue(_maxHpBoostEvent.get(), boost->BoostValue());
            return;
        case BoostTarget::Punch:
            // Raised before the multiplication, so the first punch boost already counts: value 0.2
            // gives 1.2, a second one gives 1.4. A third boost of value 0.5 then gives 1 + 0.5 × 3
            // = 2.5, not 1.9.
            ++_punchLevel;
            // The latest boost's value times the count, so mixed values give 1 + value × count.
            PunchMulti = 1 + boost->BoostValue() * static_cast<float>(_punchLevel);
            SendValue(_punchBoostEvent.get(), PunchMulti);
            return;
        case BoostTarget::Kick:
            // Same rule as punch, with its own count, so kick boosts leave the punch multiplier
            // alone.
            ++_kickLevel;
            KickMulti = 1 + boost->BoostValue() * static_cast<float>(_kickLevel);
            SendValue(_kickBoostEvent.get(), KickMulti);
            return;
        case BoostTarget::Bat:
        case BoostTarget::Gun:
        case BoostTarget::Splash:
            // For the weapon targets the type decides: None does nothing, Ability unlocks, and the
            // remaining types send the BoostSO itself so receivers can read its type and value.
            if (boost->BoostType() == BoostType::None) return;
            if (boost->BoostType() == BoostType::Ability) {
                UnlockAbility(boost->BoostTarget());
                return;
            }
            EventManager::SendEvent(_weaponBoostEvent.get(), boost);
            return;
    }
}

// Unlocking the same target again returns early, so the event goes out once per ability until
// ClearAll empties the list.
void BoostManager::UnlockAbility(BoostTarget target) {
    if (std::find(_uniqueBoostObtained.begin(), _uniqueBoostObtained.end(), target) !=
        _uniqueBoostObtained.end())
        return;
    // Recorded before the event is sent, so a receiver that asks for availability during the send
    // already sees the ability as unlocked.
    _uniqueBoostObtained.push_back(target);
    BoostTargetPayload payload(target);
    EventManager::SendEvent(_abilityUnlockedEvent.get(), &payload);
}

// State is reset before the event, so receivers that read the multipliers during the send get 1.
void BoostManager::ClearAll() {
    _uniqueBoostObtained.clear();
    _punchLevel = 0;
    _kickLevel = 0;
    PunchMulti = 1;
    KickMulti = 1;
    EventManager::SendEvent(_boostsResetEvent.get());
}

// The payload lives on this stack frame and is gone after the send; a receiver must copy the
// number, not keep the pointer.
void BoostManager::SendValue(EventInfo* eventInfo, float value) {
    BoostValuePayload payload(value);
    EventManager::SendEvent(eventInfo, &payload);
}
