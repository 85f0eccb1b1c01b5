#pragma once
// Fires on every frame, while its object is active, in which the player's movement input is not zero. The
// player character is looked up once, at initialisation: initialised without one, the trigger never fires.

#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/player/kit/CharacterBehaviour.h"

namespace MyMissions {

class MovementTrigger : public MyTrigger {
    ENGINE_CLASS(MovementTrigger, MyTrigger)

  public:
    Vellorin::Skelvane::CharacterBehaviour* PlayerCharacter() const { return _playerCharacter.get(); }

  protected:
    void Init() override;
    void Update() override;

  private:
    engine::Ref<Vellorin::Skelvane::CharacterBehaviour> _playerCharacter;
};

}  // namespace MyMissions
