// Ragdolls: the switch between animated and limp bodies (bones, their colliders, the animator, the
// switch event), the first-frame state, the pushes, the root reset, going limp at death, the relay of the
// switch to designer-bound lists, and the joint that changes partner with its toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/combat/HealthController.h"
#include "game/npc/ragdoll/RagdollController.h"
#include "game/npc/ragdoll/RagdollEvents.h"
#include "game/npc/ragdoll/RagdollOnDeath.h"
#include "game/npc/ragdoll/ToggleableFixedJoint.h"
#include "tests/support/ContentHelpers.h"
#include "tests/support/TestLog.h"

using namespace engine;

namespace {

// Writes its label to the shared test log when a designer-bound list calls it.
class RagdollProbe : public Behaviour {
    ENGINE_CLASS(RagdollProbe, Behaviour)
  public:
    // The label comes by value from the "arg" of a bound entry and is moved into the log, so the
    // order of entries is the order of the calls.
    void Note(std::string label) { testsupport::Log().push_back(std::move(label)); }
};

}  // namespace

// Scene text refers to this class and its handler by these two strings. The JSON in
// EventsRelayTheSwitchToBoundLists must change with them.
ENGINE_REGISTER(RagdollProbe, "RagdollTest.Probe") {
    r.Handler("Note", &RagdollProbe::Note);
}
// The log is shared by tests, so it is emptied between them. Labels left from one test would
// otherwise turn up in the joined string that another one compares.
ENGINE_ON_TEST_RESET() {
    testsupport::Log().clear();
}

