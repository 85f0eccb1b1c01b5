/*
 * Runs the grab cycle on one flag: OnRelease sets _isFreeFall, and FixedUpdate probes downwards
 * until it can clear it. Subclasses supply only how their NPC stops and restarts.
 */
#include "game/player/wand/NpcWandMe.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(NpcWandMe, "NpcWandMe") {}

MyPhysicsRaycaster* NpcWandMe::GroundRaycaster() {
    // The flag records the attempt, not the result, so a missing probe is logged once and not on
    // every physics step of the fall.
    if (!_groundRaycasterLooked) {
        _groundRaycasterLooked = true;
        _groundRaycaster = engine::Ref<MyPhysicsRaycaster>(GetComponent<MyPhysicsRaycaster>());
        if (!_groundRaycaster) ReportMissing("MyPhysicsRaycaster (its ground probe; it can never land)");
    }
    return _groundRaycaster.get();
}

void NpcWandMe::ReportMissing(const char* what) const {
    engine::Debug::LogError("{} {}: no {} on the object", GetClass().name(), DebugPath(), what);
}

void NpcWandMe::OnGrab() {
    // The body has to stop being kinematic, since forces do not move a kinematic body.
    if (engine::Rigidbody* body = Rigidbody()) body->SetIsKinematic(false);
    StopNpc();
    WandMe::OnGrab();
}

void NpcWandMe::OnRelease() {
    WandMe::OnRelease();
    _isFreeFall = true;
}

void NpcWandMe::FixedUpdate() {
    if (!_isFreeFall) return;
    MyPhysicsRaycaster* probe = GroundRaycaster();
    if (!probe || !probe->RaycastSphere(engine::Vector3::down(), kGroundProbeRadius)) return;
    _isFreeFall = false;
    if (engine::Rigidbody* body = Rigidbody()) body->SetIsKinematic(true);
    RestartNpc();
}
