/*
 * Spawns, deletes and carries objects at the point the player aims at, found through the
 * ScreenRaycaster on the same object. Spawn creates the selected item once TryGetSpawnPose accepts
 * a pose. TryGrab records the hit's distance, local offset and relative rotation, and Update has
 * Drag hold the object to them until Release. The button handlers run only the ray drawing and its
 * loop sound, so callers pair them with TryGrab and Release themselves.
 */
#include "game/player/wand/MagicWand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/wand/CantSpawnOnSurface.h"

ENGINE_REGISTER(MagicWand, "MagicWand") {
    r.Field("_grabForce", &MagicWand::_grabForce);
    r.Field("_massLimit", &MagicWand::_massLimit);
    r.Field("_rotationSpeed", &MagicWand::_rotationSpeed);
    r.Field("_farSpawnDistance", &MagicWand::_farSpawnDistance);
    r.Field("_maxDistanceFromNavMeshOnSpawn", &MagicWand::_maxDistanceFromNavMeshOnSpawn);
    r.Field("_maxNormalAngleOnSpawn", &MagicWand::_maxNormalAngleOnSpawn);
    r.Field("_grabHandler", &MagicWand::_grabHandler);
    r.Field("_muzzleTransform", &MagicWand::_muzzleTransform);
    r.Field("_spawnIfNoRaycastHitDisabled", &MagicWand::_spawnIfNoRaycastHitDisabled);
    r.Field("_spawnIfNoNavMeshDisabled", &MagicWand::_spawnIfNoNavMeshDisabled);
    r.Field("_spawnDisabled", &MagicWand::_spawnDisabled);
    r.Field("_spawnSound", &MagicWand::_spawnSound);
    r.Field("_deleteSound", &MagicWand::_deleteSound);
    r.Field("_rayLoopSound", &MagicWand::_rayLoopSound);
    r.Handler("Spawn", &MagicWand::Spawn);
    r.Handler("TryRemove", &MagicWand::TryRemove);
    r.Handler("TryGrab", &MagicWand::TryGrab);
    r.Handler("Release", &MagicWand::Release);
    r.Handler("OnButtonDown", &MagicWand::OnButtonDown);
    r.Handler("OnButtonUp", &MagicWand::OnButtonUp);
    r.Handler("Enable", &MagicWand::Enable);
    r.Handler("SetSpawnMe", &MagicWand::SetSpawnMe);
    r.Handler("SetMode", &MagicWand::SetMode);
    r.Handler("SetSpawnEnabled", &MagicWand::SetSpawnEnabled);
}


// Looked up on first use and kept; a failed lookup is repeated on the next call, and callers must
// handle null.
ScreenRaycaster* MagicWand::Raycaster() {
    if (!_raycaster) _raycaster = engine::Ref<ScreenRaycaster>(GetComponent<ScreenRaycaster>());
    return _raycaster.get();
}

::RayDrawer* MagicWand::RayDrawer() {
    if (!_rayDrawer) _rayDrawer = engine::Ref<::RayDrawer>(GetComponentInChildren<::RayDrawer>(true));
    return _rayDrawer.get();
}

engine::Vector3 MagicWand::StartPoint() const {
    return _muzzleTransform ? _muzzleTransform->position() : transform()->position();
}

// Without a player the rotation is identity, so a grabbed object simply keeps the world rotation
// it had.
engine::Quaternion MagicWand::PlayerRotation() const {
    return _playerTransform ? _playerTransform->rotation() : engine::Quaternion::identity();
}

void MagicWand::SetRaycastLayers(engine::LayerMask layerMask) {
    if (ScreenRaycaster* raycaster = Raycaster()) raycaster->SetLayerMask(layerMask);
}

