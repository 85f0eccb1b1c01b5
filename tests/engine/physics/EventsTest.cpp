// Contact and trigger events: each pair enters once, stays while touching and exits once, whatever
// makes it touch (gravity, kinematic moves, teleports, character controllers) or part (separation,
// disabling, removal, switching between solid and trigger).
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

class Events : public PhysicsTestScene {};

TEST_F(Events, FallingBoxEntersOnceStaysAndExitsOnceWhenLifted) {
    const BodyId floor = Floor();
    const BodyId box = Dynamic({0, 1, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
    const ColliderId c = FirstCollider(box);

    // The box falls 0.5 m in about 16 steps, so the rest of the 60 are spent resting and must
    // yield stays without a second enter.
    const EventCount landing = StepAndCount(60, c, false);
    EXPECT_EQ(landing.enter, 1);
    EXPECT_EQ(landing.exit, 0);
    EXPECT_GT(landing.stay, 0);

    world.SetBodyPose(box, {{0, 5, 0}, {}});
    // The fall speed is cleared with the teleport. In five steps the box then drops only a few
    // centimetres from its 4.5 m of clearance, so it cannot land again and add an enter.
    world.SetVelocity(box, {});
    const EventCount lifted = StepAndCount(5, c, false);
    EXPECT_EQ(lifted.enter, 0);
    EXPECT_EQ(lifted.exit, 1);
    (void)floor;
}

TEST_F(Events, ContactEventCarriesPointsNormalAndImpulse) {
    const BodyId floor = Floor();
    const BodyId box = Dynamic({0, 1, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), 2.0f);
    world.SetVelocity(box, {0, -5, 0});
    bool seen = false;
    // Stops after the first step that reports an enter. At 5 m/s the 0.5 m gap closes in about
    // five steps, so 30 are ample.
    for (int i = 0; i < 30 && !seen; ++i) {
        world.Step(kStep);
        for (const PhysicsEvent& e : world.Events()) {
            if (e.type != PhysicsEventType::CollisionEnter) continue;
            seen = true;
            // Which of the two bodies is a is not fixed, so the checks below read the event from
            // either side and flip signs to match.
            const bool boxIsA = e.bodyA == box;
            EXPECT_EQ(boxIsA ? e.bodyB : e.bodyA, floor);
            // Without a contact point the loop below would check nothing and pass.
            ASSERT_GT(e.contactCount, 0u);
            for (const ContactPoint& p : world.Contacts(e)) {
                // Normals point from b to a: up when the box is a.
                EXPECT_NEAR(p.normal.y, boxIsA ? 1.0f : -1.0f, 1e-3f);
                EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
            }
            // The floor stopped a 2 kg box falling at about 5 m/s: an impulse of about 10 N s.
            EXPECT_GT(std::fabs(e.impulse.y), 5.0f);
            // Falling at about 5 m/s onto the floor: a's velocity relative to b points down for the box.
            EXPECT_LT(boxIsA ? e.relativeVelocity.y : -e.relativeVelocity.y, -3.0f);
        }
    }
    EXPECT_TRUE(seen);
}

struct TriggerCase {
    const char* name;
    // Makes something touch the trigger volume centred at (0, 0, 0) (1 m cube) over the steps.
    int kind;
};

TEST_F(Events, TriggerEntersAndExitsOnceForEveryKindOfVisitor) {
    enum {
        kFallingBody,
        kKinematicMove,
        kTeleport,
        kController,
        kStaticTriggerKinematicBody,
        kPlacedKinematicTrigger
    };
    const TriggerCase cases[] = {
        {"dynamic body falling through", kFallingBody},
        {"kinematic body moved through", kKinematicMove},
        {"body teleported in and out", kTeleport},
        {"character controller walking through", kController},
        {"kinematic trigger over a static collider", kStaticTriggerKinematicBody},
        {"kinematic trigger placed step by step over a static collider", kPlacedKinematicTrigger},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld& w = world;
        // Built anew for each case. Two of the cases replace it with a moving trigger and make the
        // static body the visitor.
        BodyId trigger = Static({0, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), {}, true);
        ColliderId triggerCollider = FirstCollider(trigger);
        EventCount n;
        // Adds the events of each call to the totals of the case. It captures by reference, so a
        // case that replaces the trigger has to update triggerCollider before its first count.
        auto count = [&](int steps) {
            const EventCount e = StepAndCount(steps, triggerCollider, true);
            n.enter += e.enter;
            n.stay += e.stay;
            n.exit += e.exit;
        };
        BodyId visitor;
        ControllerId controller;
        switch (c.kind) {
            case kFallingBody:
                visitor = Dynamic({0, 2, 0}, ColliderShape::Sphere(0.2f));
                // The ball is in contact from y = 0.7 to -0.7, roughly between 0.5 and 0.75 s, so
                // 1.6 s cover both ends.
                count(80);
                break;
            case kKinematicMove:
                visitor = Kinematic({-3, 0, 0}, ColliderShape::Sphere(0.2f));
                // Goes from x = -3 to 3 in steps of 0.1. Contact lasts while |x| is below 0.7, so
                // the ball cannot skip the trigger. Each target needs a step of its own.
                for (int i = 1; i <= 60; ++i) {
                    w.MovePosition(visitor, {-3.0f + 0.1f * i, 0, 0});
                    count(1);
                }
                break;
            case kTeleport:
                // Gravity is off so that the body stays where it is put; otherwise it could leave
                // the trigger by falling.
                visitor = Dynamic({5, 0, 0}, ColliderShape::Sphere(0.2f), 1.0f, false);
                // The visitor starts outside for two steps, so the enter comes from the teleport
                // and not from its creation.
                count(2);
                w.SetBodyPose(visitor, {{0, 0, 0}, {}});
                count(3);
                w.SetBodyPose(visitor, {{5, 0, 0}, {}});
                count(3);
                break;
            case kController: {
                CharacterControllerDesc d;
                // The capsule's centre is 1 m above its position, so y = -1 brings it level with
                // the trigger. There is no floor, and the moves therefore have no downward part.
                d.position = {-3, -1, 0};
                controller = w.CreateController(d);
                for (int i = 0; i < 60; ++i) {
                    w.Move(controller, {0.1f, 0, 0}, kStep);
                    count(1);
                }
                break;
            }
            case kStaticTriggerKinematicBody: {
                // Here the trigger moves and the visitor is static.
                w.DestroyBody(trigger);
                visitor = Static({0, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
                trigger = Kinematic({-3, 0, 0}, ColliderShape::Sphere(0.2f), true);
                // The counter has to follow the new trigger, as the handle of the destroyed one
                // would match nothing.
                triggerCollider = FirstCollider(trigger);
                for (int i = 1; i <= 60; ++i) {
                    w.MovePosition(trigger, {-3.0f + 0.1f * i, 0, 0});
                    count(1);
                }
                break;
            }
            case kPlacedKinematicTrigger: {
                // As a transform-driven kinematic body is moved: its pose is set before every step.
                w.DestroyBody(trigger);
                visitor = Static({0, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
                trigger = Kinematic({-3, 0, 0}, ColliderShape::Sphere(0.2f), true);
                triggerCollider = FirstCollider(trigger);
                for (int i = 1; i <= 60; ++i) {
                    // Setting the pose gives the body no velocity, unlike a move target, yet the
                    // pair must still be found. It must also survive the 13 or so overlapping
                    // poses as one contact, without an exit and a new enter at each placement.
                    w.SetBodyPose(trigger, {{-3.0f + 0.1f * i, 0, 0}, {}});
                    count(1);
                }
                break;
            }
        }
        EXPECT_EQ(n.enter, 1);
        EXPECT_EQ(n.exit, 1);
        // Handles that a case did not use are still empty: the controller case has no visitor and
        // the others have no controller.
        if (controller) w.DestroyController(controller);
        if (visitor) w.DestroyBody(visitor);
        w.DestroyBody(trigger);
        // Lets the world step once without these bodies before the next case reuses the same spot.
        Run(1);
    }
}

TEST_F(Events, StaticBodiesNeverPairWithEachOther) {
    const BodyId trigger = Static({0, 0, 0}, ColliderShape::Box({1, 1, 1}), {}, true);
    // Placed right inside the trigger, so an overlap exists from the start and the missing event
    // is due to both bodies being static.
    Static({0, 0, 0}, ColliderShape::Sphere(0.5f));
    const EventCount n = StepAndCount(3, FirstCollider(trigger), true);
    EXPECT_EQ(n.enter, 0);
}

TEST_F(Events, DisablingOrRemovingAColliderEndsItsPairs) {
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removed" : "disabled");
        const BodyId trigger = Static({0, 0, 0}, ColliderShape::Box({1, 1, 1}), {}, true);
        // Without gravity the ball stays inside the trigger, so an exit can come just from the
        // disabling or removal.
        const BodyId body = Dynamic({0, 0, 0}, ColliderShape::Sphere(0.2f), 1.0f, false);
        const ColliderId inside = FirstCollider(body);
        EXPECT_EQ(StepAndCount(2, inside, true).enter, 1);

        if (remove)
            world.RemoveCollider(inside);
        else
            world.SetColliderEnabled(inside, false);
        // The events of this one step are read directly, to check which collider and body the exit
        // names.
        world.Step(kStep);
        int exits = 0;
        for (const PhysicsEvent& e : world.Events()) {
            // In these trigger events the visitor is side b. The exit must still name it, and its
            // body, after the collider has been removed.
            if (e.type == PhysicsEventType::TriggerExit && e.colliderB == inside) {
                ++exits;
                EXPECT_EQ(e.bodyB, body);
            }
        }
        EXPECT_EQ(exits, 1);
        // The pair ended above, so later steps must not report the exit again.
        EXPECT_EQ(StepAndCount(3, inside, true).exit, 0);
        if (!remove) {
            // The ball has not moved, so enabling it again starts a new pair. A removed collider
            // cannot come back, hence the condition.
            world.SetColliderEnabled(inside, true);
            EXPECT_EQ(StepAndCount(2, inside, true).enter, 1);
        }
        world.DestroyBody(body);
        world.DestroyBody(trigger);
        Run(1);
    }
}

TEST_F(Events, SwitchingTriggerAtRunTimeSwapsCollisionForTriggerEvents) {
    Floor();
    const BodyId box = Dynamic({0, 0.5f, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
    const ColliderId c = FirstCollider(box);
    // Sets up the solid contact that the switch is to end.
    Run(20);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 0.5f, 0.05f);

    world.SetColliderTrigger(c, true);
    // Both events must come out of this single step: the solid pair ends and the trigger pair
    // begins. The sums below count each matching event as 1.
    world.Step(kStep);
    int collisionExit = 0, triggerEnter = 0;
    for (const PhysicsEvent& e : world.Events()) {
        collisionExit += e.type == PhysicsEventType::CollisionExit;
        triggerEnter += e.type == PhysicsEventType::TriggerEnter;
    }
    EXPECT_EQ(collisionExit, 1);
    EXPECT_EQ(triggerEnter, 1);
    // A trigger has no contact response: the box falls through the floor.
    Run(30);
    // 30 steps are 0.6 s, a fall of about 1.8 m, which takes the box well below its old resting
    // height of 0.5.
    EXPECT_LT(world.GetBodyPose(box).position.y, -0.5f);

    world.SetColliderTrigger(c, false);
    // The box is put back above the floor, and its fall speed of about 6 m/s is cleared so that it
    // lands normally.
    world.SetBodyPose(box, {{0, 2, 0}, {}});
    world.SetVelocity(box, {});
    Run(60);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 0.5f, 0.05f);
}

TEST_F(Events, KinematicSwitchAtRunTime) {
    Floor();
    const BodyId box = Dynamic({0, 3, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
    world.SetKinematic(box, true);
    // While kinematic the box ignores gravity, so it must hang at 3 m.
    Run(30);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 3.0f, 1e-4f);
    EXPECT_TRUE(world.IsKinematic(box));

    world.SetKinematic(box, false);
    // The remaining 2.5 m take about 0.7 s, and 90 steps leave another second to settle before the
    // box is pushed.
    Run(90);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 0.5f, 0.05f);

    // A kinematic body moved into a resting dynamic one pushes it.
    const BodyId pusher = Kinematic({-3, 0.5f, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
    // The pusher ends at x = -3 + 2.5 = -0.5 with its front face at 0. The box has a half size of
    // 0.5, so its centre must have been moved from 0 to about 0.5.
    for (int i = 1; i <= 50; ++i) {
        world.MovePosition(pusher, {-3.0f + 0.05f * i, 0.5f, 0});
        world.Step(kStep);
    }
    // The contact must not hold back the kinematic body: it reaches its target exactly.
    EXPECT_NEAR(world.GetBodyPose(pusher).position.x, -0.5f, 1e-3f);
    EXPECT_GT(world.GetBodyPose(box).position.x, 0.4f);
}

TEST_F(Events, IgnoredLayersAndPairsDoNotCollide) {
    // Any layer other than the default one would do.
    const int kDebris = 9;
    for (bool byLayer : {true, false}) {
        SCOPED_TRACE(byLayer ? "layer matrix" : "collider pair");
        PhysicsWorld& w = world;
        const BodyId floor = Floor();
        const BodyId box = Dynamic({0, 1, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}));
        if (byLayer) {
            w.SetColliderLayer(FirstCollider(box), kDebris);
            w.IgnoreLayerCollision(kDefaultLayer, kDebris);
            // Asked with the layers in the other order, because the setting has to hold both ways.
            // The pair case below does the same.
            EXPECT_TRUE(w.GetIgnoreLayerCollision(kDebris, kDefaultLayer));
        } else {
            w.IgnoreCollision(FirstCollider(box), FirstCollider(floor));
            EXPECT_TRUE(w.GetIgnoreCollision(FirstCollider(floor), FirstCollider(box)));
        }
        const EventCount n = StepAndCount(60, FirstCollider(box), false);
        // An ignored pair must be silent as well as without response: no enter, and the box falls
        // through.
        EXPECT_EQ(n.enter, 0);
        EXPECT_LT(w.GetBodyPose(box).position.y, -1.0f);

        // Collisions come back once allowed again.
        if (byLayer)
            w.IgnoreLayerCollision(kDefaultLayer, kDebris, false);
        else
            w.IgnoreCollision(FirstCollider(box), FirstCollider(floor), false);
        w.SetBodyPose(box, {{0, 1, 0}, {}});
        // After 1.2 s the box falls at over 11 m/s, so the speed is cleared before it is dropped
        // again.
        w.SetVelocity(box, {});
        Run(60);
        EXPECT_NEAR(w.GetBodyPose(box).position.y, 0.5f, 0.05f);
        w.DestroyBody(box);
        w.DestroyBody(floor);
    }
}

TEST_F(Events, ChildCollidersOfOneBodyReportThemselves) {
    Floor();
    BodyDesc d;
    d.type = BodyType::Rigid;
    d.pose.position = {0, 2, 0};
    const BodyId body = world.CreateBody(d);
    ColliderDesc left;
    left.shape = ColliderShape::Sphere(0.25f);
    left.localPose.position = {-1, 0, 0};
    left.userId = 11;
    // The copy takes over the shape, so just the place and the id differ.
    ColliderDesc right = left;
    right.localPose.position = {1, -0.5f, 0};  // lower: touches first
    right.userId = 22;
    const ColliderId l = world.AddCollider(body, left);
    const ColliderId r = world.AddCollider(body, right);
    ColliderDesc sensor;
    sensor.shape = ColliderShape::Sphere(0.3f);
    sensor.isTrigger = true;
    // The test expects no trigger event at all. The sensor must therefore also stay clear of the
    // floor as the body tips, not just of its sibling colliders.
    sensor.localPose.position = {0, 1.5f, 0};  // well above the floor, over both spheres
    world.AddCollider(body, sensor);

    std::vector<std::uint64_t> entered;
    // The right sphere's bottom starts at 1.25 m and the left one's at 1.75 m. 120 steps give time
    // for the first landing and for the body to tip onto the other sphere.
    for (int i = 0; i < 120; ++i) {
        world.Step(kStep);
        for (const PhysicsEvent& e : world.Events()) {
            if (e.type == PhysicsEventType::CollisionEnter)
                entered.push_back(e.bodyA == body ? e.colliderUserA : e.colliderUserB);
            EXPECT_FALSE(e.isTrigger()) << "a body's own colliders never pair";
        }
    }
    // Must come before front(), which is undefined on an empty vector. More than two enters are
    // allowed, since a sphere may bounce and land again.
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered.front(), 22u);
    EXPECT_NE(std::find(entered.begin(), entered.end(), 11u), entered.end());
    (void)l;
    (void)r;
}

}  // namespace
}  // namespace engine::test
