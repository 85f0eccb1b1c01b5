// Actions: what each one does to the level when played and stopped, the stop that IgnoreStop keeps from
// happening, and the remembered state stops go back to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/ui/UIImage.h"
#include "game/core/BlinkAnimation.h"
#include "game/core/LightingSceneManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioPlayer3D.h"
#include "game/modes/missions/AdAction.h"
#include "game/modes/missions/EventsAction.h"
#include "game/modes/missions/HighlightImageAction.h"
#include "game/modes/missions/MyAction.h"
#include "game/modes/missions/PlayAudioClipAction.h"
#include "game/modes/missions/PlaySoundAction.h"
#include "game/modes/missions/RotateAction.h"
#include "game/modes/missions/SceneLightAction.h"
#include "game/modes/missions/StoryCarAlarmAction.h"
#include "game/modes/story/InteractableObject.h"
#include "game/npc/nextbot/SimpleNextbotSpawner.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/modes/missions/MissionsTestSupport.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace MyMissions;
using missionstest::MakeObject;

namespace {

// Steps the engine frame by frame until game time has moved on by at least `seconds`. The do-while
// runs one step even for 0. The end can overshoot by up to a frame, so the margins around the
// deadlines tested below must be wider than that. If game time stood still, the loop would not
// end.
void Wait(float seconds) {
    const double until = Time::time() + seconds;
    do {
        Engine::Step();
    } while (Time::time() < until);
}

// `objects` is a JSON array pasted into the scene as it is, and it must hold an object named
// "Action", since the result of Find is dereferenced unchecked. Asking for the base class MyAction
// lets one helper return whichever action type the JSON names.
MyAction* LoadAction(const std::string& objects) {
    testsupport::AddContent("project.json", R"({"layers": {"12": "Interactable"}})");
    testsupport::AddContent("scenes/Level.scene.json", R"({"name": "Level", "objects": )" + objects + "}");
    testsupport::LoadScene("Level", LoadSceneMode::Single);
    return GameObject::Find("Action")->GetComponent<MyAction>();
}

// Runs five kinds of action through both values of _disable and of IgnoreStop, 20 rounds in all.
// Each round plays, stops and plays again, reading the target after every step.
TEST(SwitchActions, PlayAppliesTheNegationOfDisableAndStopPutsItBackUnlessIgnored) {
    // Two bools tell the animator actions apart: the EnableAnimatorAction row names no parameter
    // and is judged by "active", while SetAnimatorParameterAction is told to use "open".
    const char* kController = R"({"name": "Door", "parameters": [{"name": "active", "type": "bool"},
      {"name": "open", "type": "bool"}], "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})";
    std::string error;
    // Owned out here because the animator of every round gets only the raw pointer; the controller
    // has to outlive all the loops.
    std::unique_ptr<RuntimeAnimatorController> controller =
        RuntimeAnimatorController::Load(kController, "test/door.controller.json", error);
    ASSERT_TRUE(controller) << error;

    struct Kind {
        const char* type;
        const char* fields;                      // the target fields of the action
        std::function<bool(GameObject*)> state;  // read from the target object
    };
    // The refs must match the ids in the scene text below: "target" is the game object, "door" its
    // InteractableObject and "anim" its Animator. A new row can use only these unless that scene
    // grows too.
    const Kind kinds[] = {
        {"EnableObjectAction", R"("_target": {"ref": "target"})",
         [](GameObject* t) { return t->activeSelf(); }},
        {"EnableBehaviourAction", R"("_behaviour": {"ref": "door"})",
         [](GameObject* t) { return t->GetComponent<InteractableObject>()->enabled(); }},
        {"EnableInteractableAction", R"("_target": {"ref": "door"})",
         [](GameObject* t) { return t->GetComponent<InteractableObject>()->Interactable(); }},
        {"EnableAnimatorAction", R"("_animator": {"ref": "anim"})",
         [](GameObject* t) { return t->GetComponent<Animator>()->GetBool("active"); }},
        {"SetAnimatorParameterAction", R"("_animator": {"ref": "anim"}, "_boolParamName": "open")",
         [](GameObject* t) { return t->GetComponent<Animator>()->GetBool("open"); }},
    };
    for (const Kind& kind : kinds) {
        for (bool disable : {false, true}) {
            for (bool ignoreStop : {false, true}) {
                SCOPED_TRACE(std::string(kind.type) + (disable ? " _disable" : "") +
                             (ignoreStop ? " IgnoreStop" : ""));
                // The bools are spelled out as JSON words, giving for instance "_disable": true,
                // "IgnoreStop": false.
                const std::string flags = std::string(R"("_disable": )") + (disable ? "true" : "false") +
                                          R"(, "IgnoreStop": )" + (ignoreStop ? "true" : "false");
                // The kind's type, the flags and its target fields are joined into one component.
                // The closing text ends that component, its list, the "Action" object and the
                // object array, in that order.
                MyAction* action = LoadAction(
                    R"([{"id": "target", "name": "Target", "components": [{"type": "InteractableObject", "id": "door"},
                       {"type": "Animator", "id": "anim"}]},
                      {"name": "Action", "components": [{"type": "MyMissions.)" +
                    std::string(kind.type) + R"(", )" + flags + ", " + kind.fields + "}]}]");
                ASSERT_TRUE(action);
                GameObject* target = GameObject::Find("Target");
                // The scene text gives the Animator no controller, so it is set here, before Play,
                // for the animator kinds to have their parameters.
                target->GetComponent<Animator>()->SetRuntimeAnimatorController(controller.get());
                action->Play();
                EXPECT_EQ(kind.state(target), !disable) << "after play";
                action->Stop();
                // With _disable true, play gives false and stop gives true; with IgnoreStop as
                // well, the state stays false after the stop.
                EXPECT_EQ(kind.state(target), ignoreStop ? !disable : disable) << "after stop";
                action->Play();
                EXPECT_EQ(kind.state(target), !disable) << "played again";
                // Each round loads a scene with the same object names, so the engine is reset in
                // between. `action` and `target` must not be used past this point.
                ResetEngineForTests();
            }
        }
    }
}

