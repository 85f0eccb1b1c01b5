// The arms' animation events reach the player character, and the animator state behaviours cycle the
// weapon's bolt and play the state's sounds through the kit's audio service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/player/kit/AudioManagerService.h"
#include "game/player/kit/CharacterAnimationEventHandler.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/PlaySoundBehaviour.h"
#include "game/player/kit/ServiceLocator.h"
#include "tests/game/player/kit4/Kit4Fixture.h"

namespace kit4test {
namespace {

// One action clip passing every event the arms' animations carry, 0.05 s apart.
constexpr const char* kEventsController = R"({"name": "Arms Events",
  "layers": [{"name": "Base", "states": [{"name": "Idle"},
    {"name": "Actions", "clip": {"name": "Actions", "length": 1, "events": [
      {"time": 0.05, "function": "OnEjectCasing"},
      {"time": 0.10, "function": "OnAmmunitionFill", "int": 30},
      {"time": 0.15, "function": "OnSetActiveKnife", "int": 1},
      {"time": 0.20, "function": "OnGrenade"},
      {"time": 0.25, "function": "OnSetActiveMagazine", "int": 0},
      {"time": 0.30, "function": "OnSetActiveMagazine", "int": 1},
      {"time": 0.35, "function": "OnAnimationEndedBolt"},
      {"time": 0.40, "function": "OnAnimationEndedReload"},
      {"time": 0.45, "function": "OnAnimationEndedGrenadeThrow"},
      {"time": 0.50, "function": "OnAnimationEndedMelee"},
      {"time": 0.55, "function": "OnAnimationEndedInspect"},
      {"time": 0.60, "function": "OnAnimationEndedHolster"},
      {"time": 0.65, "function": "OnSlideBack", "int": 1}]}}]}]})";

// Listed in the order of the clip's event times, so a change to the clip's events needs the same
// change here. The two SetActiveMagazine entries differ only in their argument, which shows that
// the event's int is passed through.
const std::vector<std::string> kForwarded = {"EjectCasing",
                                             "FillAmmunition(30)",
                                             "SetActiveKnife(1)",
                                             "Grenade",
                                             "SetActiveMagazine(0)",
                                             "SetActiveMagazine(1)",
                                             "AnimationEndedBolt",
                                             "AnimationEndedReload",
                                             "AnimationEndedGrenadeThrow",
                                             "AnimationEndedMelee",
                                             "AnimationEndedInspect",
                                             "AnimationEndedHolster",
                                             "SetSlideBack(1)"};

// Builds one state per sound type, named "Sound " plus the type, so tests can reach each state by
// name. Each piece starts with a comma: the text is no valid JSON by itself and has to follow an
// existing state in the list.
std::string SoundStates() {
    const char* types[] = {"GrenadeThrow", "Melee",       "Holster",    "Unholster",
                           "Reload",       "ReloadEmpty", "ReloadOpen", "ReloadInsert",
                           "ReloadClose",  "Fire",        "FireEmpty",  "BoltAction"};
    std::string states;
    for (const char* type : types)
        states +=
            std::string(R"(, {"name": "Sound )") + type +
            R"(", "behaviours": [{"type": "Vellorin.Skelvane.PlaySoundCharacterBehaviour", "soundType": ")" +
            type +
            R"(", "delay": 0.2, "audioSettings": {"volume": 0.5, "spatialBlend": 1, "automaticCleanup": false}}]})";
    return states;
}

// The arms' states with behaviours attached; "Idle" first and plain.
std::string BehavioursController() {
    // The order of the states matters, since "Fixed Sound" is looked up by its index 2 when its
    // clip is set. New states belong after it, where the generated ones are appended.
    return R"({"name": "Arms Behaviours", "layers": [{"name": "Base", "states": [{"name": "Idle"},
        {"name": "Bolt", "behaviours": ["Vellorin.Skelvane.BoltBehaviour"]},
        {"name": "Fixed Sound", "behaviours": [{"type": "Vellorin.Skelvane.PlaySoundBehaviour",
                                                "settings": {"volume": 0.25, "spatialBlend": 0.5}}]})" +
           SoundStates() + "]}]}";
}

