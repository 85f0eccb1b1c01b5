#pragma once
// Scenes of game objects with physics components for the component-layer tests, driven by Engine::Step.
// Every frame runs exactly one 0.02 s physics step (the fixture sets the real frame time to the fixed
// step), so a test counts steps in frames.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

inline constexpr float kStep = 0.02f;

// Counts the physics callbacks its object receives and keeps what the last ones said.
class Probe : public engine::Behaviour {
    ENGINE_CLASS(Probe, engine::Behaviour)

  public:
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    engine::Ref<engine::Collider> lastOther;  // from the last callback of any kind
    bool lastOtherWasNull = false;
    engine::Ref<engine::Rigidbody> lastRigidbody;
    engine::Ref<engine::GameObject> lastGameObject;
    engine::Vector3 lastNormal;  // first contact of the last collision enter or stay
    engine::Vector3 lastImpulse;
    engine::Vector3 lastRelativeVelocity;
    std::vector<engine::ControllerColliderHit> hits;  // pointers are only compared, never followed later

    void OnCollisionEnter(const engine::Collision& c) override {
        ++collisionEnter;
        Keep(c);
    }
    void OnCollisionStay(const engine::Collision& c) override {
        ++collisionStay;
        Keep(c);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        ++collisionExit;
        Keep(c);
    }
    void OnTriggerEnter(engine::Collider* other) override {
        ++triggerEnter;
        KeepOther(other);
    }
    void OnTriggerStay(engine::Collider* other) override {
        ++triggerStay;
        KeepOther(other);
    }
    void OnTriggerExit(engine::Collider* other) override {
        ++triggerExit;
        KeepOther(other);
    }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override { hits.push_back(hit); }

  private:
    void KeepOther(engine::Collider* other) {
        lastOther = other;
        lastOtherWasNull = other == nullptr;
    }
    void Keep(const engine::Collision& c) {
        KeepOther(c.collider);
        lastRigidbody = c.rigidbody;
        lastGameObject = c.gameObject;
        lastImpulse = c.impulse;
        lastRelativeVelocity = c.relativeVelocity;
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    }
};

// Throws from every collision enter, to show that the other receivers still hear it.
class ThrowingProbe : public Probe {
    ENGINE_CLASS(ThrowingProbe, Probe)

  public:
    void OnCollisionEnter(const engine::Collision& c) override;
};

// Destroys the visitor's object at once when it enters, before the other receivers have heard.
class DestroyingProbe : public Probe {
    ENGINE_CLASS(DestroyingProbe, Probe)

  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

class ComponentScene : public ::testing::Test {
  protected:
    void SetUp() override { engine::Time::SetFixedRealDelta(kStep); }
    void TearDown() override { engine::Time::SetFixedRealDelta(1.0 / 60.0); }

    static engine::GameObject* Object(const char* name, engine::Vector3 position,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(position);
        return go;
    }
    static engine::BoxCollider* Box(const char* name, engine::Vector3 position, engine::Vector3 size,
                                    engine::Transform* parent = nullptr) {
        auto* box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A 100 m square floor whose top is at y = 0.
    static engine::BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
    static engine::Rigidbody* Ball(const char* name, engine::Vector3 position, float radius = 0.5f,
                                   float mass = 1.0f) {
        engine::GameObject* go = Object(name, position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    static engine::Rigidbody* Crate(const char* name, engine::Vector3 position, float mass = 1.0f) {
        engine::GameObject* go = Object(name, position);
        go->AddComponent<engine::BoxCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    template <class T>
    static Probe* ProbeOn(T* component) {
        return component->gameObject()->template AddComponent<Probe>();
    }
    static void Frames(int n) { engine::Engine::Steps(n); }
};

}  // namespace physicstest
