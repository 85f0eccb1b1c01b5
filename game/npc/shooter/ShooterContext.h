#pragma once
// The shooter NPC's brain: a plain-object state machine (idle, following, shooting, paused, dead) with a
// fresh state object at every switch. Its behaviour toggle pauses and resumes it (resuming starts over
// from idle with a new search); death is final and later toggles are ignored.

#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/AToggleable.h"
#include "game/core/state/StateMachineContext.h"
#include "game/npc/attack/CombatNpcInfo.h"
#include "game/npc/attack/NavigationMovement.h"
#include "game/npc/shooter/CombatTargetFinder.h"
#include "game/npc/shooter/ShooterAim.h"
#include "game/player/wand/WandMe.h"

namespace Scripts::NPC::Shooter {

class ShooterContext : public StateMachineContext {
    ENGINE_CLASS(ShooterContext, StateMachineContext)

  public:
    // Content.
    engine::Ref<MyNpc::NavigationMovement> navigationMovement;
    engine::Ref<ShooterAim> shooterAim;
    engine::Ref<CombatTarget> combatTarget;
    engine::Ref<CombatTargetFinder> combatTargetFinder;
    engine::Ref<HealthController> healthController;
    engine::Ref<WandMe> wandMe;  // may be empty
    engine::Ref<AToggleable> behaviourToggle;

    MyNpc::NavigationMovement* GetNavigationMovement() const { return navigationMovement.get(); }
    ShooterAim* GetShooterAim() const { return shooterAim.get(); }
    CombatTarget* GetCombatTarget() const { return combatTarget.get(); }
    CombatTargetFinder* GetCombatTargetFinder() const { return combatTargetFinder.get(); }
    HealthController* GetHealthController() const { return healthController.get(); }
    WandMe* GetWandMe() const { return wandMe.get(); }
    AToggleable* GetBehaviourToggle() const { return behaviourToggle.get(); }

    // Speed, hit points, shooting distance and shot interval from the NPC's numbers.
    void Init(MyNpc::CombatNpcInfo* info);

    bool IsDead() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void HandleToggled(bool isEnabled);
    void HandleDeath();
};

}  // namespace Scripts::NPC::Shooter