// The states have no clips; only the name "Bolt Action" counts, because that is the state the bolt
// behaviour plays on the weapon.
constexpr const char* kWeaponController = R"({"name": "Weapon",
    "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Bolt Action"}]}]})";

// Hands ownership to the caller. Animators are given only the raw pointer, so the result must be
// kept for as long as they are stepped.
std::unique_ptr<engine::RuntimeAnimatorController> LoadController(const std::string& json, const char* path) {
    std::string error;
    auto controller = engine::RuntimeAnimatorController::Load(json, path, error);
    // EXPECT is used because GoogleTest's ASSERT macros work only in functions returning void.
    // After a failed load the caller gets null, with the parser's message in the test output.
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Adds arms with an animator to the kit's player. Tests load a controller from JSON, attach it
// with MakeArms, step once, enter a state by name and then look at what the fake character, weapon
// or audio service recorded.
class AnimationEventsTest : public Kit4Test {
  protected:
    // The arms below the player, animated by `controller`, with the event relay.
    engine::Animator* MakeArms(engine::RuntimeAnimatorController* controller, bool withRelay) {
        engine::GameObject* arms = engine::GameObject::Create("Arms");
        arms->transform()->SetParent(player->transform(), false);
        engine::Animator* animator = arms->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // The relay looks for the character when it is created, so the player must be active by
        // then. Tests of the state behaviours leave it out, as those work without it.
        if (withRelay) arms->AddComponent<sk::CharacterAnimationEventHandler>();
        return animator;
    }
    // Plays `state` and steps until it has been entered.
    static void Enter(engine::Animator* animator, const std::string& state) {
        // Play only asks for the state, from its beginning on layer 0; the step carries out the
        // change and runs the behaviours' entry.
        animator->Play(state, 0, 0.0f);
        Step();
    }
    // Measures game time, not steps. With a time scale of 0 the end is never reached, and the
    // limit of 1000 steps is what ends the loop.
    static void StepSeconds(float seconds) {
        const double end = engine::Time::time() + seconds;
        for (int i = 0; i < 1000 && engine::Time::time() < end; ++i)
            Step();
    }
};

TEST_F(AnimationEventsTest, EveryArmsEventReachesTheCharacterInOrder) {
    auto controller = LoadController(kEventsController, "test/events.controller.json");
    engine::Animator* arms = MakeArms(controller.get(), true);
    Step();
    Enter(arms, "Actions");
    // The last event is at 0.65 s, so one second passes them all.
    StepSeconds(1.0f);

    // Comparing the whole list catches a missing, repeated or reordered call, and a wrong argument
    // too.
    EXPECT_EQ(character->calls, kForwarded);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnimationEventsTest, EventsWithoutACharacterAreDropped) {
    auto controller = LoadController(kEventsController, "test/events.controller.json");

    // No active character when the relay is created: it never looks again.
    player->SetActive(false);
    // Built by hand because MakeArms would put the arms below the player, which is inactive at
    // this point.
    engine::GameObject* arms = engine::GameObject::Create("Arms");
    engine::Animator* animator = arms->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    arms->AddComponent<sk::CharacterAnimationEventHandler>();
    // The character is back before any event fires, so the empty call list shows that the relay
    // does not search a second time.
    player->SetActive(true);
    Step();
    Enter(animator, "Actions");
    StepSeconds(1.0f);
    EXPECT_TRUE(character->calls.empty());

    // A character destroyed after the relay found it.
    engine::Animator* relayed = MakeArms(controller.get(), true);
    // The relay gets its character before the next line destroys it; the other order would only
    // repeat the first case.
    Step();
    engine::DestroyImmediate(character);
    Enter(relayed, "Actions");
    StepSeconds(1.0f);
    // The character is gone, so its call list can no longer be read. The log is what remains to
    // check, and it covers both cases.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnimationEventsTest, BoltStateCyclesTheEquippedWeaponsBolt) {
    auto arms = LoadController(BehavioursController(), "test/behaviours.controller.json");
    auto weaponController = LoadController(kWeaponController, "test/weapon.controller.json");
    auto* weaponAnimator = weapon->gameObject()->AddComponent<engine::Animator>();
    weaponAnimator->SetRuntimeAnimatorController(weaponController.get());
    engine::Animator* animator = MakeArms(arms.get(), false);
    Step();

    Enter(animator, "Bolt");
    // Entering "Bolt" makes the behaviour ask the weapon's animator for its state, and the weapon
    // needs a further step to show it.
    Step();
    EXPECT_TRUE(weaponAnimator->GetCurrentAnimatorStateInfo(0).IsName("Bolt Action"));

    // Nothing equipped: nothing to cycle, and nothing goes wrong.
    weaponAnimator->Play("Idle", 0, 0.0f);
    // The weapon object and its animator still exist, only the inventory no longer names it. The
    // bolt would therefore visibly move if the behaviour found the weapon some other way.
    inventory->equipped = nullptr;
    // Leaving "Bolt" first makes the next Enter a real entry into the state, which is what
    // triggers the behaviour.
    Enter(animator, "Idle");
    Enter(animator, "Bolt");
    Step();
    EXPECT_TRUE(weaponAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnimationEventsTest, FixedSoundStatePlaysItsClipWithItsSettings) {
    auto arms = LoadController(BehavioursController(), "test/behaviours.controller.json");
    engine::AudioClipAsset* clip = Clip("bolt");
    // The JSON carries no clip, so it is written into the behaviour itself: layer 0, state 2
    // ("Fixed Sound"), behaviour 0. This is done before the animator is given the controller, so
    // that it starts with the clip in place.
    const_cast<sk::PlaySoundBehaviour*>(
        dynamic_cast<const sk::PlaySoundBehaviour*>(arms->BehaviourPrototype(0, 2, 0)))
        ->clip = clip;
    engine::Animator* animator = MakeArms(arms.get(), false);
    Step();

    Enter(animator, "Fixed Sound");

    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(audio->plays.size(), 1u);
    EXPECT_EQ(audio->plays[0].clip, clip);
    EXPECT_FLOAT_EQ(audio->plays[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(audio->plays[0].spatialBlend, 0.5f);
    // This state has no delay setting and its play is recorded with -1, unlike the 0.2 of the
    // character sound states.
    EXPECT_FLOAT_EQ(audio->plays[0].delay, -1.0f);
}

TEST_F(AnimationEventsTest, CharacterSoundStatesPlayTheMatchingClip) {
    // Lists of a single clip leave no choice open, so the expected clip is certain.
    character->grenadeClips = {Clip("grenade")};
    character->meleeClips = {Clip("melee")};
    auto arms = LoadController(BehavioursController(), "test/behaviours.controller.json");
    engine::Animator* animator = MakeArms(arms.get(), false);
    Step();

    struct Row {
        const char* state;
        engine::AudioClipAsset* clip;
    };
    // Only the grenade and melee sounds come from the character; the other ten come from the
    // equipped weapon.
    const Row rows[] = {
        {"Sound GrenadeThrow", character->grenadeClips[0].get()},
        {"Sound Melee", character->meleeClips[0].get()},
        {"Sound Holster", weapon->clips[FakeWeapon::HolsterClip].get()},
        {"Sound Unholster", weapon->clips[FakeWeapon::UnholsterClip].get()},
        {"Sound Reload", weapon->clips[FakeWeapon::ReloadClip].get()},
        {"Sound ReloadEmpty", weapon->clips[FakeWeapon::ReloadEmptyClip].get()},
        {"Sound ReloadOpen", weapon->clips[FakeWeapon::ReloadOpenClip].get()},
        {"Sound ReloadInsert", weapon->clips[FakeWeapon::ReloadInsertClip].get()},
        {"Sound ReloadClose", weapon->clips[FakeWeapon::ReloadCloseClip].get()},
        {"Sound Fire", weapon->clips[FakeWeapon::FireClip].get()},
        {"Sound FireEmpty", weapon->clips[FakeWeapon::FireEmptyClip].get()},
        {"Sound BoltAction", weapon->clips[FakeWeapon::BoltActionClip].get()},
    };
    for (const Row& row : rows) {
        // Each row must see only its own sound, so what earlier rows recorded is dropped.
        audio->plays.clear();
        Enter(animator, row.state);
        ASSERT_EQ(audio->plays.size(), 1u) << row.state;
        EXPECT_EQ(audio->plays[0].clip, row.clip) << row.state;
        // The play is recorded in the step that enters the state, although the delay is 0.2 s: the
        // behaviour passes the delay on to the audio service instead of waiting itself.
        EXPECT_FLOAT_EQ(audio->plays[0].delay, 0.2f) << row.state;
        EXPECT_FLOAT_EQ(audio->plays[0].volume, 0.5f) << row.state;
        EXPECT_FLOAT_EQ(audio->plays[0].spatialBlend, 1.0f) << row.state;
        // Goes back to the plain state, so that the next row enters its state from one without
        // behaviours.
        Enter(animator, "Idle");
    }
}

TEST_F(AnimationEventsTest, CharacterSoundStatesStaySilentWithoutAWeaponOrClips) {
    auto arms = LoadController(BehavioursController(), "test/behaviours.controller.json");
    engine::Animator* animator = MakeArms(arms.get(), false);
    Step();

    // No clips in the character's list: a missing clip, which plays nothing.
    Enter(animator, "Sound Melee");
    // The service is still called, with a null clip, so an empty list shows up as one recorded
    // play and not as none.
    ASSERT_EQ(audio->plays.size(), 1u);
    EXPECT_EQ(audio->plays[0].clip, nullptr);

    // No weapon: not even the character's own clips play.
    character->grenadeClips = {Clip("grenade")};
    // The weapon is looked up before the sound type is considered, so removing it silences the
    // grenade sound too, even though its clip belongs to the character.
    inventory->equipped = nullptr;
    audio->plays.clear();
    Enter(animator, "Idle");
    Enter(animator, "Sound GrenadeThrow");
    Enter(animator, "Idle");
    Enter(animator, "Sound Reload");
    // One check covers both states, as nothing cleared the list between them.
    EXPECT_TRUE(audio->plays.empty());
}

TEST_F(AnimationEventsTest, DelayedCharacterSoundWaitsInGameTime) {
    // The real audio service, which makes an object per sound.
    sk::ServiceLocator::Initialize();
    // The locator has just been started afresh, so the game mode service has to be registered
    // again next to the real audio service.
    sk::ServiceLocator::Current().Register<sk::IGameModeService>(std::make_unique<sk::GameModeService>());
    auto* service = engine::GameObject::Create("Sound Manager")->AddComponent<sk::AudioManagerService>();
    sk::ServiceLocator::Current().Register<sk::IAudioManagerService>(service);
    auto arms = LoadController(BehavioursController(), "test/behaviours.controller.json");
    engine::Animator* animator = MakeArms(arms.get(), false);
    Step();

    // The service names its object after the clip, here "reload", so whether the object exists
    // tells whether the delay is over.
    const char* sound = "Audio Source -> reload";
    Enter(animator, "Sound Reload");
    // The scale is set only after the state was entered, so the delay is already pending when time
    // stops.
    engine::Time::SetTimeScale(0);
    // Time stands still, so this runs all 1000 steps; a delay counted in frames or real time would
    // have a chance to end here.
    StepSeconds(0.5f);
    EXPECT_EQ(engine::GameObject::Find(sound), nullptr) << "paused: still waiting";

    engine::Time::SetTimeScale(1);
    const double resumed = engine::Time::time();
    // The limit of one second of game time ends the loop if the sound never comes, and the
    // assertion below then reports it.
    while (!engine::GameObject::Find(sound) && engine::Time::time() < resumed + 1.0)
        Step();
    ASSERT_NE(engine::GameObject::Find(sound), nullptr);
    // The full 0.2 s must still pass after resuming. The tolerance of 0.04 covers whole-frame
    // steps and any time counted before the pause.
    EXPECT_NEAR(engine::Time::time() - resumed, 0.2, 0.04);
}

}  // namespace
}  // namespace kit4test
