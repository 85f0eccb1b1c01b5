#pragma once
// Attached to the arms' bolt-action state: cycles the equipped weapon's bolt by playing the state
// "Bolt Action" on the weapon's own animator when the arms enter the state.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class InventoryBehaviour;

class BoltBehaviour : public engine::StateMachineBehaviour {
    ENGINE_CLASS(BoltBehaviour, engine::StateMachineBehaviour)

  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

  private:
    // Filled on the first entry that finds them.
    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Ref<InventoryBehaviour> playerInventoryBehaviour;
};

}  // namespace Vellorin::Skelvane