// The outputs may already be written when a later check returns false, so use them only after
// true.
bool MagicWand::TryGetSpawnPose(const SpawnMeInfo& item, engine::Vector3& position,
                                engine::Quaternion& rotation) {
    ScreenRaycaster* raycaster = Raycaster();
    if (!raycaster || !raycaster->MainCamera()) return false;
    engine::Vector3 normal = engine::Vector3::up();
    engine::RaycastHit hit;
    if (raycaster->Raycast(hit)) {
        if (hit.collider->GetComponent<CantSpawnOnSurface>()) return false;
        position = hit.point + hit.normal * item.SpawnHeightOffset();
        const float yaw = _playerTransform ? _playerTransform->eulerAngles().y : 0.0f;
        // The right-hand factor applies first: it tilts the item's up axis onto the surface
        // normal, then the item turns about that normal. On a level floor a player yaw of 90 and
        // an item rotation of 180 give 270 degrees about the vertical.
        rotation = engine::Quaternion::AngleAxis(yaw + item.SpawnRotationY(), hit.normal) *
                   engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal);
        normal = hit.normal;
    } else {
        if (_spawnIfNoRaycastHitDisabled) return false;
        const engine::Ray ray = raycaster->ScreenCenterRay();
        // With nothing hit, the item goes to a fixed distance along the ray. `normal` stays up, so
        // the slope measured at the end is 0.
        position = ray.origin + ray.direction * _farSpawnDistance;
        rotation = engine::Quaternion::identity();
    }
    if (!_spawnIfNoNavMeshDisabled) {
        engine::NavMeshHit navHit;
        if (!engine::NavMesh::SamplePosition(position, navHit, _maxDistanceFromNavMeshOnSpawn,
                                             engine::NavMesh::AllAreas))
            return false;
    }
    // Surface normals carry float noise: a surface built at exactly the limit still counts as at it.
    constexpr float kAngleTolerance = 0.01f;
    // With a limit of 45 degrees, a slope measured at 45.005 passes and one at 45.02 is refused.
    return engine::Vector3::Angle(normal, engine::Vector3::up()) <= _maxNormalAngleOnSpawn + kAngleTolerance;
}

void MagicWand::Spawn() {
    SpawnMeInfo* item = _selectedSpawnMe.get();
    if (!item || _spawnDisabled) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!TryGetSpawnPose(*item, position, rotation)) return;
    WandMe* prefab = item->Prefab();
    if (!prefab) {
        engine::Debug::LogError("MagicWand '{}': spawn item '{}' has no template to create", gameObject()->name(),
                                item->Id());
        return;
    }
    // The second event takes its item from here rather than from `_selectedSpawnMe`, so a
    // selection changed by a listener of the first event does not alter what is reported.
    engine::Ref<SpawnMeInfo> spawned(item);
    WandMe* created = engine::Instantiate(prefab, position, rotation);
    WandMeSpawnedEvent.Invoke(created);
    SpawnMeSpawnedEvent.Invoke(spawned.get());
    PlaySound(_spawnSound.get());
}

void MagicWand::TryRemove() {
    ScreenRaycaster* raycaster = Raycaster();
    engine::RaycastHit hit;
    if (!raycaster || !raycaster->Raycast(hit)) return;
    engine::Rigidbody* body = hit.collider->attachedRigidbody();
    if (!body) return;
    // The WandMe must sit on the rigidbody's own object, whereas TryGrab searches upwards from the
    // collider.
    WandMe* wandMe = body->GetComponent<WandMe>();
    if (!wandMe) return;
    wandMe->Remove();
    PlaySound(_deleteSound.get());
}

void MagicWand::TryGrab() {
    ScreenRaycaster* raycaster = Raycaster();
    engine::RaycastHit hit;
    if (!raycaster || !raycaster->Raycast(hit)) return;
    WandMe* target = hit.collider->GetComponentInParent<WandMe>();
    if (!target || target->GetDisableForWandDetection()) return;
    engine::Rigidbody* body = target->Rigidbody();
    if (!body) return;

    // The hit's pointers may not outlive the target's grab handlers; take what is needed first.
    engine::Transform* hitTransform = hit.transform ? hit.transform : hit.collider->transform();
    // Kept as a local vector, so that Drag can find the same spot again after the object has
    // turned.
    _hitOffsetLocal = hitTransform->InverseTransformVector(hit.point - hitTransform->position());
    _currentGrabDistance = hit.distance;
    // The body's rotation relative to the player, which Drag multiplies back on. With yaws of 30
    // for the player and 50 for the body it stores 20; once the player turns to 90, the body is
    // steered to 110.
    _rotationDifference = engine::Quaternion::Inverse(PlayerRotation()) * body->rotation();

    // Set before OnGrab, so a Release made during that call can clear it; the handler line below
    // therefore tests it again.
    _grabbedObject = engine::Ref<WandMe>(target);
    target->OnGrab();
    if (_grabHandler && _grabbedObject) _grabHandler->SetPosition(_grabbedObject->Trns()->position());
}