namespace {

// A body: its own capsule, an optional animator, and under it a root bone "Hips" with a child bone
// "Spine" (each a rigid body with a box) and an inactive bone "Spare" that is never collected.
struct Body {
    // These raw pointers own nothing and are not cleared when the body is destroyed. A test that
    // has to see whether the object is gone keeps a Ref beside them.
    GameObject* go = nullptr;
    RagdollController* ragdoll = nullptr;
    Animator* animator = nullptr;
    CapsuleCollider* capsule = nullptr;
    std::vector<Rigidbody*> bones;
    std::vector<BoxCollider*> boneColliders;
    Rigidbody* spare = nullptr;
    BoxCollider* spareCollider = nullptr;
    // Filled only when a test subscribes. The subscribing lambdas hold the Body by reference, so
    // the struct must stay where it is for as long as the controller can raise the event.
    std::vector<bool> events;
};

// The position is set after the parent and is therefore relative to it: Hips at height 1 and Spine
// at 0.5 above Hips put the spine 1.5 m above the body's origin.
GameObject* Bone(const char* name, Transform* parent, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

// Builds the body inactive and activates it last, so the controller has its root bone and both
// flags before it wakes. The caller gets it before its first frame, with enableOnStart not yet
// applied.
Body MakeBody(bool withAnimator, bool disableColliderChanges, bool enableOnStart = false) {
    Body b;
    b.go = GameObject::Create("Body");
    b.go->SetActive(false);
    b.capsule = b.go->AddComponent<CapsuleCollider>();
    if (withAnimator) b.animator = b.go->AddComponent<Animator>();
    GameObject* hips = Bone("Hips", b.go->transform(), {0, 1, 0});
    GameObject* spine = Bone("Spine", hips->transform(), {0, 0.5f, 0});
    GameObject* spare = Bone("Spare", hips->transform(), {0.5f, 0, 0});
    // Both lists are filled in the same pass, so one index means one bone in each: 0 is Hips, 1 is
    // Spine.
    for (GameObject* bone : {hips, spine}) {
        b.bones.push_back(bone->AddComponent<Rigidbody>());
        b.boneColliders.push_back(bone->AddComponent<BoxCollider>());
    }
    b.spare = spare->AddComponent<Rigidbody>();
    // The spare starts kinematic with its collider on, so a switch that wrongly reached it would
    // show: going limp would free it, and going back to animated would turn its collider off.
    b.spare->SetIsKinematic(true);
    b.spareCollider = spare->AddComponent<BoxCollider>();
    // Inactive before the controller is even added, so the bone cannot be picked up at whatever
    // moment the bones are gathered.
    spare->SetActive(false);
    b.ragdoll = b.go->AddComponent<RagdollController>();
    b.ragdoll->_rootBone = hips->transform();
    b.ragdoll->disableColliderChanges = disableColliderChanges;
    b.ragdoll->enableOnStart = enableOnStart;
    b.go->SetActive(true);
    return b;
}

class RagdollTest : public ::testing::Test {
  protected:
    void SetUp() override { SceneManager::CreateScene("Level"); }
};

struct SwitchRow {
    const char* name;
    // One call per character, in order. A character other than E counts as a disable.
    const char* steps;  // E: EnableRagdoll, D: DisableRagdoll
    bool disableColliderChanges;
    bool withAnimator;
    bool bonesKinematic;
    bool boneCollidersOn;
    bool animatorOn;
    // The values the switch event must carry, one for each step. Repeating a state still raises
    // it, so "EE" expects two entries.
    std::vector<bool> events;
};

// No frame is stepped here, so the controller's own first-frame switch adds no event and the list
// holds just the calls made by the row's steps.
TEST_F(RagdollTest, SwitchSetsBonesCollidersAndAnimator) {
    const SwitchRow rows[] = {
        {"going limp frees the bones, turns their colliders on, stops the animator",
         "E",
         false,
         true,
         false,
         true,
         false,
         {true}},
        {"going limp twice raises twice and leaves the bones as after the first",
         "EE",
         false,
         true,
         false,
         true,
         false,
         {true, true}},
        {"animated again: kinematic bones, colliders off, animator on",
         "ED",
         false,
         true,
         true,
         false,
         true,
         {true, false}},
        {"disableColliderChanges keeps an animated body's bone colliders on",
         "D",
         true,
         true,
         true,
         true,
         true,
         {false}},
        {"a body without an animator switches only its bones", "E", false, false, false, true, false, {true}},
    };
    for (const SwitchRow& row : rows) {
        SCOPED_TRACE(row.name);
        Body b = MakeBody(row.withAnimator, row.disableColliderChanges);
        // Subscribed after the body is active but before the first step, so the whole sequence is
        // recorded.
        b.ragdoll->OnRagdollEnabled.Subscribe([&](bool on) { b.events.push_back(on); });
        for (const char* s = row.steps; *s; ++s)
            b.ragdoll->EnableRagdoll(*s == 'E');
        ASSERT_EQ(b.ragdoll->Rigs().size(), 2u) << "the inactive bone is not collected";
        for (size_t i = 0; i < b.bones.size(); ++i) {
            EXPECT_EQ(b.bones[i]->isKinematic(), row.bonesKinematic) << i;
            EXPECT_EQ(b.boneColliders[i]->enabled(), row.boneCollidersOn) << i;
        }
        // The last row has no animator, and its animatorOn value is not looked at.
        if (b.animator) {
            EXPECT_EQ(b.animator->enabled(), row.animatorOn);
        }
        EXPECT_TRUE(b.capsule->enabled()) << "the body's own collider is not a bone";
        EXPECT_TRUE(b.spare->isKinematic());
        EXPECT_TRUE(b.spareCollider->enabled());
        EXPECT_EQ(b.events, row.events);
        // The body goes before the end of the pass because its event still refers to the local
        // Body, which ends there. It also keeps one row's colliders out of the next.
        DestroyImmediate(b.go);
    }
}

TEST_F(RagdollTest, FirstFrameAppliesEnableOnStart) {
    for (bool enableOnStart : {false, true}) {
        SCOPED_TRACE(enableOnStart);
        Body b = MakeBody(true, false, enableOnStart);
        b.ragdoll->OnRagdollEnabled.Subscribe([&](bool on) { b.events.push_back(on); });
        // MakeBody has already activated the body, so this shows that activation alone does not
        // switch it. A listener added between activation and the first frame misses nothing.
        EXPECT_TRUE(b.events.empty()) << "nothing is switched before the first frame";
        Engine::Step();
        // The braces make a list of one element, not a list of that length: exactly one event is
        // expected, also when the body starts animated and the value is false.
        EXPECT_EQ(b.events, std::vector<bool>{enableOnStart});
        EXPECT_EQ(b.bones[0]->isKinematic(), !enableOnStart);
        EXPECT_EQ(b.animator->enabled(), !enableOnStart);
        DestroyImmediate(b.go);
    }
}

TEST_F(RagdollTest, PushesReachEveryBone) {
    Body b = MakeBody(false, false);
    // The bones must be limp first, since kinematic bodies do not respond to forces.
    b.ragdoll->EnableRagdoll();
    // A mass of 5 tells a velocity change from an impulse: an impulse of 3 would give this bone
    // only 3 / 5 = 0.6 m/s, far outside the tolerance.
    b.bones[1]->SetMass(5);
    b.ragdoll->AddForce(Vector3{0, 0, 3});
    for (Rigidbody* rb : b.bones) {
        EXPECT_NEAR(rb->velocity().z, 3, 1e-4f) << "an instant change of velocity, whatever the mass";
        EXPECT_GT(rb->angularVelocity().magnitude(), 0.1f) << "and of spin";
    }

    Body far = MakeBody(false, false);
    far.go->transform()->SetPosition({20, 0, 0});
    Engine::Steps(3);  // its first frame (animated) and a physics step that puts the moved body in place
    // Has to follow the first frame, which applies enableOnStart (false here) and would make the
    // bones kinematic again.
    far.ragdoll->EnableRagdoll();
    // The blast starts 3 m behind the hips, which stand at (20, 1, 0), so the push runs along +z.
    // Gravity works on y only, which is why z alone is checked.
    far.ragdoll->AddForce(Vector3{20, 1, -3}, 500);
    Engine::Steps(3);
    for (Rigidbody* rb : far.bones)
        EXPECT_GT(rb->velocity().z, 0.5f) << "pushed away from the blast, within its 10 m radius";
}

TEST_F(RagdollTest, ResetRootPositionRestoresTheRootAndLogsIt) {
    Body b = MakeBody(false, false);
    // The body is moved off the origin so that local and world positions differ: a local default
    // of (0, 2, 0) has to be logged as the world position (1, 2, 0).
    b.go->transform()->SetPosition({1, 0, 0});
    Transform* hips = b.ragdoll->RootTransform();
    hips->SetLocalPosition({4, 4, 4});
    hips->SetLocalEulerAngles({10, 20, 30});
    b.ragdoll->rootBoneDefaultLocalPosition = {0, 2, 0};
    b.ragdoll->rootBoneDefaultLocalRotation = {0, 0, 0};
    LogCapture logs;
    b.ragdoll->ResetRootPosition();
    EXPECT_LT(Vector3::Distance(hips->localPosition(), {0, 2, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(hips->localEulerAngles(), {0, 0, 0}), 1e-3f);
    EXPECT_TRUE(logs.Has(LogLevel::Info, "(1, 2, 0) | (0, 0, 0)"));

    // With the reference emptied, the second call must take the error path instead of reaching
    // through a missing transform.
    b.ragdoll->_rootBone.reset();
    b.ragdoll->ResetRootPosition();
    EXPECT_TRUE(logs.Has(LogLevel::Error, "no root bone")) << "a body without a root bone reports it";
}

// Without a frame or a switch the bone colliders are still on as built, so one found off could
// only come from the call under test.
TEST_F(RagdollTest, EnablePhysicsOnRootSwitchesOnlyTheOwnCollider) {
    Body b = MakeBody(false, false);
    b.ragdoll->EnablePhysicsOnRoot(false);
    EXPECT_FALSE(b.capsule->enabled());
    EXPECT_TRUE(b.boneColliders[0]->enabled());
    b.ragdoll->EnablePhysicsOnRoot(true);
    EXPECT_TRUE(b.capsule->enabled());
}

TEST_F(RagdollTest, DeathTurnsTheBodyLimpAndRemovesItLater) {
    Body b = MakeBody(true, false);
    // Puts the body in its animated state without running a frame. The bones are built free, so
    // the "still alive" check would fail without this call.
    b.ragdoll->DisableRagdoll();
    HealthController* health = b.go->AddComponent<HealthController>();
    health->Init(10);
    GameObject* holder = GameObject::Create("Corpse holder");
    // Kept inactive until its references are set, in the same way as the body. It is a separate
    // object, so removing the body does not remove the component that asked for it.
    holder->SetActive(false);
    auto* onDeath = holder->AddComponent<RagdollOnDeath>();
    onDeath->healthController = health;
    onDeath->ragdollController = b.ragdoll;
    onDeath->disableColliders = {Ref<Collider>(b.capsule)};
    onDeath->destroyAfterTime = 1;
    onDeath->destroyOnDeath = b.go;
    holder->SetActive(true);
    // Turns false once the object is destroyed, which the raw pointer in Body cannot show.
    Ref<GameObject> body = b.go;

    // 10 - 4 leaves 6 hit points, and the second hit takes exactly those 6, so death at precisely
    // zero is covered. The limp state is checked before any frame runs.
    health->TakeDamage(4);
    EXPECT_TRUE(b.bones[0]->isKinematic()) << "still alive";
    health->TakeDamage(6);
    EXPECT_FALSE(b.capsule->enabled());
    EXPECT_FALSE(b.bones[0]->isKinematic());
    EXPECT_FALSE(b.animator->enabled());
    Engine::Steps(54);  // 0.9 s
    EXPECT_TRUE(body);
    // 54 + 12 frames are 1.1 s, so the two checks lie on either side of the 1 s delay.
    Engine::Steps(12);
    EXPECT_FALSE(body) << "removed after destroyAfterTime seconds";
}

TEST_F(RagdollTest, EventsRelayTheSwitchToBoundLists) {
    testsupport::AddContent("scenes/Ragdoll.scene.json", R"({"name": "Ragdoll", "objects": [
      {"name": "Body", "components": [
        {"type": "RagdollController", "id": "ragdoll", "_rootBone": {"ref": "hips"}},
        {"type": "RagdollTest.Probe", "id": "probe"},
        {"type": "RagdollEvents", "target": {"ref": "ragdoll"},
         "onEnabled": [{"target": {"ref": "probe"}, "handler": "Note", "arg": {"string": "limp"}}],
         "onDisabled": [{"target": {"ref": "probe"}, "handler": "Note", "arg": {"string": "animated"}}]}],
       "children": [{"id": "hips", "name": "Hips", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]}]})");
    testsupport::LoadScene("Ragdoll");
    auto* ragdoll = FindFirstObjectByType<RagdollController>();
    ASSERT_TRUE(ragdoll);
    // The scene text leaves enableOnStart out, and this first frame writes the leading "animated".
    // The two calls below add the rest.
    Engine::Step();
    ragdoll->EnableRagdoll();
    ragdoll->EnableRagdoll(false);
    EXPECT_EQ(testsupport::Joined(), "animated limp animated")
        << "the first frame's switch (off) comes first";
}

TEST_F(RagdollTest, FixedJointChangesPartnerWithItsToggle) {
    GameObject* a = GameObject::Create("Held");
    a->SetActive(false);
    a->AddComponent<BoxCollider>();
    a->AddComponent<Rigidbody>();
    auto* joint = a->AddComponent<ConfigurableJoint>();
    GameObject* hand = GameObject::Create("Hand");
    auto* handBody = hand->AddComponent<Rigidbody>();
    hand->AddComponent<BoxCollider>();
    GameObject* hook = GameObject::Create("Hook");
    auto* hookBody = hook->AddComponent<Rigidbody>();
    hook->AddComponent<BoxCollider>();
    auto* toggle = a->AddComponent<ToggleableFixedJoint>();
    toggle->configurableJoint = joint;
    toggle->connectedBody = handBody;
    toggle->disconectedConnectedBody = hookBody;
    a->SetActive(true);

    // The partner is set by the toggle once it runs, not by the joint, which was given none.
    Engine::Step();
    EXPECT_EQ(joint->connectedBody(), hookBody) << "off until a client switches it on";
    // The same client switches it on and off again. The partner is read straight after each call,
    // so the change may not wait for a frame.
    toggle->Enable(hand->transform());
    EXPECT_EQ(joint->connectedBody(), handBody);
    toggle->Disable(hand->transform());
    EXPECT_EQ(joint->connectedBody(), hookBody);
}

}  // namespace
