// The human player controller: wiring its character on the first frame, the start device and the spawn
// weapon rules, switching devices, death bodies per versus mode, reviving, and its locator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/log/LogCapture.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/player/weapons/WeaponController.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/player/controllers/PlayerRig.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace playertest;

namespace {

class PlayerControllerTest : public PlayerTest {
  protected:
    // An empty list leaves the controller without base weapons and a negative slot leaves the
    // unarmed weapon unset, which the test for missing weapons relies on. Call this before Build,
    // because the player looks for the controller when it spawns.
    WeaponController* AddWeaponController(std::vector<int> baseSlots, int unarmedSlot) {
        GameObject* go = GameObject::Create("Weapons");
        auto* controller = go->AddComponent<WeaponController>();
        for (int slot : baseSlots)
            controller->_baseWeapons.emplace_back(Weapon(slot));
        if (unarmedSlot >= 0) controller->_unarmedWeapon = Weapon(unarmedSlot);
        return controller;
    }
    // The extra step lets what the death sets off, and the destruction due at the end of the
    // frame, finish. Tests that look at the body in the very frame of the death call Kill
    // themselves.
    static void Die(const Rig& rig) {
        rig.health->Kill();
        Step();
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

TEST_F(PlayerControllerTest, FirstFrameHandsTheCharacterToThePlayersHealthTargetAndFollower) {
    int updates = 0;
    // The callback runs before the player's first frame. A listener added after Build would miss
    // the one update that the locator sends when it receives the player.
    Rig rig = Build([&](Rig& r) { r.locator->OnUpdated.Subscribe([&] { ++updates; }); });

    EXPECT_EQ(PlayerController::Instance.get(), rig.controller);
    EXPECT_EQ(rig.locator->GetPlayerController(), rig.controller);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(rig.character->transform()->parent(), nullptr) << "the character leaves the player object";
    EXPECT_EQ(rig.follow->_target.get(), rig.character->transform());
    EXPECT_EQ(rig.combatTarget->GetDamageHandler(), rig.damage);
    EXPECT_EQ(rig.controller->CharacterTransform(), rig.character->transform());
    EXPECT_EQ(rig.controller->Movement(), rig.movement);
    ExpectNear(rig.controller->StartPosition(), {0, 1, 0});

    // The hit goes to the handler on the character, while the hit points are kept by the player's
    // health: 100 - 30 = 70 shows that the two were joined on the first frame.
    rig.damage->TakeDamage(30);
    EXPECT_FLOAT_EQ(rig.health->MaxHp(), 100);
    EXPECT_FLOAT_EQ(rig.health->Hp(), 70) << "hits on the character land on the player's health";
}

TEST_F(PlayerControllerTest, WithoutALocatorThePlayerSaysSoAndIsStillSetUp) {
    LogCapture logs;
    // The empty callback changes nothing in the rig, and false leaves the locator out. The error
    // must not end the setup early, so the checks below repeat what a normal first frame achieves.
    Rig rig = Build({}, false);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "PlayerControllerLocator"));
    EXPECT_FLOAT_EQ(rig.health->MaxHp(), 100);
    EXPECT_EQ(rig.character->transform()->parent(), nullptr);
    FinishEquip(rig);
    EXPECT_EQ(Equipped(rig), 1);
}

TEST_F(PlayerControllerTest, TheAimRayComesOnAfterItsDelay) {
    Rig rig = Build([](Rig& r) { r.controller->_aimEnableDelay = 0.5f; });
    // 0.4 s is short of the 0.5 s delay and 0.4 + 0.2 = 0.6 s is past it, so the ray must come on
    // between the two checks.
    StepSeconds(0.4f);
    EXPECT_FALSE(rig.aim->enabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(rig.aim->enabled());
}

// The first two switches are set on the controller before its first frame, and the remaining
// fields are what must hold once equipping has finished.
struct StartCase {
    const char* name;
    bool startWithWand;
    bool disableShowing;
    bool isWand;
    bool wandShown;
    bool holstered;
    int equipped;
};

class StartDeviceTest : public PlayerControllerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartDeviceTest, ChoosesTheDeviceAndTheSpawnWeapon) {
    const StartCase& c = GetParam();
    Rig rig = Build([&](Rig& r) {
        r.controller->_isStartWithWand = c.startWithWand;
        r.controller->_disableShowingToolAtStart = c.disableShowing;
    });
    // Equipping takes time, so the slot is read only after it has run to its end. Read earlier, it
    // could still be the previous one.
    FinishEquip(rig);
    EXPECT_EQ(rig.controller->IsWand(), c.isWand);
    EXPECT_EQ(rig.wand->gameObject()->activeSelf(), c.wandShown);
    EXPECT_EQ(rig.kit->IsHolstered(), c.holstered);
    EXPECT_EQ(Equipped(rig), c.equipped);
}

// Slot 3 is the weapon the character already holds, so 3 means that nothing was equipped. In the
// last row the wand is asked for but may not be shown: the player does not count as holding it,
// the weapon stays out of the holster and no spawn weapon is taken.
INSTANTIATE_TEST_SUITE_P(Cases, StartDeviceTest,
                         ::testing::Values(StartCase{"Weapon", false, false, false, false, false, 1},
                                           // Equipping shows the weapon whatever the showing switch says.
                                           StartCase{"WeaponNotShown", false, true, false, false, false, 1},
                                           StartCase{"Wand", true, false, true, true, true, 3},
                                           StartCase{"WandNotShown", true, true, false, false, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The four switches are the input. armedAfter tells whether the spawn used up the armed flag or
// left it as it was.
struct SpawnCase {
    const char* name;
    bool unarmedFeature;
    bool armedOnSpawn;
    bool disableEquip;
    bool useCustom;
    int equipped;
    bool armedAfter;
};

class SpawnWeaponTest : public PlayerControllerTest, public ::testing::WithParamInterface<SpawnCase> {};

// Base weapon slot 1, unarmed slot 0, custom slot 2; the character starts on slot 3.
TEST_P(SpawnWeaponTest, FollowsTheArmingSwitches) {
    const SpawnCase& c = GetParam();
    AddWeaponController({1}, 0);
    // Both switches are static and are read while the player spawns, so they have to be set before
    // Build.
    WeaponController::SetUnarmedStartFeature(c.unarmedFeature);
    WeaponController::SetArmedState(c.armedOnSpawn);
    Rig rig = Build([&](Rig& r) {
        r.controller->_disableEquipWeaponOnSpawned = c.disableEquip;
        r.controller->_useCustomWeaponAtStart = c.useCustom;
        r.controller->_customWeaponInfo = Weapon(2);
    });
    FinishEquip(rig);
    EXPECT_EQ(Equipped(rig), c.equipped);
    EXPECT_EQ(WeaponController::IsArmedOnSpawn(), c.armedAfter);
}

// With the unarmed start on, the armed flag gives the base weapon once and is then cleared, so
// slot 1 comes with false. It stays true when the unarmed start is off, since it plays no part
// there, and when equipping is switched off, since no weapon was given for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnWeaponTest,
    ::testing::Values(SpawnCase{"StartWeapon", false, false, false, false, 1, false},
                      SpawnCase{"CustomStartWeapon", false, false, false, true, 2, false},
                      SpawnCase{"ArmedFlagIgnoredWithoutUnarmedStart", false, true, false, false, 1, true},
                      SpawnCase{"UnarmedStart", true, false, false, false, 0, false},
                      SpawnCase{"ArmedForThisSpawn", true, true, false, false, 1, false},
                      SpawnCase{"EquipSwitchedOff", true, true, true, false, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The spawn uses up the armed flag and gives slot 1. The revive goes through the same choice,
// finds the flag cleared and gives the unarmed slot 0.
TEST_F(PlayerControllerTest, AnArmedSpawnIsUsedOnceSoTheNextReviveIsUnarmed) {
    AddWeaponController({1}, 0);
    WeaponController::SetUnarmedStartFeature(true);
    WeaponController::SetArmedState(true);
    Rig rig = Build([](Rig& r) { r.controller->_useCustomWeaponAtStart = false; });
    FinishEquip(rig);
    ASSERT_EQ(Equipped(rig), 1);

    Die(rig);
    rig.controller->RevivePlayer();
    FinishEquip(rig);
    EXPECT_EQ(Equipped(rig), 0);
}

TEST_F(PlayerControllerTest, MissingStartWeaponsAreReportedAndLeaveTheCurrentWeapon) {
    for (bool withController : {false, true}) {
        SCOPED_TRACE(withController ? "empty base weapons" : "no weapon controller");
        // Both cases run in one test, so the world is cleared between them. Otherwise the second
        // would start with the first one's player still there.
        Reset();
        if (withController) AddWeaponController({}, -1);
        LogCapture logs;
        Rig rig = Build([](Rig& r) { r.controller->_useCustomWeaponAtStart = false; });
        FinishEquip(rig);
        EXPECT_TRUE(logs.Has(LogLevel::Error, withController ? "no base weapons" : "no WeaponController"));
        EXPECT_EQ(Equipped(rig), 3);
    }
}

// A null weapon is reported, while a missing character makes the call do nothing. In both cases
// slot 1 from the spawn stays equipped.
TEST_F(PlayerControllerTest, EquipWeaponNeedsTheCharacterAndAWeapon) {
    Rig rig = Build();
    FinishEquip(rig);
    LogCapture logs;
    rig.controller->EquipWeapon(nullptr);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no weapon to equip"));
    // This clears the controller's reference only. The character itself lives on, so its slot can
    // still be read below.
    rig.controller->_fpsCharacter.reset();
    rig.controller->EquipWeapon(Weapon(2));
    FinishEquip(rig);
    EXPECT_EQ(Equipped(rig), 1);
}

// The first press holsters the weapon at once but shows the wand after 0.5 s. The second press
// comes within that time and has to stop the waiting routine, or the wand would appear beside the
// weapon.
TEST_F(PlayerControllerTest, TheFKeySwitchesDevicesAndASecondQuickPressCancelsTheWand) {
    Rig rig = Build([](Rig& r) { r.controller->_wandAppearDelay = 0.5f; });
    FinishEquip(rig);

    Tap(KeyCode::F);
    EXPECT_TRUE(rig.controller->IsWand());
    EXPECT_TRUE(rig.kit->IsHolstered());
    EXPECT_FALSE(rig.wand->gameObject()->activeSelf()) << "the wand waits for its delay";
    Tap(KeyCode::F);
    EXPECT_FALSE(rig.controller->IsWand());
    EXPECT_FALSE(rig.kit->IsHolstered());
    // One second is twice the delay, so a routine that was still running would have shown the wand
    // by now.
    StepSeconds(1);
    EXPECT_FALSE(rig.wand->gameObject()->activeSelf()) << "the first press's wand routine was stopped";

    Tap(KeyCode::F);
    // This time nothing interrupts the wait, and 0.6 s takes it past the 0.5 s delay.
    StepSeconds(0.6f);
    EXPECT_TRUE(rig.wand->gameObject()->activeSelf());
}

TEST_F(PlayerControllerTest, TheWandControllerGetsTheWandAndShowWeaponPutsItAway) {
    // The wand controller must exist before the player is built, because the player hands its wand
    // over during setup.
    MagicWandController* wands = AddWandController();
    Rig rig = Build([](Rig& r) { r.controller->_isStartWithWand = true; });
    EXPECT_EQ(wands->Wand(), rig.wand);
    Step();
    ASSERT_TRUE(rig.wand->gameObject()->activeSelf());

    rig.controller->ShowWeapon();
    EXPECT_FALSE(rig.wand->gameObject()->activeSelf());
    EXPECT_FALSE(rig.kit->IsHolstered());
}

TEST_F(PlayerControllerTest, DeathReplacesTheCharacterWithABodyPushedNeverDownward) {
    Rig rig = Build([](Rig& r) { r.controller->_ragdollHitForce = 4; });
    Ref<RagdollController> previous;
    // Eight deaths in a row check the push on several bodies and also that each new body replaces
    // the one before it.
    for (int death = 0; death < 8; ++death) {
        SCOPED_TRACE(death);
        // The body is read before a step runs. Physics has then not yet changed its velocity,
        // which still has the exact length of 4 set by the hit force.
        rig.health->Kill();
        RagdollController* body = rig.controller->Ragdoll();
        ASSERT_TRUE(body);
        EXPECT_FALSE(rig.character->activeSelf());
        EXPECT_EQ(body->transform()->parent(), rig.player->transform());
        ExpectNear(body->transform()->localPosition(), {0, 0.25f, 0});
        Rigidbody* bone = body->Rigs().at(0).get();
        EXPECT_FALSE(bone->isKinematic()) << "the body is a ragdoll";
        EXPECT_GE(bone->velocity().y, 0);
        EXPECT_NEAR(bone->velocity().magnitude(), 4, 1e-3f);
        // Destruction takes effect at the end of the frame, so the earlier body is checked after
        // this step. On the first death there is no earlier body.
        Step();
        if (death > 0) {
            EXPECT_FALSE(previous) << "the previous body is gone";
        }
        previous = body;
        rig.health->Reset();  // alive again without a revive, so the next death replaces the body
    }
}

// The name of the expected body carries the suffix that instantiating adds. An empty name means
// that this mode leaves no body.
struct BodyCase {
    const char* name;
    int mode;  // -1: no mode manager
    const char* body;
};

class DeathBodyTest : public PlayerControllerTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(DeathBodyTest, FollowsTheLastVersusChoiceAndTheReviveStillWorks) {
    const BodyCase& c = GetParam();
    if (c.mode >= 0)
        GameObject::Create("Modes")->AddComponent<GameModeManager>()->SetGameMode(GameMode(c.mode));
    testsupport::AddContent(
        "templates/AgentBody.template.json",
        R"({"name": "AgentBody", "components": [{"type": "RagdollController", "_rootBone": {"ref": "b"}}],
                                "children": [{"id": "b", "name": "Bone", "components": [{"type": "Rigidbody"}]}]})");
    // The agent body is set in addition to the rig's own human one, so every row has both to
    // choose from and the mode alone decides.
    Rig rig = Build([](Rig& r) {
        r.controller->_agentRagdollPrefab =
            testsupport::Template("templates/AgentBody.template.json")->GetComponent<RagdollController>();
    });
    Die(rig);
    RagdollController* body = rig.controller->Ragdoll();
    // A missing body counts as an empty name, so one comparison serves the rows with and without a
    // body. The character is hidden either way.
    EXPECT_EQ(body ? body->gameObject()->name() : "", c.body);
    EXPECT_FALSE(rig.character->activeSelf());

    // In the modes without a body there is nothing to remove, and the revive still has to bring
    // the character back and leave Ragdoll() null.
    rig.controller->RevivePlayer();
    Step();
    EXPECT_TRUE(rig.character->activeSelf());
    EXPECT_FALSE(rig.health->IsDeath());
    EXPECT_EQ(rig.controller->Ragdoll(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeathBodyTest,
                         ::testing::Values(BodyCase{"NoModeManager", -1, "HumanBody(Clone)"},
                                           BodyCase{"Human", 0, "HumanBody(Clone)"},
                                           BodyCase{"Nextbot", 1, ""},
                                           BodyCase{"Agents", 2, "AgentBody(Clone)"},
                                           BodyCase{"Toilets", 3, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerControllerTest, ReviveBringsThePlayerBackAtItsStartFullAndBrieflyInvulnerable) {
    Rig rig = Build();
    // The player is moved away from its start and dies there, so finding it at (0, 1, 0)
    // afterwards proves that the revive uses the start position and not the place of death.
    rig.controller->SetPosition({5, 1, 5});
    Step(2);
    ExpectNear(rig.player->transform()->position(), {5, 1, 5});
    Die(rig);
    Ref<RagdollController> body = rig.controller->Ragdoll();

    rig.controller->RevivePlayer();
    ExpectNear(rig.player->transform()->position(), {0, 1, 0});
    ExpectNear(rig.character->transform()->position(), {0, 1, 0});
    EXPECT_TRUE(rig.character->activeSelf());
    EXPECT_FLOAT_EQ(rig.health->Hp(), 100);
    EXPECT_EQ(rig.follow->_target.get(), rig.character->transform());
    EXPECT_TRUE(rig.combatTarget->IsInvulnerable());
    Step();
    EXPECT_FALSE(body);

    // With the single step before it this is still under 3 s, and the next 0.3 s goes past it, so
    // the protection ends at about three seconds.
    StepSeconds(2.8f);
    EXPECT_TRUE(rig.combatTarget->IsInvulnerable());
    StepSeconds(0.3f);
    EXPECT_FALSE(rig.combatTarget->IsInvulnerable());
}

// The second revive comes at 1 s and does not extend the protection. At 1 + 2.2 = 3.2 s the first
// timer has run out, though only 2.2 s have passed since the second. The player never died here,
// so a revive also works on a living one.
TEST_F(PlayerControllerTest, ASecondReviveWithinTheInvulnerabilityEndsWithTheFirstTimer) {
    Rig rig = Build();
    rig.controller->RevivePlayer();
    StepSeconds(1);
    rig.controller->RevivePlayer();
    StepSeconds(2.2f);
    EXPECT_FALSE(rig.combatTarget->IsInvulnerable());
}

// With the ordinary start the revive leaves the requested placement undefined. The test passes
// through both settings, with a fresh world for each, since a request kept from one would spoil
// the other.
TEST_F(PlayerControllerTest, ReviveAsksForTheReviveAdOnlyWithTheUnarmedStart) {
    for (bool unarmed : {false, true}) {
        SCOPED_TRACE(unarmed);
        Reset();
        AddWeaponController({1}, 0);
        WeaponController::SetUnarmedStartFeature(unarmed);
        AdsManager* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
        Rig rig = Build();
        rig.controller->RevivePlayer();
        EXPECT_EQ(ads->requestedInterstitialPlacement(),
                  unarmed ? AdPlacement::Revive : AdPlacement::Undefined);
    }
}

// The character no longer hangs under the player object, so switching the player off would not
// reach it. Hide and Show have to switch both, and Show leaves the character off when the player
// is dead.
TEST_F(PlayerControllerTest, HideTakesTheDetachedCharacterAlongAndShowBringsItBack) {
    Rig rig = Build();
    rig.controller->Hide();
    EXPECT_FALSE(rig.player->activeSelf());
    EXPECT_FALSE(rig.character->activeSelf());
    rig.controller->Show();
    EXPECT_TRUE(rig.player->activeSelf());
    EXPECT_TRUE(rig.character->activeSelf());

    Die(rig);
    rig.controller->Hide();
    rig.controller->Show();
    EXPECT_FALSE(rig.character->activeSelf()) << "a dead player's character stays down";
}

// No frame runs between the call and the checks, so the move and the state of the capsule are
// already final when SetPosition returns.
TEST_F(PlayerControllerTest, SetPositionTeleportsTheCharacterAndKeepsItsCapsuleOn) {
    Rig rig = Build();
    rig.controller->SetPosition({3, 1, -2});
    ExpectNear(rig.character->transform()->position(), {3, 1, -2});
    EXPECT_TRUE(rig.capsule->enabled());
}

// The locator leaves its parent and takes the Instance slot inside AddComponent, as the checks
// right after it show. A later one leaves Instance alone and is gone after the next step.
TEST(PlayerControllerLocator, TheFirstStaysAcrossScenesAndLaterOnesRemoveThemselves) {
    GameObject* parent = GameObject::Create("Services");
    GameObject* firstObject = GameObject::Create("Locator");
    firstObject->transform()->SetParent(parent->transform(), false);
    auto* first = firstObject->AddComponent<PlayerControllerLocator>();
    EXPECT_EQ(firstObject->transform()->parent(), nullptr);
    EXPECT_EQ(PlayerControllerLocator::Instance.get(), first);

    Ref<PlayerControllerLocator> second = GameObject::Create("Copy")->AddComponent<PlayerControllerLocator>();
    Engine::Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerControllerLocator::Instance.get(), first);

    int updates = 0;
    // Setting null must not announce an update, since listeners would then go looking for a player
    // that is not there.
    first->OnUpdated.Subscribe([&] { ++updates; });
    first->SetPlayerController(nullptr);
    EXPECT_EQ(updates, 0) << "a missing controller is ignored";

    // Destroying the locator empties Instance, so the next one created can take its place.
    DestroyImmediate(firstObject);
    EXPECT_FALSE(PlayerControllerLocator::Instance);
}

}  // namespace