// The listeners append letters to one string, so a single comparison checks which events fired, in
// what order, and that none fired twice.
TEST(EventActions, InvokeTheirListsAndHonourIgnoreStop) {
    for (bool ignoreStop : {false, true}) {
        SCOPED_TRACE(ignoreStop ? "IgnoreStop" : "stops");
        MyAction* action =
            LoadAction(std::string(R"([{"name": "Action", "components": [{"type": "MyMissions.EventsAction",
            "IgnoreStop": )") +
                       (ignoreStop ? "true" : "false") + "}]}]");
        // The cast is unchecked and holds only because the scene text above names EventsAction as
        // the component type.
        auto* events = static_cast<EventsAction*>(action);
        // The listeners hold this string by reference. It is new in each round, and the engine is
        // reset before it goes out of scope.
        std::string heard;
        events->onPlayEvent.AddListener([&] { heard += "p"; });
        events->onStopEvent.AddListener([&] { heard += "s"; });
        action->Play();
        action->Stop();
        EXPECT_EQ(heard, ignoreStop ? "p" : "ps");
        ResetEngineForTests();
    }
}

TEST(HighlightImageAction, BlinksFromTheFirstRememberedColourAndStopsForGood) {
    const Color red{1, 0, 0, 1};
    auto* icon = MakeObject("Icon")->AddComponent<UIImage>();
    icon->color = red;
    auto* action = MakeObject("Highlight")->AddComponent<HighlightImageAction>();
    action->_icon = icon;
    action->Play();
    Wait(0.15f);
    EXPECT_EQ(icon->color, red) << "the blink starts after its delay";
    Wait(0.2f);
    EXPECT_GT(icon->color.g, 0.3f) << "on its way to green";
    // This play comes while the icon is already part green. If the action remembered the colour
    // afresh here, both this check and the one after Stop would find a greenish icon instead of
    // red.
    action->Play();
    EXPECT_EQ(icon->color, red) << "a second play starts from the colour of before the first";
    Wait(0.3f);
    action->Stop();
    EXPECT_EQ(icon->color, red);
    EXPECT_FALSE(action->IsBlinking());
    // One second is well past the 0.35 s in which the first play visibly turned the icon, so a
    // blink left over from either play would show by now.
    Wait(1);
    EXPECT_EQ(icon->color, red) << "no blink left running after two plays and a stop";
}

// From -30 to 60 the short way is 90 degrees, through 0; the long way round would be 270. The
// start is read back as 330, because -30 + 360 = 330.
TEST(RotateAction, TurnsTheShortWayAndBackToTheRotationOfItsPlay) {
    GameObject* door = MakeObject("Door");
    door->transform()->SetLocalEulerAngles({0, -30, 0});
    auto* action = MakeObject("Rotate")->AddComponent<RotateAction>();
    action->_target = door->transform();
    action->_localRotation = {0, 60, 0};
    action->_animTime = 0.5f;
    action->Play();
    EXPECT_NEAR(action->DefaultRotation().y, 330, 1e-3f) << "remembered in [0, 360)";
    Wait(0.25f);
    // Half of the 0.5 s has passed. An even turn would stand near -30 + 45 = 15, whereas the long
    // way would be near 195, outside the accepted range.
    const float halfway = door->transform()->localEulerAngles().y;
    EXPECT_TRUE(halfway > 0 && halfway < 60) << halfway << ": between -30 and 60, not round the back";
    // The door is somewhere between the two angles now, so returning to 330 shows that the stop
    // uses the rotation remembered at Play and not the current one. The wait of 0.6 s leaves room
    // for a return turn of the full 0.5 s.
    action->Stop();  // before the play's turn is over
    Wait(0.6f);
    EXPECT_NEAR(door->transform()->localEulerAngles().y, 330, 0.1f);
}

