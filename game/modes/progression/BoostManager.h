#pragma once
// Offers boosts three at a time and applies the chosen one by sending an event on the event bus; the
// level's receivers do the healing, arming and upgrading. Remembers, for one level, the abilities
// unlocked and how often punch and kick were raised.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventInfo.h"
#include "game/modes/progression/BoostSO.h"
#include "game/modes/progression/BoostTarget.h"

class BoostManager : public engine::Behaviour {
    ENGINE_CLASS(BoostManager, engine::Behaviour)

  public:
    static constexpr int kOfferSize = 3;

    // The latest manager created.
    static engine::Ref<BoostManager> Instance;

    // Content.
    std::vector<engine::Ref<BoostSO>> _boostsList;
    engine::Ref<EventInfo> _punchBoostEvent;       // payload BoostValuePayload: the new multiplier
    engine::Ref<EventInfo> _kickBoostEvent;        // payload BoostValuePayload: the new multiplier
    engine::Ref<EventInfo> _healBoostEvent;        // payload BoostValuePayload: the boost's value
    engine::Ref<EventInfo> _maxHpBoostEvent;       // payload BoostValuePayload: the boost's value
    engine::Ref<EventInfo> _abilityUnlockedEvent;  // payload BoostTargetPayload
    engine::Ref<EventInfo> _weaponBoostEvent;      // payload the BoostSO
    engine::Ref<EventInfo> _boostsResetEvent;      // no payload

    std::vector<BoostTarget> _uniqueBoostObtained;
    int _punchLevel = 0;
    int _kickLevel = 0;

    // Three distinct candidates drawn uniformly, in drawing order. Candidates are the list's available
    // boosts, with an unlocked ability replaced by its sub-boosts. With fewer than three candidates the
    // offer holds them all and an error is logged.
    std::vector<BoostSO*> GetRandomBoostsAvailable() const;
    // An ability boost is available until its ability is unlocked; every other boost always is.
    bool IsAvailable(const BoostSO& boost) const;

    void AddBoost(BoostSO* boost);
    // Forgets every boost taken and announces the reset.
    void ClearAll();

    float PunchMultiplier() const { return PunchMulti; }
    float KickMultiplier() const { return KickMulti; }

  protected:
    void Awake() override;

  private:
    void UnlockAbility(BoostTarget target);
    void SendValue(EventInfo* eventInfo, float value);

    float PunchMulti = 1;
    float KickMulti = 1;
};
