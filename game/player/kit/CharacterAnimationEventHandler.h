#pragma once
// Sits on the arms' animated object and forwards the events placed on the arms' animation clips (casing
// ejection, magazine and knife visibility, grenade release, action ends) to the player character. An
// event that arrives while there is no player character is dropped.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;

class CharacterAnimationEventHandler : public engine::Behaviour {
    ENGINE_CLASS(CharacterAnimationEventHandler, engine::Behaviour)

  public:
    // Animation events.
    void OnEjectCasing();
    void OnAmmunitionFill(int amount);
    void OnSetActiveKnife(int active);
    void OnGrenade();
    void OnSetActiveMagazine(int active);
    void OnAnimationEndedBolt();
    void OnAnimationEndedReload();
    void OnAnimationEndedGrenadeThrow();
    void OnAnimationEndedMelee();
    void OnAnimationEndedInspect();
    void OnAnimationEndedHolster();
    void OnSlideBack(int back);

  protected:
    // Fetches the player character once, from the game-mode service.
    void Awake() override;

  private:
    engine::Ref<CharacterBehaviour> playerCharacter;
};

}  // namespace Vellorin::Skelvane
