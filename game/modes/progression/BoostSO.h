#pragma once
// One upgrade the player may be offered, as a data asset. An ability boost, once its ability is unlocked,
// is offered no more: its sub-boosts (the ability's weapon upgrades) stand in its place.
//
//   {"type": "BoostSO", "_boostTarget": "Bat", "_boostType": "Ability", "_localizationKey": "boost_bat",
//    "_icon": {"asset": "textures/BoostBat.png"}, "_subBoosts": [{"asset":
//    "data/boosts/BatPower.asset.json"}]}

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "game/modes/progression/BoostTarget.h"
#include "game/modes/progression/BoostType.h"

class BoostSO : public engine::ScriptableObject {
    ENGINE_CLASS(BoostSO, engine::ScriptableObject)

  public:
    // Content.
    ::BoostTarget _boostTarget = ::BoostTarget::Heal;
    ::BoostType _boostType = ::BoostType::None;
    float _boostValue = 0;  // health, or the multiplier step of punch and kick
    std::string _localizationKey;
    engine::Ref<engine::Sprite> _icon;
    int _rollChance = 0;  // authored weight; the offer draws uniformly and does not read it
    std::vector<engine::Ref<BoostSO>> _subBoosts;

    ::BoostTarget BoostTarget() const { return _boostTarget; }
    ::BoostType BoostType() const { return _boostType; }
    float BoostValue() const { return _boostValue; }
    const std::string& LocalizationKey() const { return _localizationKey; }
    engine::Sprite* Icon() const { return _icon.get(); }
    int RollChance() const { return _rollChance; }
    const std::vector<engine::Ref<BoostSO>>& SubBoosts() const { return _subBoosts; }
};