void MagicWand::Release() {
    const engine::Ref<WandMe> held = _grabbedObject;
    if (!held) return;
    _midPoint = engine::Vector3::zero();
    _endPoint = engine::Vector3::zero();
    held->OnRelease();
    // Cleared only if it is still the released object, so a new grab made during OnRelease
    // survives.
    if (_grabbedObject == held.get()) _grabbedObject.reset();
}

void MagicWand::Update() {
    if (WandMe* held = _grabbedObject.get()) Drag(*held);
}

void MagicWand::Drag(WandMe& held) {
    ScreenRaycaster* raycaster = Raycaster();
    if (!raycaster || !raycaster->MainCamera()) return;
    const engine::Ray ray = raycaster->ScreenCenterRay();
    _desiredRotation = PlayerRotation() * _rotationDifference;

    engine::Rigidbody* body = held.Rigidbody();
    engine::Transform* trns = held.Trns();
    // An object that may not move is still held, and its ray points are still updated below.
    const bool moves = body && !held.GetDisableAnyMovement();
    if (moves) body->SetAngularVelocity(engine::Vector3::zero());

    const engine::Vector3 target = ray.GetPoint(_currentGrabDistance);
    const engine::Vector3 grabPoint = trns->position() + trns->TransformVector(_hitOffsetLocal);
    if (moves) {
        const float dt = engine::Time::deltaTime();
        // Heavier bodies follow more slowly: with a limit of 100, a mass of 20 gives 0.8, while 95
        // gives 0.05 and is raised to 0.1. Bodies over the limit therefore still move.
        const float massFactor = std::clamp(1.0f - body->mass() / _massLimit, 0.1f, 1.0f);
        // Clearing the old velocity makes the push below the whole new velocity, so no momentum
        // builds up from frame to frame. VelocityChange ignores mass, which leaves `massFactor` as
        // its only influence. With a gap of 2, a frame of 0.02 s, a grab force of 10 and a factor
        // of 0.8, the speed is 2 * 0.02 * 100 * 0.8 = 3.2.
        body->SetVelocity(engine::Vector3::zero());
        body->AddForce((target - grabPoint) * dt * _grabForce * _grabForce * massFactor,
                       engine::ForceMode::VelocityChange);
        // Closes a fraction of the remaining turn each frame: 0.02 s at a speed of 5 covers a
        // tenth of it.
        body->MoveRotation(engine::Quaternion::Lerp(body->rotation(), _desiredRotation, dt * _rotationSpeed));
    }
    // The mid point is where the player aims and the end point is the grabbed spot, so they part
    // while the object lags behind.
    _midPoint = target;
    _endPoint = trns->TransformPoint(_hitOffsetLocal);
}

void MagicWand::OnButtonDown() {
    if (::RayDrawer* drawer = RayDrawer()) drawer->Draw(_muzzleTransform.get());
    // A second key going down while one is held must not leave the first loop playing for good.
    StopLoopSound();
    if (!AudioManager::Instance) return;
    if (AudioPlayer* player = AudioManager::Instance->PlaySound(_rayLoopSound.get())) {
        _rayLoopPlayer = engine::Ref<AudioPlayer>(player);
        // The id identifies this one playback, so StopLoopSound can tell whether the player has
        // since moved on to another sound.
        _rayLoopPlayId = player->playId();
    }
}

void MagicWand::OnButtonUp() {
    if (::RayDrawer* drawer = RayDrawer()) drawer->Clear();
    StopLoopSound();
}

void MagicWand::Enable(bool enable) {
    gameObject()->SetActive(enable);
    // Runs for switching on as well as off, so either way the wand ends up holding nothing, with
    // no ray drawn and no loop playing.
    Release();
    if (::RayDrawer* drawer = RayDrawer()) drawer->Clear();
    StopLoopSound();
}

void MagicWand::PlaySound(AudioClipSO* sound) const {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound);
}

void MagicWand::StopLoopSound() {
    AudioPlayer* player = _rayLoopPlayer.get();
    _rayLoopPlayer.reset();
    // A player whose id has changed is playing something else and is left alone.
    if (player && player->playId() == _rayLoopPlayId && player->IsPlaying()) player->Stop();
}
