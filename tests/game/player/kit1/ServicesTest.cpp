// The kit's service locator, the boot step that fills it, the game-mode and audio services, and the kit's
// error log.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/player/kit/AudioManagerService.h"
#include "game/player/kit/Bootstraper.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/IAudioManagerService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/ServiceLocator.h"
#include "tests/game/player/kit1/Kit1Fixture.h"
#include "tests/support/ContentHelpers.h"

namespace kit1test {

// Asks for the audio service when it is created, as kit components may.
class ServiceProbe : public engine::Behaviour {
    ENGINE_CLASS(ServiceProbe, engine::Behaviour)
  public:
    sk::IAudioManagerService* found = nullptr;

  protected:
    // Get throws instead of returning null when nothing is registered, so an object holding this
    // probe can be created without an exception only if the audio service was registered
    // beforehand.
    void Awake() override { found = sk::ServiceLocator::Current().Get<sk::IAudioManagerService>(); }
};

namespace {

using sk::ServiceLocator;

class Services : public Kit1Test {
  protected:
    // Sounds advance with the frames' real time on the device-less backend, so clips finish
    // deterministically.
    void SetUp() override {
        Kit1Test::SetUp();
        engine::AudioSettings settings;
        settings.backend = engine::AudioBackendKind::Null;
        engine::AudioEngine::Init(settings);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the audio engine is still running while the base fixture tears
        // down its part.
        Kit1Test::TearDown();
        engine::AudioEngine::Shutdown();
    }

    // A mono clip of `seconds` of silence named `name`.
    static std::unique_ptr<engine::AudioClipAsset> Clip(const std::string& name, float seconds) {
        // The clip's length is the sample count divided by the 8000 Hz rate: 0.1 s gives 800
        // samples and 0.05 s gives 400. The cast drops a fraction of a sample.
        std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000), 0);
        // The caller owns the clip. A test keeps it in a local for as long as it should be
        // playable, or resets it to see what happens when it disappears.
        return engine::AudioClipAsset::Create(
            engine::AudioClip::FromSamples(name, 1, 8000, std::move(samples)));
    }
    // Collects the objects whose audio source sits directly on them and whose name matches
    // exactly. The pointers are a snapshot, so a test asks again after stepping frames instead of
    // reusing an old list.
    static std::vector<engine::GameObject*> SoundObjects(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::AudioSource* source : engine::FindObjectsByType<engine::AudioSource>())
            if (source->gameObject()->name() == name) found.push_back(source->gameObject());
        return found;
    }
    static sk::IAudioManagerService& Audio() {
        // Get throws for a missing service, so a test that forgot the boot step stops here with an
        // exception and not on a null dereference.
        return *ServiceLocator::Current().Get<sk::IAudioManagerService>();
    }
};

TEST_F(Services, SecondRegistrationUnderOneInterfaceKeepsTheFirst) {
    ServiceLocator::Initialize();
    auto first = std::make_unique<sk::GameModeService>();
    // Taken before the move, because `first` is empty afterwards. The locator then owns the
    // object, and this pointer serves to recognise it.
    sk::GameModeService* firstPtr = first.get();
    ServiceLocator::Current().Register<sk::IGameModeService>(std::move(first));

    // Capturing starts after the first registration, so the count of one error belongs to the
    // second registration alone.
    engine::LogCapture logs;
    ServiceLocator::Current().Register<sk::IGameModeService>(std::make_unique<sk::GameModeService>());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        logs.Has(engine::LogLevel::Error,
                 "You have been warned that: Attempted to register service of type IGameModeService which "
                 "is already registered with the ServiceLocator."));
    // Comparing addresses matters here: both objects have the same type, so nothing else would
    // tell a kept service from a replaced one.
    EXPECT_EQ(ServiceLocator::Current().Get<sk::IGameModeService>(), firstPtr);
}

TEST_F(Services, AskingForAMissingServiceLogsAndEndsTheStep) {
    // Before any boot step the locator is empty, not absent.
    EXPECT_THROW(ServiceLocator::Current().Get<sk::IGameModeService>(), sk::InvalidOperationError);

    ServiceLocator::Initialize();
    engine::LogCapture logs;
    EXPECT_THROW(ServiceLocator::Current().Get<sk::IAudioManagerService>(), sk::InvalidOperationError);
    EXPECT_TRUE(
        logs.Has(engine::LogLevel::Error,
                 "You have been warned that: IAudioManagerService not registered with ServiceLocator"));

    // Initialize starts over with an empty locator.
    sk::Bootstraper::Initialize();
    // The boot step has just filled the locator, which gives this call something to discard.
    // Without it the locator would be empty already and the throw below would show nothing new.
    ServiceLocator::Initialize();
    EXPECT_THROW(ServiceLocator::Current().Get<sk::IGameModeService>(), sk::InvalidOperationError);
}

