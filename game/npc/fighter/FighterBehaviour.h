#pragma once
// A combat NPC that fights hand to hand: between blows it holds a guard pose facing its target instead of
// dropping back to idle, and whenever it is switched on (its first frame, and after the wand has carried
// it) it is put back on the navigation mesh. Its view must be a FighterView.

#include "game/npc/attack/CombatBehaviour.h"

namespace MyNpc {

class FighterBehaviour : public CombatBehaviour {
    ENGINE_CLASS(FighterBehaviour, CombatBehaviour)

  public:
    // Back onto the nearest point of the navigation mesh, then idle again when alive.
    void ResetBehaviour() override;

  protected:
    // Starts in idle whether or not the toggle is on.
    void OnStart() override;
    void OnDeath() override;
};

}  // namespace MyNpc
