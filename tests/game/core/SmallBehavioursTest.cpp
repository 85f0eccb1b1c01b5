// Small reusable behaviours: activator, spawn point, follower, blinker and the simple transform helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/core/BlinkAnimation.h"
#include "game/core/CopyTransform.h"
#include "game/core/FixedOrbitCamera.h"
#include "game/core/FrameCounter.h"
#include "game/core/JustRotate.h"
#include "game/core/MySpawnPoint.h"
#include "game/core/QuarnelLogoRotate.h"
#include "game/core/SimpleActivator.h"
#include "game/core/SimpleFollowTarget.h"

using namespace engine;

namespace {

// Frames are 1/60 s of game time in tests.
constexpr float kFrame = 1.0f / 60.0f;

// Compares each axis on its own with an absolute tolerance of 1e-4. The checks are non-fatal, so
// one call can report several wrong axes.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(SmallBehaviours, ActivatorHidesAfterItsDelayCountedFromTheLastShow) {
    GameObject* go = GameObject::Create("Popup");
    auto* activator = go->AddComponent<SimpleActivator>();
    // The extra half frame keeps the deadline away from a frame boundary, where float rounding
    // could move it by one frame. A delay of 10.5 frames is still pending after 10 steps and over
    // after 11.
    activator->_hideDelay = 10 * kFrame + kFrame / 2;
    go->SetActive(false);
    int hides = 0;
    activator->Show([&] { ++hides; });
    EXPECT_TRUE(go->activeSelf());
    Engine::Steps(6);
    // By the check below, 6 + 10 = 16 frames have passed since the first show, well past 10.5. The
    // object is still active only if this call restarted the delay.
    activator->Show();  // restarts the delay; the callback stays
    Engine::Steps(10);
    EXPECT_TRUE(go->activeSelf()) << "a full delay from the second show";
    EXPECT_EQ(hides, 0);
    Engine::Step();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(hides, 1);
    Engine::Steps(20);
    EXPECT_EQ(hides, 1) << "the callback runs once per hide";
    activator->Show();
    Engine::Steps(11);
    EXPECT_EQ(hides, 2) << "the stored callback runs on later hides";
}

// Occupy sets the state directly, while OnBecomeAvailable only starts the wait that ends in the
// callback given to Init.
TEST(SmallBehaviours, SpawnPointIsFreeOnlyAfterItsDelayAndAlreadyFreeInItsCallback) {
    auto* point = GameObject::Create("Point")->AddComponent<MySpawnPoint>();
    std::vector<bool> occupiedInCallback;
    point->Init(
        [&](MySpawnPoint* p) {
            occupiedInCallback.push_back(p->IsOccupied());
            p->Occupy(true);  // the spawner fills it again at once
        },
        0.5f);
    point->Occupy(true);
    point->OnBecomeAvailable();
    // The delay of 0.5 s is 30 frames. 29 steps stay short of it and 31 are past it, so the test
    // doesn't depend on how rounding treats frame 30.
    Engine::Steps(29);
    EXPECT_TRUE(point->IsOccupied());
    EXPECT_TRUE(occupiedInCallback.empty());
    Engine::Steps(2);
    // One entry means the callback ran once, and its value false means the point was already free
    // inside it. The order matters: freeing the point after the callback would wipe out the
    // refill.
    EXPECT_EQ(occupiedInCallback, std::vector<bool>{false});
    EXPECT_TRUE(point->IsOccupied()) << "refilled from the callback";
    EXPECT_EQ(point->Trns(), point->transform());
}

// One follower setup and the position it must reach once the leader has moved to (5, 0, 0). With
// target false, SetTarget is not called at all.
struct FollowRow {
    const char* name;
    UpdateType phase;
    bool rotation;
    bool target;
    bool stopAfterFirstFrame;
    Vector3 expected;
};

TEST(SmallBehaviours, FollowerCopiesItsTargetInItsPhase) {
    // The offset (0, 1, 0) turns (5, 0, 0) into (5, 1, 0). It lies along the leader's own turning
    // axis, so these rows give the same result whether or not an offset is rotated with its
    // target.
    const FollowRow rows[] = {
        {"every frame, with the offset", UpdateType::EveryFrame, true, true, false, {5, 1, 0}},
        {"after every frame", UpdateType::AfterFrame, false, true, false, {5, 1, 0}},
        {"every physics step", UpdateType::PhysicsStep, false, true, false, {5, 1, 0}},
        {"no target: stays where it is", UpdateType::EveryFrame, false, false, false, {-1, -1, -1}},
        {"Stop freezes it at its last position", UpdateType::EveryFrame, false, true, true, {2, 1, 0}},
    };
    for (const FollowRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        GameObject* leader = GameObject::Create("Leader");
        leader->transform()->SetPosition({2, 0, 0});
        leader->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        GameObject* follower = GameObject::Create("Follower");
        follower->transform()->SetPosition({-1, -1, -1});
        auto* follow = follower->AddComponent<SimpleFollowTarget>();
        follow->_updateType = row.phase;
        follow->_rotation = row.rotation;
        if (row.target) follow->SetTarget(leader->transform(), {0, 1, 0});
        Engine::Steps(3);  // several frames, so at least one physics step
        // Stop comes while the leader is still at (2, 0, 0), so the follower must keep (2, 1, 0)
        // when the leader moves on.
        if (row.stopAfterFirstFrame) follow->Stop();
        leader->transform()->SetPosition({5, 0, 0});
        Engine::Steps(3);
        ExpectNear(follower->transform()->position(), row.expected);
        float angle = Quaternion::Angle(follower->transform()->rotation(), leader->transform()->rotation());
        // The leader is turned 90 degrees about y, far above the 0.1 degree limit, so a follower
        // that kept its starting rotation can't pass as one that copied it.
        EXPECT_EQ(angle < 0.1f, row.rotation) << "rotation copied only when asked";
    }
}