TEST(CarAlarm, SoundsForItsDurationOrUntilStopped) {
    // A negative value means that Stop is not called and the alarm has to end by itself; a
    // positive one is the number of seconds before Stop.
    for (float stopAfter : {-1.0f, 1.0f}) {
        SCOPED_TRACE(stopAfter < 0 ? "runs out" : "stopped after 1 s");
        GameObject* car = MakeObject("Car");
        car->AddComponent<AudioSource>();
        // Created inactive, so that finding the lights active right after Play can only come from
        // the blinker.
        GameObject* lights = MakeObject("Lights", false);
        auto* blinker = car->AddComponent<BlinkAnimation>();
        blinker->_targetObjects = {Ref<GameObject>(lights)};
        auto* action = car->AddComponent<StoryCarAlarmAction>();
        action->_alarmAudioPlayer = car->AddComponent<AudioPlayer3D>();
        action->_carLightsBlinker = blinker;
        action->_nextbotSpawner = car->AddComponent<SimpleNextbotSpawner>();
        action->Play();
        EXPECT_TRUE(action->IsAlarmActive());
        EXPECT_TRUE(lights->activeSelf()) << "the lights blink";
        if (stopAfter > 0) {
            Wait(stopAfter);
            EXPECT_TRUE(action->IsAlarmActive());
            action->Stop();
            EXPECT_FALSE(action->IsAlarmActive()) << "at once";
        } else {
            // The two waits bracket the 3 s: 2.9 s is still short of the end and 2.9 + 0.15 = 3.05
            // s is past it. Since a wait can overrun by a frame, the first must keep its distance
            // from 3.
            Wait(2.9f);
            EXPECT_TRUE(action->IsAlarmActive());
            Wait(0.15f);
            EXPECT_FALSE(action->IsAlarmActive()) << "after 3 s of game time";
        }
        EXPECT_FALSE(lights->activeSelf());
        // The lights are looked at again after a while, since a blink still running could have
        // them off at one moment and on at the next.
        Wait(0.6f);
        EXPECT_FALSE(lights->activeSelf()) << "the blink is over";
        ResetEngineForTests();
    }
}

// The ad action is handed no pointer to the AdsManager, and the light action none to the light;
// each has to reach its service by itself, so the services are created first.
TEST(ServiceActions, AskForAnAdAndMoveTheSceneLight) {
    auto* ads = MakeObject("Ads")->AddComponent<AdsManager>();
    auto* ad = MakeObject("Ad")->AddComponent<AdAction>();
    ad->_adPlacement = AdPlacement::StoryLevelStart;
    ad->Play();
    EXPECT_EQ(ads->requestedInterstitialPlacement(), AdPlacement::StoryLevelStart);

    // Kept inactive until _sceneLight is assigned, so that nothing run on activation meets the
    // manager without its light.
    GameObject* lighting = MakeObject("Lighting", false);
    auto* light = MakeObject("Sun")->AddComponent<Light>();
    lighting->AddComponent<LightingSceneManager>()->_sceneLight = light;
    lighting->SetActive(true);
    auto* dim = MakeObject("Dim")->AddComponent<SceneLightAction>();
    dim->_lightIntensity = 0.25f;
    dim->_transitionDuration = 0.5f;
    dim->Play();
    // Slightly longer than the transition of 0.5 s, so the light is compared with the final
    // intensity and not with a value on the way.
    Wait(0.6f);
    EXPECT_NEAR(light->intensity, 0.25f, 1e-4f);
}

