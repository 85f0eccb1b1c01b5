// Legacy clip playback: play by name, wrap modes, stopping, and events on the object's components.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/anim/AnimatorFixture.h"
#include "tests/engine/anim/AnimatorSceneFixture.h"

namespace engine::test {
namespace {

// One object carries both the Animation and the EventReceiver, with a child named "Body" to match
// the track path in the clips. Tests move the clips along with Engine::Step and read the child's
// position and the call log.
class LegacyAnimation : public ::testing::Test {
  protected:
    void SetUp() override {
        // "Bob": Body x 0 → 2 over one second, not looping, an event at half time.
        auto bob = MakeMoveClip("Bob", "Body", 0.0f, 2.0f, 1.0f, false);
        AnimationEvent e;
        e.time = 0.5f;
        e.functionName = "OnStep";
        e.argument = AnimationEventArgument::Int;
        e.intParameter = 7;
        bob->events = {e};
        bob_ = AnimationClipAsset::Create(bob);
        still_ = AnimationClipAsset::Create(MakeMoveClip("Still", "Body", 5.0f, 5.0f, 1.0f, false));

        GameObject* go = GameObject::Create("Target");
        body_ = GameObject::Create("Body")->transform();
        body_->SetParent(go->transform(), false);
        go->AddComponent<EventReceiver>();
        animation_ = go->AddComponent<Animation>();
        // Bob is the default clip and Still sits in the list, so tests can tell playing by name
        // from playing the default. Both are plain pointers; the fixture's unique_ptrs must keep
        // the assets alive while the component uses them.
        animation_->clip = bob_.get();
        animation_->clips = {still_.get()};
        // Four steps make a second and 0.25 is exact in binary, so the second step lands right on
        // Bob's event at 0.5.
        Time::SetFixedRealDelta(0.25);
    }
    void TearDown() override { Time::SetFixedRealDelta(1.0 / 60.0); }

    std::unique_ptr<AnimationClipAsset> bob_, still_;
    Animation* animation_ = nullptr;
    Transform* body_ = nullptr;
};

TEST_F(LegacyAnimation, WrapModesDecideWhereTheClipIsAndWhetherItPlays) {
    struct Row {
        WrapMode wrap;
        int quarters;  // frames of 0.25 s
        float x;
        bool playing;
        int events;
    };
    // Bob moves 2 units a second. Loop after 7 frames is at 1.75 s, wrapped to 0.75, so x is 1.5
    // and the event has fired at 0.5 and 1.5. PingPong after 5 frames is at 1.25 s, a quarter of
    // the way back, so x is 1.5 again with one event; after 8 frames it is back at 0, having
    // passed the event in both directions. Default behaves like Once because the clip does not
    // loop. ClampForever holds the end as Once does, but still counts as playing.
    const Row rows[] = {
        {WrapMode::Once, 2, 1.0f, true, 1},         {WrapMode::Once, 6, 2.0f, false, 1},
        {WrapMode::Default, 6, 2.0f, false, 1},     {WrapMode::Loop, 7, 1.5f, true, 2},
        {WrapMode::PingPong, 5, 1.5f, true, 1},     {WrapMode::PingPong, 8, 0.0f, true, 2},
        {WrapMode::ClampForever, 6, 2.0f, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "wrap " << int(row.wrap) << ", " << row.quarters << " frames");
        // The rows share one component, and some leave the clip playing. Stopping it and emptying
        // the log makes each row's position and event count its own.
        Calls().clear();
        animation_->Stop();
        animation_->wrapMode = row.wrap;
        ASSERT_TRUE(animation_->Play("Bob"));
        Engine::Steps(row.quarters);
        EXPECT_NEAR(body_->localPosition().x, row.x, 1e-4f);
        EXPECT_EQ(animation_->IsPlaying("Bob"), row.playing);
        EXPECT_EQ(static_cast<int>(Calls().size()), row.events);
    }
    // The log now holds just the last row's event: "r" is the receiver's default label and 7 the
    // event's int parameter.
    EXPECT_EQ(Calls().front(), "r:OnStep(7)");
}

TEST_F(LegacyAnimation, PlayByNameStopAndUnknownNames) {
    ASSERT_TRUE(animation_->Play("Still"));
    EXPECT_TRUE(animation_->isPlaying());
    EXPECT_EQ(animation_->currentClipName(), "Still");
    Engine::Step();
    // Still has 5 at both ends and Body starts at 0, so a reading of 5 proves the clip was
    // applied.
    EXPECT_NEAR(body_->localPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(animation_->IsPlaying("Bob"));
    animation_->Stop("Bob");  // not the one playing
    EXPECT_TRUE(animation_->IsPlaying("Still"));
    animation_->Stop();
    EXPECT_FALSE(animation_->isPlaying());
    Engine::Step();
    EXPECT_NEAR(body_->localPosition().x, 5.0f, 1e-4f);  // stopped: the pose stays

    LogCapture logs;
    EXPECT_FALSE(animation_->Play("Nope"));
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "no clip named 'Nope'"));
    // The default clip.
    ASSERT_TRUE(animation_->Play());
    EXPECT_EQ(animation_->currentClipName(), "Bob");
}

TEST_F(LegacyAnimation, TheDefaultClipPlaysWhenEnabled) {
    animation_->SetEnabled(false);
    // Set while the component is disabled, so that enabling it is what starts the clip.
    animation_->playAutomatically = true;
    animation_->SetEnabled(true);
    EXPECT_TRUE(animation_->IsPlaying("Bob"));
    // A single step would bring Bob to x = 0.5, so a reading of 0 below shows that the step left
    // it alone.
    animation_->SetEnabled(false);
    Engine::Step();
    EXPECT_NEAR(body_->localPosition().x, 0.0f, 1e-4f);  // disabled: not stepped
}

}  // namespace
}  // namespace engine::test