TEST(SmallBehaviours, BlinkShowsThenHidesForeverAndRestartsVisible) {
    GameObject* lights = GameObject::Create("Blinker");
    auto* blink = lights->AddComponent<BlinkAnimation>();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    blink->_targetObjects = {a, b};
    blink->_showDuration = 4 * kFrame + kFrame / 2;
    blink->_blinkPeriod = 2 * kFrame + kFrame / 2;
    // Both targets start hidden, so finding them active right after Play, before any step, shows
    // that Play itself turned them on.
    a->SetActive(false);
    b->SetActive(false);

    std::string seen;
    // Appends one character per frame, read after the step: 1 for both shown, 0 for both hidden,
    // and ? when the two targets disagree, which no expected string contains.
    auto record = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step();
            seen += a->activeSelf() ? (b->activeSelf() ? "1" : "?") : (b->activeSelf() ? "?" : "0");
        }
    };
    blink->Play();
    EXPECT_TRUE(a->activeSelf() && b->activeSelf()) << "shown at once";
    record(14);
    // Shown for 4.5 frames of time and hidden for 2.5: each wait ends in the first frame past it. The
    // first phase began between frames, so it covers one recorded frame less.
    EXPECT_EQ(seen, "11110001111100");

    // Play in the hidden phase starts again from the shown phase.
    seen.clear();
    record(5);
    blink->Play();
    record(5);
    // Skips the five frames recorded before the second Play. The other five match the opening of
    // the first run: four shown frames, then a hidden one.
    EXPECT_EQ(seen.substr(5), "11110");

    blink->Stop();
    EXPECT_FALSE(a->activeSelf() || b->activeSelf());
    seen.clear();
    // A full cycle takes about 8 frames (5 shown and 3 hidden), so ten frames of zeros can't be
    // just one long hidden phase.
    record(10);
    EXPECT_EQ(seen, "0000000000") << "stopped";
}

TEST(SmallBehaviours, TransformHelpers) {
    GameObject* source = GameObject::Create("Source");
    source->transform()->SetPosition({1, 2, 3});
    source->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    source->transform()->SetLocalScale({2, 2, 2});
    GameObject* copier = GameObject::Create("Copier");
    copier->AddComponent<CopyTransform>()->copy = source->transform();

    GameObject* logo = GameObject::Create("Logo");
    logo->AddComponent<QuarnelLogoRotate>();
    GameObject* spinner = GameObject::Create("Spinner");
    auto* spin = spinner->AddComponent<JustRotate>();
    spin->speed = 60;

    GameObject* rig = GameObject::Create("Rig");
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetParent(rig->transform());
    cam->transform()->SetPosition({0, 0, -5});
    cam->AddComponent<FixedOrbitCamera>();

    // This step and the nine below make ten frames, which the two rotation checks rely on: 10 x 1
    // degree for the logo and 60 x 10/60 = 10 degrees for the spinner.
    Engine::Step();  // first frames: the orbit camera takes its own position as its target
    rig->transform()->SetPosition(
        {4, 3, -4});  // the camera moves to (4, 3, -9); its target stays at (0, 0, -5)
    Engine::Steps(9);

    ExpectNear(copier->transform()->position(), {1, 2, 3});
    EXPECT_LT(Quaternion::Angle(copier->transform()->rotation(), source->transform()->rotation()), 0.01f);
    ExpectNear(copier->transform()->localScale(), {2, 2, 2});
    EXPECT_NEAR(logo->transform()->eulerAngles().y, 10, 1e-3f) << "one degree per frame";
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 10, 1e-3f) << "60 degrees per second for 1/6 s";
    // From (4, 3, -9) to the target (0, 0, -5) the direction is (-4, -3, 4). The expected vector
    // has y = 0, so the camera turns towards its target but ignores the height difference.
    ExpectNear(cam->transform()->forward(), Vector3{-4, 0, 4}.normalized());

    // Standing on its target point it turns to the default orientation.
    rig->transform()->SetPosition({0, 7, 0});
    Engine::Step();
    EXPECT_LT(Quaternion::Angle(cam->transform()->rotation(), Quaternion::identity()), 0.01f);
}

TEST(SmallBehaviours, FrameCounterPublishesEachRealSecondsCount) {
    auto* counter = GameObject::Create("Fps")->AddComponent<FrameCounter>();
    Time::SetTimeScale(0);  // counts real time, whatever the game time does
    Engine::Steps(59);
    EXPECT_EQ(counter->LastCount(), 0) << "no whole second yet";
    Engine::Steps(2);
    // The range allows a frame either way, since rounding decides which frame completes the
    // second.
    EXPECT_GE(counter->LastCount(), 59);
    EXPECT_LE(counter->LastCount(), 61);
    // The time scale is global, so it is set back for tests that run later. The checks above are
    // non-fatal, so this line is reached even when they fail.
    Time::SetTimeScale(1);
}
