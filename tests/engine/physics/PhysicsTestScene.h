/*
 * Gives each test its own PhysicsWorld and short calls that create a body, attach one collider to
 * it and return the body's id. Nothing moves until the test steps the world, either with Run or
 * with StepAndCount, which also tallies events. Both use the same fixed step, so a number of steps
 * stands for a known time.
 */
#pragma once
// A small scene builder for physics tests: a real PhysicsWorld with helpers for the usual bodies.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

// Seconds per step, so 50 steps make one simulated second.
inline constexpr float kStep = 0.02f;

class PhysicsTestScene : public ::testing::Test {
  protected:
    PhysicsWorld world;

    // The body has to exist first, because AddCollider needs its id; the layer and trigger flag
    // belong to the collider and not to the body.
    BodyId Static(Vector3 position, ColliderShape shape, Quaternion rotation = {}, bool trigger = false,
                  int layer = kDefaultLayer) {
        BodyDesc d;
        d.type = BodyType::Static;
        d.pose = {position, rotation};
        const BodyId b = world.CreateBody(d);
        ColliderDesc c;
        c.shape = shape;
        c.isTrigger = trigger;
        c.layer = layer;
        world.AddCollider(b, c);
        return b;
    }
    // A 100 m square floor whose top is at y = 0.
    BodyId Floor() { return Static({0, -0.5f, 0}, ColliderShape::Box({50, 0.5f, 50})); }

    BodyId Dynamic(Vector3 position, ColliderShape shape, float mass = 1.0f, bool gravity = true) {
        BodyDesc d;
        d.type = BodyType::Rigid;
        d.pose.position = position;
        d.mass = mass;
        d.useGravity = gravity;
        // Keeps drag from slowing a spin the test wants to measure.
        d.angularDrag = 0.0f;
        const BodyId b = world.CreateBody(d);
        ColliderDesc c;
        c.shape = shape;
        world.AddCollider(b, c);
        return b;
    }
    BodyId Kinematic(Vector3 position, ColliderShape shape, bool trigger = false) {
        BodyDesc d;
        d.type = BodyType::Rigid;
        d.isKinematic = true;
        d.pose.position = position;
        const BodyId b = world.CreateBody(d);
        ColliderDesc c;
        c.shape = shape;
        c.isTrigger = trigger;
        world.AddCollider(b, c);
        return b;
    }
    // The body must have at least one collider, since front() on an empty list is undefined.
    ColliderId FirstCollider(BodyId b) { return world.GetBodyColliders(b).front(); }

    // Steps and counts the events of one type that name collider c (on either side).
    struct EventCount {
        int enter = 0;
        int stay = 0;
        int exit = 0;
    };
    EventCount StepAndCount(int steps, ColliderId c, bool trigger) {
        EventCount n;
        for (int i = 0; i < steps; ++i) {
            world.Step(kStep);
            // Events are read after each step and not once at the end, so that every step's events
            // are counted.
            for (const PhysicsEvent& e : world.Events()) {
                if (e.isTrigger() != trigger || (e.colliderA != c && e.colliderB != c)) continue;
                // Turns the event type into 0, 1 or 2 for enter, stay and exit. This relies on the
                // enum listing the collision types from 0 and the trigger types in the same order
                // from TriggerEnter.
                const int phase = static_cast<int>(e.type) -
                                  (trigger ? static_cast<int>(PhysicsEventType::TriggerEnter) : 0);
                (phase == 0 ? n.enter : phase == 1 ? n.stay : n.exit)++;
            }
        }
        return n;
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            world.Step(kStep);
    }
};

}  // namespace engine::test
