// OnCollision* and OnTrigger* reaching the components of both objects, once per enter and exit, for
// every way a pair can start and stop touching.
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/physics/ComponentScene.h"

namespace physicstest {
namespace {

using namespace engine;

// Drives real bodies, triggers and a character controller into and out of contact and compares the
// callbacks that probe components recorded on both sides. A test builds its objects, puts probes
// on them and runs frames; the probes count enters and exits and keep what the last callback told
// them, which the test then reads. Probes have to be in place before the frame that first reports
// a contact, or its enter goes uncounted. Later tests cover destroyed visitors, throwing handlers,
// child colliders and ignored pairs.
class PhysicsCallbacks : public ComponentScene {};

struct Counts {
    int enter, exit;
};

// The flag picks which pair of counters is compared, so callbacks of the other kind pass unnoticed
// here. The ASSERT leaves only this helper when the probe is null; the calling test carries on.
void ExpectCounts(const Probe* p, bool trigger, Counts expected, const std::string& what) {
    ASSERT_NE(p, nullptr) << what;
    EXPECT_EQ(trigger ? p->triggerEnter : p->collisionEnter, expected.enter) << what;
    EXPECT_EQ(trigger ? p->triggerExit : p->collisionExit, expected.exit) << what;
}

TEST_F(PhysicsCallbacks, BallOnFloorEntersOnceStaysAndExitsOnceWhenLifted) {
    BoxCollider* floor = Floor();
    Rigidbody* ball = Ball("Ball", {0, 2, 0});
    Probe* onBall = ProbeOn(ball);
    Probe* onFloor = ProbeOn(floor);
    Frames(60);
    ExpectCounts(onBall, false, {1, 0}, "ball after landing");
    ExpectCounts(onFloor, false, {1, 0}, "floor after landing");
    EXPECT_GT(onBall->collisionStay, 10);
    EXPECT_EQ(onBall->lastOther.get(), floor);
    // The floor has no Rigidbody, so the ball is told of a collider but of no body, while the
    // floor is told of both.
    EXPECT_EQ(onBall->lastRigidbody.get(), nullptr);
    EXPECT_EQ(onFloor->lastRigidbody.get(), ball);
    EXPECT_EQ(onFloor->lastGameObject.get(), ball->gameObject());
    // Normals point out of the other side, towards the receiver.
    EXPECT_GT(onBall->lastNormal.y, 0.9f);
    EXPECT_LT(onFloor->lastNormal.y, -0.9f);

    // The jump ends the contact without the ball being pushed off. Three frames are enough to
    // report the exit but far too few to fall back from 5 m, which would add a second enter.
    ball->transform()->SetPosition({0, 5, 0});
    Frames(3);
    ExpectCounts(onBall, false, {1, 1}, "ball after lifting");
    ExpectCounts(onFloor, false, {1, 1}, "floor after lifting");
}

TEST_F(PhysicsCallbacks, ImpactReportsRelativeVelocityAndImpulse) {
    Floor();
    // The ball rests with its centre at 0.5, so it starts 0.1 m above contact and at 5 m/s gets
    // there within about 0.02 s. Gravity alone would take longer and give a much weaker impact.
    Rigidbody* ball = Ball("Ball", {0, 0.6f, 0});
    ball->SetVelocity({0, -5, 0});
    Probe* onBall = ProbeOn(ball);
    Frames(2);
    ASSERT_EQ(onBall->collisionEnter, 1);
    // The floor, seen from the ball, comes up at it at about 5 m/s; the floor pushed the ball up.
    EXPECT_GT(onBall->lastRelativeVelocity.y, 4.0f);
    EXPECT_GT(onBall->lastImpulse.y, 0.0f);
}

// Each case builds a pair that starts touching, then ends it some way; both sides count their callbacks.
struct EndCase {
    const char* name;
    // Selects trigger or collision counters for both sides, before and after the end.
    bool trigger;
    // Makes the two sides (returning their colliders) and moves them into contact.
    std::function<std::pair<Component*, Component*>()> build;
    // Ends the contact.
    std::function<void(Component* a, Component* b)> end;
    Counts a, b;  // counts after the end
};

// For each case the pair is built, given probes, run until the enter is reported, then ended and
// run again. The probes come after build, so build must not run a frame once the two sides
// overlap, or the enter would go by uncounted.
TEST_F(PhysicsCallbacks, EveryWayOfStartingAndEndingAPairIsReportedOnce) {
    // The zone reaches 1 m from its centre each way: placed at (0, 1, 0) it covers x from -1 to 1
    // and y from 0 to 2.
    auto trigger = [](Vector3 at) {
        BoxCollider* zone = Box("Zone", at, {2, 2, 2});
        zone->SetIsTrigger(true);
        return zone;
    };
    const EndCase cases[] = {
        {"kinematic body moved by its transform through a trigger",
         true,
         [&] {
             BoxCollider* zone = trigger({0, 1, 0});
             Rigidbody* mover = Crate("Mover", {-5, 1, 0});
             mover->SetIsKinematic(true);
             // These frames run with the mover still far outside the zone, so the overlap comes
             // from the transform change that follows and not from where the body was created.
             Frames(2);
             mover->transform()->SetPosition({0, 1, 0});
             return std::pair<Component*, Component*>{zone, mover};
         },
         [](Component*, Component* b) {
             b->transform()->SetPosition({5, 1, 0});
         },
         {1, 1},
         {1, 1}},
        {"character controller walking through a trigger",
         true,
         [&] {
             BoxCollider* zone = trigger({0, 1, 0});
             Floor();
             auto* cc = Object("Player", {-4, 0.1f, 0})->AddComponent<CharacterController>();
             Frames(1);
             // 40 moves of 0.1 bring the controller from x = -4 to 0, the middle of the zone. The
             // small downward part keeps it on the floor as it walks.
             for (int i = 0; i < 40; ++i)
                 cc->Move({0.1f, -0.03f, 0});
             return std::pair<Component*, Component*>{zone, cc};
         },
         [](Component*, Component* b) {
             // 60 moves of 0.1 carry it on from x = 0 to 6, well past the zone's edge at x = 1.
             for (int i = 0; i < 60; ++i)
                 static_cast<CharacterController*>(b)->Move({0.1f, -0.03f, 0});
         },
         {1, 1},
         {1, 1}},
        {"other object destroyed: only the survivor hears the exit",
         true,
         [&] {
             BoxCollider* zone = trigger({0, 1, 0});
             Rigidbody* ball = Ball("Ball", {0, 1, 0});
             // Without gravity the ball hangs in the zone, so destroying it is the only thing that
             // ends the overlap.
             ball->SetUseGravity(false);
             return std::pair<Component*, Component*>{zone, ball};
         },
         [](Component*, Component* b) { Destroy(b->gameObject()); },
         {1, 1},
         {1, 0}},
        {"collider disabled: both sides hear the exit",
         true,
         [&] {
             BoxCollider* zone = trigger({0, 1, 0});
             Rigidbody* ball = Ball("Ball", {0, 1, 0});
             ball->SetUseGravity(false);
             return std::pair<Component*, Component*>{zone, ball};
         },
         [](Component* a, Component*) { static_cast<Collider*>(a)->SetEnabled(false); },
         {1, 1},
         {1, 1}},
        {"solid collider destroyed under a resting body",
         false,
         [&] {
             // The ground's top is at -0.5 + 0.5 = 0, and the crate's centre at 0.5 puts its
             // underside there, so the two touch from the start.
             BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
             Rigidbody* crate = Crate("Crate", {0, 0.5f, 0});
             return std::pair<Component*, Component*>{ground, crate};
         },
         [](Component* a, Component*) { Destroy(a->gameObject()); },
         {1, 0},
         {1, 1}},
        {"body switched to trigger falls out of the contact",
         false,
         [&] {
             // Once the crate's collider is a trigger the solid contact is over for both sides.
             // Any trigger callbacks that follow are not compared, as this case reads the
             // collision counters.
             BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
             Rigidbody* crate = Crate("Crate", {0, 0.5f, 0});
             return std::pair<Component*, Component*>{ground, crate};
         },
         [](Component*, Component* b) { b->GetComponent<BoxCollider>()->SetIsTrigger(true); },
         {1, 1},
         {1, 1}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto [a, b] = c.build();
        // Held through Ref because ending a case may destroy the probe's object; the Ref then
        // tests false, where a plain pointer would dangle.
        const Ref<Probe> pa(ProbeOn(a));
        const Ref<Probe> pb(ProbeOn(b));
        Frames(5);
        ExpectCounts(pa.get(), c.trigger, {1, 0}, "a after entering");
        ExpectCounts(pb.get(), c.trigger, {1, 0}, "b after entering");
        c.end(a, b);
        Frames(5);
        // A side whose object was destroyed has nobody left to count.
        if (pa) ExpectCounts(pa.get(), c.trigger, c.a, "a after the end");
        if (pb) ExpectCounts(pb.get(), c.trigger, c.b, "b after the end");
        // Clears the case's objects so that they cannot touch those of the next one, which reuse
        // the same places. The frame time is set after the reset so that the next case runs at the
        // same step.
        ResetEngineForTests();
        Time::SetFixedRealDelta(kStep);
    }
}

TEST_F(PhysicsCallbacks, DestroyedVisitorLeavesANullOther) {
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    Probe* onZone = ProbeOn(zone);
    Rigidbody* ball = Ball("Ball", {0, 1, 0});
    ball->SetUseGravity(false);
    Frames(2);
    ASSERT_EQ(onZone->triggerEnter, 1);
    // Checked while the ball is alive, so that the null seen at the exit can be put down to its
    // destruction.
    EXPECT_EQ(onZone->lastOther.get(), ball->GetComponent<SphereCollider>());
    Destroy(ball->gameObject());
    Frames(2);
    EXPECT_EQ(onZone->triggerExit, 1);
    EXPECT_TRUE(onZone->lastOtherWasNull);
}

// One overlap is heard by the child that has the collider and by the parent that has the
// Rigidbody. The zone still hears a single enter, and its other is the child's collider, not the
// body.
TEST_F(PhysicsCallbacks, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    GameObject* root = Object("Body", {-5, 1, 0});
    Rigidbody* body = root->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    BoxCollider* part = Box("Part", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, root->transform());
    Probe* onRoot = root->AddComponent<Probe>();
    Probe* onPart = ProbeOn(part);
    Probe* onZone = ProbeOn(zone);
    Frames(1);
    root->transform()->SetPosition({0, 1, 0});
    Frames(2);
    EXPECT_EQ(onRoot->triggerEnter, 1);
    EXPECT_EQ(onPart->triggerEnter, 1);
    EXPECT_EQ(onZone->triggerEnter, 1);
    EXPECT_EQ(onRoot->lastOther.get(), zone);
    EXPECT_EQ(onZone->lastOther.get(), part);
}

TEST_F(PhysicsCallbacks, ThrowingHandlerIsLoggedAndTheOthersStillHear) {
    LogCapture logs;
    BoxCollider* floor = Floor();
    // Added ahead of the counting probe, so that the exception is thrown before that probe has
    // been called.
    floor->gameObject()->AddComponent<ThrowingProbe>();
    Probe* after = ProbeOn(floor);
    Ball("Ball", {0, 0.5f, 0});
    Frames(3);
    EXPECT_EQ(after->collisionEnter, 1);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "OnCollisionEnter"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Floor"));
}

// The visitor dies in the middle of delivering its own enter. The second probe must still get that
// enter, with a null other in place of a pointer to a destroyed collider.
TEST_F(PhysicsCallbacks, HandlerDestroyingTheVisitorAtOnceLeavesLaterReceiversANullOther) {
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    zone->gameObject()->AddComponent<DestroyingProbe>();
    Probe* after = ProbeOn(zone);
    Rigidbody* ball = Ball("Ball", {0, 1, 0});
    ball->SetUseGravity(false);
    // The ball pointer is dead after the frames below, so its destruction is checked through a
    // Ref.
    const Ref<Rigidbody> ref(ball);
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(after->triggerEnter, 1);
    EXPECT_TRUE(after->lastOtherWasNull);
}

TEST_F(PhysicsCallbacks, IgnoredPairsAndLayersDoNotTouch) {
    BoxCollider* floor = Floor();
    Rigidbody* ignored = Ball("Ignored", {0, 1, 0});
    Physics::IgnoreCollision(ignored->GetComponent<Collider>(), floor);
    // Asked with the two colliders swapped, since ignoring a pair has to hold in either order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floor, ignored->GetComponent<Collider>()));

    // The three balls are 5 m apart, so they cannot disturb each other and each meets only the
    // floor.
    Rigidbody* onLayer = Ball("OnLayer", {5, 1, 0});
    onLayer->gameObject()->SetLayer(8);
    Physics::IgnoreLayerCollision(0, 8);

    Rigidbody* normal = Ball("Normal", {-5, 1, 0});
    Frames(60);
    EXPECT_LT(ignored->position().y, -1.0f);
    EXPECT_LT(onLayer->position().y, -1.0f);
    // The control: it shows that the floor does hold a ball, so the other two fell through because
    // they were ignored.
    EXPECT_NEAR(normal->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsCallbacks, IgnoredPairSurvivesRebuildingACollider) {
    BoxCollider* floor = Floor();
    Rigidbody* ball = Ball("Ball", {0, 1, 0});
    auto* sphere = ball->GetComponent<SphereCollider>();
    Physics::IgnoreCollision(sphere, floor);
    // Turning the collider off and on must not lose the ignored pair. If it did, the ball would
    // come to rest at about 0.5 instead of falling below -1.
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
    Frames(60);
    EXPECT_LT(ball->position().y, -1.0f);
}

}  // namespace
}  // namespace physicstest
