// The instant NPC attack: target sides and ranges, the hit, the cooldown in game time, forced stops and a
// rate that cannot give a cooldown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/npc/attack/Attack.h"
#include "tests/game/npc/attack/NpcFixture.h"

using namespace engine;

namespace npctest {
namespace {

class AttackTest : public NpcTest {
  protected:
    // Init sets 10 damage, 2 attacks per second and a reach of 3, so a hit takes a target from 100
    // to 90 and a cooldown lasts 0.5 s. The timings and distances in the tests below are chosen
    // around these values.
    MyNpc::Attack* MakeAttack(Vector3 position = {}, bool isAlly = false) {
        GameObject* go = GameObject::Create("Npc");
        go->transform()->SetPosition(position);
        auto* attack = go->AddComponent<MyNpc::Attack>();
        attack->SetIsAlly(isAlly);
        attack->Init(10, 2, 3);
        attack->AttackEndEvent.Subscribe([this] { ++ends; });
        return attack;
    }
    // Counts end events of every attack made through MakeAttack, so a test that checks it should
    // create just one.
    int ends = 0;
};

TEST_F(AttackTest, HitsTheNearestTargetOfTheOtherSideThenCoolsDownInGameTime) {
    CombatTarget* farPlayer = MakeTarget({0, 0, 2});
    CombatTarget* nearPlayer = MakeTarget({1, 0, 0});
    // The closest object of the three, but on the NPC's own side. Choosing by distance alone would
    // return this one instead of the player's target at distance 1.
    MakeTarget({0.5f, 0, 0}, /*allyOfPlayer=*/false);
    MyNpc::Attack* attack = MakeAttack();
    Engine::Step();

    EXPECT_EQ(attack->AttackNearestTarget(), nearPlayer);
    EXPECT_FLOAT_EQ(nearPlayer->gameObject()->GetComponent<HealthController>()->Hp(), 90);
    EXPECT_FLOAT_EQ(farPlayer->gameObject()->GetComponent<HealthController>()->Hp(), 100);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(attack->IsCooldown());

    // Paused: the cooldown stands still.
    Time::SetTimeScale(0);
    // Two seconds is four times the cooldown, so a timer running on real time or counting frames
    // would be over by now.
    Run(2);
    EXPECT_TRUE(attack->IsCooldown());
    Time::SetTimeScale(1);

    // 2 attacks per second: ready again 0.5 s after the attack ended, not before.
    Run(0.45f);
    EXPECT_TRUE(attack->IsCooldown());
    // The two runs add up to 0.55 s of unpaused time and so bracket the 0.5 s cooldown from both
    // sides.
    Run(0.1f);
    EXPECT_FALSE(attack->IsCooldown());
}

TEST_F(AttackTest, AnAllyAttacksThePlayersEnemiesAndAnEnemyThePlayersSide) {
    CombatTarget* playerSide = MakeTarget({1, 0, 0}, true);
    CombatTarget* enemySide = MakeTarget({2, 0, 0}, false);
    MyNpc::Attack* enemy = MakeAttack({}, false);
    // Both NPCs stand at the same spot with the same reach, so the side is the only difference
    // between them. The ally has to pass over the nearer target at 1 to pick the one at 2.
    MyNpc::Attack* ally = MakeAttack({}, true);
    Engine::Step();
    EXPECT_EQ(enemy->GetNearestTarget(), playerSide);
    EXPECT_EQ(ally->GetNearestTarget(), enemySide);
}

// Both limits are inclusive: 3.0 is within the reach of 3 and 5.0 within a sight radius of 5. A
// sight radius of 0 or less means no limit. Sight does not depend on reach, so a target at 5 can
// be seen but not attacked.
TEST_F(AttackTest, ReachAndSightEdges) {
    struct Row {
        const char* name;
        float visionRadius;
        float targetX;
        bool inAttackRange;
        bool inVision;
    } rows[] = {
        {"exactly at the reach", 0, 3.0f, true, true},
        {"just beyond the reach, unlimited sight", 0, 3.01f, false, true},
        {"negative sight radius is unlimited", -1, 50, false, true},
        {"within the sight radius", 5, 5.0f, false, true},
        {"beyond the sight radius", 5, 5.01f, false, false},
    };
    MyNpc::Attack* attack = MakeAttack();
    GameObject* point = GameObject::Create("Point");
    for (const Row& row : rows) {
        attack->_visionRadius = row.visionRadius;
        point->transform()->SetPosition({row.targetX, 0, 0});
        EXPECT_EQ(attack->IsTargetInAttackRange(point->transform()), row.inAttackRange) << row.name;
        EXPECT_EQ(attack->IsTargetInVisionRange(point->transform()), row.inVision) << row.name;
    }
}

TEST_F(AttackTest, DeadOrInvulnerableTargetsCannotBeAttacked) {
    CombatTarget* target = MakeTarget({1, 0, 0});
    MyNpc::Attack* attack = MakeAttack();
    Engine::Step();
    EXPECT_TRUE(attack->CanAttackTarget(target));
    target->SetInvulnerable(true);
    EXPECT_FALSE(attack->CanAttackTarget(target));
    // Invulnerability is lifted before the kill, so that the last refusal can come from death
    // alone.
    target->SetInvulnerable(false);
    target->gameObject()->GetComponent<HealthController>()->Kill();
    EXPECT_FALSE(attack->CanAttackTarget(target));
}

TEST_F(AttackTest, AForcedStopOrAnAttackOnNothingStillEndsWithAFullCooldown) {
    MyNpc::Attack* attack = MakeAttack();
    Engine::Step();
    EXPECT_EQ(attack->AttackNearestTarget(), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(attack->IsCooldown());
    // Waits out the 0.5 s cooldown of the first attack, so the second end event and the new
    // cooldown can only stem from the forced stop. Still cooling 0.45 s later, it got the full
    // time and not a shortened one.
    Run(0.6f);
    ASSERT_FALSE(attack->IsCooldown());

    attack->ForceStop();
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(attack->IsCooldown());
    Run(0.45f);
    EXPECT_TRUE(attack->IsCooldown());
}

TEST_F(AttackTest, ARateOfZeroIsReportedAndStopsFurtherAttacks) {
    MyNpc::Attack* attack = MakeAttack();
    // A second Init replaces the rate set by MakeAttack. The cooldown is the inverse of the rate,
    // which has no value for 0, so the attack reports the error, still raises its end event once
    // and then stays in cooldown for good.
    attack->Init(10, 0, 3);
    LogCapture logs;
    attack->ForceStop();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "_attackSpeed is 0"));
    Run(5);
    EXPECT_TRUE(attack->IsCooldown());
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace npctest
