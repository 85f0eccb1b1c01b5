#pragma once
// A small level for NPC tests: a baked 30 m floor, targets of either side, NPCs assembled in code with a
// view that writes what it is told, and content assets for their numbers. Frames are the engine's headless
// frames (1/60 s of game time).

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/StateController.h"
#include "game/npc/attack/Attack.h"
#include "game/npc/attack/CombatNpcInfo.h"
#include "game/npc/attack/FighterView.h"
#include "game/npc/attack/NavigationMovement.h"
#include "game/npc/attack/View.h"

namespace npctest {

// The calls a view received, in order, as one line: "Idle Move Attack Idle".
std::string& ViewLog();
void WriteView(const char* call);

class RecordingView : public MyNpc::View {
    ENGINE_CLASS(RecordingView, MyNpc::View)

  public:
    void Move() override { WriteView("Move"); }
    void Attack() override { WriteView("Attack"); }
    void Die() override { WriteView("Die"); }
    void Idle() override { WriteView("Idle"); }
};

// A fighter view that records instead of driving an animator.
class RecordingFighterView : public MyNpc::FighterView {
    ENGINE_CLASS(RecordingFighterView, MyNpc::FighterView)

  public:
    void Move() override { WriteView("Move"); }
    void Attack() override { WriteView("Attack"); }
    void Die() override { WriteView("Die"); }
    void Idle() override { WriteView("Idle"); }
    void CombatIdle() override { WriteView("CombatIdle"); }
};

class NpcTest : public ::testing::Test {
  protected:
    void SetUp() override;

    // Bakes the floor [-15, 15] x [-15, 15] at height 0.
    static void BakeFloor();
    // A target with hit points, a damage handler and a body radius; its first frame has not run yet.
    static CombatTarget* MakeTarget(engine::Vector3 position, bool allyOfPlayer = true, float hp = 100,
                                    float radius = 0.5f);
    // A CombatNpcInfo asset from content.
    static MyNpc::CombatNpcInfo* Info(float maxHp, float moveSpeed, float damage, float attackSpeed,
                                      float attackDistance);

    // An NPC assembled from its parts (a navigation agent with the navigation movement), made active in
    // one go; Init is left to the test.
    template <class TBehaviour, class TView = RecordingView, class TMovement = MyNpc::NavigationMovement,
              class TAttack = MyNpc::Attack>
    static TBehaviour* MakeNpc(engine::Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create("Npc");
        go->transform()->SetPosition(position);
        go->SetActive(false);
        if constexpr (std::is_same_v<TMovement, MyNpc::NavigationMovement>)
            go->AddComponent<engine::NavMeshAgent>();
        go->AddComponent<HealthController>();
        go->AddComponent<StateController>();
        go->AddComponent<TAttack>();
        go->AddComponent<TMovement>();
        go->AddComponent<TView>();
        auto* behaviour = go->AddComponent<TBehaviour>();
        go->SetActive(true);
        return behaviour;
    }

    static void Run(float seconds);
    static float FlatDistance(engine::Vector3 a, engine::Vector3 b);
};

}  // namespace npctest
