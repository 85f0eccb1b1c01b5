// The frame hook: sync first, then the engine steps by the real delta; the test reset empties it.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace engine {
namespace {

TEST(AudioSystem, StepsTheEngineAfterTheSyncHookAndResetsIt) {
    AudioEngine::Shutdown();
    AudioVoice* synced = nullptr;
    AudioSystem system([] { return 0.25f; },
                       [&] {
                           if (synced) synced->SetPosition({1, 2, 3});
                       });
    system.OnRender();
    EXPECT_FALSE(AudioEngine::exists());  // no one used audio: no device opened

    AudioSettings settings;
    settings.backend = AudioBackendKind::Null;
    AudioEngine::Init(settings);
    AudioVoice v;
    v.SetClip(test::MakeSine(1.0f, 0.5f, 8000));
    v.Play();
    synced = &v;
    system.OnRender();
    EXPECT_EQ(v.position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(v.time(), 0.25f, 1e-5f);

    system.OnReset();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(AudioEngine::Get().voiceCount(), 0);
    AudioEngine::Shutdown();
}

}  // namespace
}  // namespace engine
