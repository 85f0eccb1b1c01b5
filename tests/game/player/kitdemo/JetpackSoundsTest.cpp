// The jetpack's sounds follow the kit movement's jetpack events.
#include <gtest/gtest.h>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "game/player/kit/JetpackSounds.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace {

TEST(JetpackSoundsTest, IgnitionAndRoarOnStartCutOffOnStop) {
    auto clip = engine::AudioClipAsset::Create(engine::test::MakeSine(5.0f));
    engine::GameObject* player = engine::GameObject::Create("Player");
    // The object stays inactive until the movement and all three sources are assigned, so the
    // sounds component comes to life with its references in place.
    player->SetActive(false);
    auto* movement = player->AddComponent<Vellorin::Skelvane::Movement>();
    auto* sounds = player->AddComponent<JetpackSounds>();
    // Each source gets its own object but shares the one clip, so the three can be told apart only
    // by which of them is playing.
    auto source = [&](const char* name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        s->SetClip(clip.get());
        return engine::Ref(s);
    };
    sounds->movement = engine::Ref(movement);
    sounds->startJetpackSource = source("Start");
    sounds->stopJetpackSource = source("Stop");
    sounds->flyingJetpackSource = source("Flying");
    engine::LogCapture logs;  // the bare movement reports its missing controller
    player->SetActive(true);

    // The events are raised directly and no frame is stepped, so the sounds must react within the
    // call itself.
    movement->OnStartedUsingJetpack.Invoke();
    EXPECT_TRUE(sounds->startJetpackSource->isPlaying());
    EXPECT_TRUE(sounds->flyingJetpackSource->isPlaying());
    EXPECT_FALSE(sounds->stopJetpackSource->isPlaying());
    movement->OnStoppedUsingJetpack.Invoke();
    EXPECT_FALSE(sounds->flyingJetpackSource->isPlaying());
    EXPECT_TRUE(sounds->stopJetpackSource->isPlaying());
}

TEST(JetpackSoundsTest, WithoutAMovementItSaysSo) {
    // The capture has to exist before the component is added, because the error is expected during
    // AddComponent on an active object.
    engine::LogCapture logs;
    engine::GameObject::Create("Lonely")->AddComponent<JetpackSounds>();
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "no movement"));
}

}  // namespace