TEST_F(Services, ComponentServiceWhoseObjectIsGoneReadsAsMissing) {
    sk::Bootstraper::Initialize();
    engine::GameObject* soundManager = engine::GameObject::Find("Sound Manager");
    ASSERT_NE(soundManager, nullptr);
    // The service is a component on this object, so it dies with it while its registration stays
    // behind. Get has to notice that and treat the entry as missing, or callers would receive a
    // dangling pointer.
    engine::DestroyImmediate(soundManager);
    engine::LogCapture logs;
    EXPECT_THROW(ServiceLocator::Current().Get<sk::IAudioManagerService>(), sk::InvalidOperationError);
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "IAudioManagerService not registered with ServiceLocator"));
}

TEST_F(Services, StartupHookServesComponentsOfEveryLaterScene) {
    // Goes through the engine's hooks instead of calling the boot step directly, which also proves
    // that the boot step is hooked up. It must run before the scenes load, since the probes ask
    // for the service in Awake.
    engine::Engine::RunStartupHooks();
    testsupport::AddContent(
        "scenes/First.scene.json",
        R"({"name": "First", "objects": [{"name": "Probe", "components": [{"type": "Kit1Test.ServiceProbe"}]}]})");
    testsupport::AddContent(
        "scenes/Second.scene.json",
        R"({"name": "Second", "objects": [{"name": "Probe", "components": [{"type": "Kit1Test.ServiceProbe"}]}]})");

    // The interface pointer is cast to the concrete component to reach the object it lives on.
    auto* audio = dynamic_cast<sk::AudioManagerService*>(&Audio());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject()->name(), "Sound Manager");

    // Two loads are needed: the first shows that the service exists before a scene does, the
    // second that it outlives the replacement of one scene by another.
    for (const char* scene : {"First", "Second"}) {
        SCOPED_TRACE(scene);
        testsupport::LoadScene(scene, engine::LoadSceneMode::Single);
        auto* probe = engine::FindFirstObjectByType<ServiceProbe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->found, audio) << "the same service, created before the scene";
    }
}

TEST_F(Services, PlayerCharacterIsSearchedUntilFoundAndAgainOnceGone) {
    sk::GameModeService service;
    EXPECT_EQ(service.GetPlayerCharacter(), nullptr);
    // Asked twice on purpose: a failed search must not be remembered, or the character created
    // next would not be found.
    EXPECT_EQ(service.GetPlayerCharacter(), nullptr);

    engine::GameObject* first = engine::GameObject::Create("Player");
    auto* character = first->AddComponent<sk::Character>();
    EXPECT_EQ(service.GetPlayerCharacter(), character);

    // The cached one is kept while it lives, even when another appears.
    auto* other = engine::GameObject::Create("Other")->AddComponent<sk::Character>();
    EXPECT_EQ(service.GetPlayerCharacter(), character);

    // The cached character is destroyed with its object. The next call must see that the cache is
    // dead and search again, which leads to the other character.
    engine::DestroyImmediate(first);
    EXPECT_EQ(service.GetPlayerCharacter(), other);
}

TEST_F(Services, OneShotPlaysOnItsOwnObjectAndCleansUpWhenFinished) {
    sk::Bootstraper::Initialize();
    auto clip = Clip("Shot", 0.1f);
    // The settings are volume, spatial blend and whether the object is removed after playing, in
    // that order; the checks below read the first two back from the source.
    Audio().PlayOneShot(clip.get(), sk::AudioSettings(0.5f, 1.0f, true));

    std::vector<engine::GameObject*> objects = SoundObjects("Audio Source -> Shot");
    ASSERT_EQ(objects.size(), 1u);
    auto* source = objects[0]->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(objects[0]->transform()->position(), engine::Vector3{});
    EXPECT_EQ(objects[0]->transform()->parent(), nullptr);

    // Refs turn false once their object is destroyed, so the checks below can ask about an object
    // that may be gone, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> object = objects[0];
    engine::Ref<engine::AudioSource> playing = source;
    int frames = 0;
    // `playing` is tested before it is used because the source may vanish with its object. The cap
    // of 60 frames ends the loop if the clip never stops.
    while (playing && playing->isPlaying() && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 5) << "the 0.1 s clip played to its end";
    ASSERT_TRUE(object) << "not removed before it stopped";
    // The cleanup looks at the source once per frame, so the frame in which the clip ends still
    // leaves the object in place and the next one removes it.
    Step();
    EXPECT_FALSE(object) << "removed on the next frame's check";
}