// Sounds of a small game: the pooled sound manager with one looping-free clip of 1 s.
class SoundActions : public ::testing::Test {
  protected:
    // Builds the content in order: the tone from a directory on disk, then the JSON assets from
    // memory, and last the scene that refers to them. A failed ASSERT here makes gtest skip the
    // test body, but TearDown still runs.
    void SetUp() override {
        // The last argument 0 keeps a value that is already set in the environment. This comes
        // before AudioEngine::Init so that the setting is in place when audio starts.
        ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
        // The process id keeps test processes running side by side out of each other's
        // directories; a leftover directory of the same name is cleared first.
        root_ = std::filesystem::temp_directory_path() / ("missions-audio-" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "audio");
        std::filesystem::copy_file(std::filesystem::path(DefaultContentRoot()) / "audio" / "tone.wav",
                                   root_ / "audio" / "tone.wav");
        ContentErrors errors;
        ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors));
        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);
        testsupport::AddContent("audio/Mixer.asset.json",
                                R"({"type": "AudioMixerAsset", "groups": [{"name": "Sound"}],
          "exposedParameters": [{"name": "SoundVolume", "group": "Sound"}]})");
        testsupport::AddContent("templates/AudioPlayer.template.json",
                                R"({"name": "AudioPlayer", "active": false,
          "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "AudioPlayer"}]})");
        // One player is allowed for this sound while the pool below may hold four, so a refused
        // second play comes from the sound's limit and not from an exhausted pool.
        testsupport::AddContent("sounds/Tone.asset.json",
                                R"({"type": "AudioClipSO", "_clip": {"asset": "audio/tone.wav"},
          "_playersLimit": 1, "_group": {"mixer": {"asset": "audio/Mixer.asset.json"}, "group": "Sound"}})");
        // "First" and "Second" use the same sound asset and therefore share its limit of one
        // player. The PlaySoundAction on "Source" gets no audio source here; its test assigns one.
        testsupport::AddContent("scenes/Service.scene.json", R"({"name": "Service", "objects": [
          {"name": "PoolManager", "components": [{"type": "PoolManager"}], "children": [
            {"name": "AudioPlayerPool", "components": [{"type": "Pool", "_poolType": "AudioPlayer",
              "_maxCapacity": 4, "_template": {"template": "templates/AudioPlayer.template.json"}}]}]},
          {"name": "AudioManager", "components": [{"type": "AudioManager",
            "_audioMixer": {"asset": "audio/Mixer.asset.json"}}]},
          {"name": "First", "components": [{"type": "MyMissions.PlayAudioClipAction",
            "_audioClip": {"asset": "sounds/Tone.asset.json"}}]},
          {"name": "Second", "components": [{"type": "MyMissions.PlayAudioClipAction",
            "_audioClip": {"asset": "sounds/Tone.asset.json"}}]},
          {"name": "Source", "components": [{"type": "AudioSource", "playOnAwake": false,
            "clip": {"asset": "audio/tone.wav"}}, {"type": "MyMissions.PlaySoundAction"}]}]})");
        testsupport::LoadScene("Service", LoadSceneMode::Single);
        ASSERT_TRUE(AudioManager::Instance);
    }
    // Audio is shut down before the directory holding its clip is removed. The error_code overload
    // keeps a failed removal from throwing.
    void TearDown() override {
        AudioEngine::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // The name must be one of the scene's objects, as the result of Find is dereferenced
    // unchecked.
    static PlayAudioClipAction* Clip(const char* name) {
        return GameObject::Find(name)->GetComponent<PlayAudioClipAction>();
    }
    std::filesystem::path root_;
};

TEST_F(SoundActions, AStopEndsOnlyItsOwnPlayOfAPooledPlayer) {
    PlayAudioClipAction* first = Clip("First");
    PlayAudioClipAction* second = Clip("Second");
    first->Play();
    // Kept in a local so that the player itself can still be examined after Stop, whatever the
    // action then returns from Player().
    AudioPlayer* player = first->Player();
    ASSERT_TRUE(player);
    second->Play();
    EXPECT_EQ(second->Player(), nullptr) << "the sound's limit of one player is reached";
    second->Stop();  // tolerated without a player
    first->Stop();
    EXPECT_FALSE(player->IsPlaying());

    first->Play();
    Wait(1.1f);  // the tone is over: its player is back in the pool
    second->Play();
    // An ASSERT, because the last check means something only if both actions point to the same
    // player. It also shows that the first action still holds the player after its sound has
    // ended, so its Stop has to tell its own play from a later one.
    ASSERT_EQ(second->Player(), first->Player()) << "the pool lends the same player again";
    first->Stop();
    EXPECT_TRUE(second->Player()->IsPlaying()) << "the first action's play is over; the second's goes on";
}

TEST_F(SoundActions, AnAudioSourcePlaysUnlessPlayingAndStops) {
    GameObject* go = GameObject::Find("Source");
    auto* source = go->GetComponent<AudioSource>();
    auto* action = go->GetComponent<PlaySoundAction>();
    action->_audioSource = source;
    action->Play();
    EXPECT_TRUE(source->isPlaying());
    // Gets well into the 1 s clip without reaching its end. A restart would put the position back
    // near 0, far outside the tolerance of 0.001 around the time read here.
    Wait(0.5f);
    const float at = source->time();
    action->Play();
    EXPECT_NEAR(source->time(), at, 1e-3f) << "not restarted";
    action->Stop();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