TEST_F(Services, OneShotsWithoutCleanupStayAndMissingClipsPlayNothing) {
    sk::Bootstraper::Initialize();
    auto clip = Clip("Click", 0.05f);
    Audio().PlayOneShot(clip.get(), sk::AudioSettings(1.0f, 0.0f, false));
    // A null clip must be ignored without creating an object. The total count of sources at the
    // end proves this whatever such an object would have been called.
    Audio().PlayOneShot(nullptr, sk::AudioSettings());
    // Long enough for the 0.05 s clip to finish, so the object that remains was left there on
    // purpose and is not merely still playing.
    Step(30);
    EXPECT_EQ(SoundObjects("Audio Source -> Click").size(), 1u);
    EXPECT_EQ(engine::FindObjectsByType<engine::AudioSource>().size(), 1u);
}

TEST_F(Services, CleanupOfAnObjectAlreadyGoneEndsQuietly) {
    sk::Bootstraper::Initialize();
    auto clip = Clip("Shot", 0.5f);
    Audio().PlayOneShot(clip.get(), sk::AudioSettings());
    engine::LogCapture logs;
    // Removes the object behind the service's back while its cleanup is still waiting for the
    // sound to end. The loop runs over a copied list, so destroying objects does not disturb it.
    for (engine::GameObject* go : SoundObjects("Audio Source -> Shot"))
        engine::Destroy(go);
    Step(5);
    EXPECT_TRUE(SoundObjects("Audio Source -> Shot").empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(Services, DelayedOneShotWaitsGameTime) {
    sk::Bootstraper::Initialize();
    auto clip = Clip("Bolt", 0.5f);
    Audio().PlayOneShotDelayed(clip.get(), sk::AudioSettings(), 0.2f);

    engine::Time::SetTimeScale(0);
    // Sixty frames pass with the time scale at zero. A delay measured in real time or in frames
    // would run out here; one measured in game time does not move.
    Step(60);
    EXPECT_TRUE(SoundObjects("Audio Source -> Bolt").empty()) << "paused game time";

    engine::Time::SetTimeScale(1);
    // The paused frames used up nothing, so the whole 0.2 s is still to wait: 0.15 s is too early,
    // and 0.1 s more makes 0.25 s, just past the delay.
    StepSeconds(0.15f);
    EXPECT_TRUE(SoundObjects("Audio Source -> Bolt").empty());
    StepSeconds(0.1f);
    EXPECT_EQ(SoundObjects("Audio Source -> Bolt").size(), 1u);
}

TEST_F(Services, DelayedOneShotOfAClipGoneMeanwhilePlaysNothing) {
    sk::Bootstraper::Initialize();
    auto clip = Clip("Gone", 0.5f);
    Audio().PlayOneShotDelayed(clip.get(), sk::AudioSettings(), 0.1f);
    // Frees the clip while the request is still waiting. When the 0.1 s are over, the service must
    // recognise that the clip is gone and not play from the old pointer.
    clip.reset();
    StepSeconds(0.3f);
    EXPECT_TRUE(engine::FindObjectsByType<engine::AudioSource>().empty());
}

TEST_F(Services, KillLogsTheTextFormBehindThePrefix) {
    engine::GameObject* named = engine::GameObject::Create("Crate");
    // Held by a Ref, because kill must accept a reference whose object has been destroyed and log
    // it as it logs a plain null.
    engine::Ref<engine::GameObject> gone = engine::GameObject::Create("Gone");
    engine::DestroyImmediate(gone.get());

    engine::LogCapture logs;
    sk::Log::kill(nullptr);
    // The cast selects the text form, so a null string is covered separately from the bare nullptr
    // above.
    sk::Log::kill(static_cast<const char*>(nullptr));
    sk::Log::kill("text");
    sk::Log::kill(42);
    sk::Log::kill(named);
    sk::Log::kill(gone);
    std::vector<std::string> texts;
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        texts.push_back(line.text);
    }
    const std::string p = "You have been warned that: ";
    // Comparing the whole list checks the number of lines and their order too: a call that logged
    // nothing or logged twice would shift the rest.
    EXPECT_EQ(texts, (std::vector<std::string>{p + "Null", p + "Null", p + "text", p + "42", p + "Crate",
                                               p + "Null"}));
}

}  // namespace
}  // namespace kit1test

// Makes the component known under the type name that the scene JSON in the startup test uses.
ENGINE_REGISTER(kit1test::ServiceProbe, "Kit1Test.ServiceProbe") {}
