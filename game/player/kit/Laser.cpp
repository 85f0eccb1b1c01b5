/*
 * Stretches a laser beam to what it points at and switches it on and off. Update casts a ray from
 * the laser transform along its parent's forward axis and writes the resulting length into the
 * parent's local scale, while visibility is set on the laser transform's own object. The stored
 * on/off state is changed by Toggle and applied by Reapply, whereas Hide overrides only what is
 * shown.
 */
#include "game/player/kit/Laser.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/kit/IAudioManagerService.h"
#include "game/player/kit/ServiceLocator.h"

namespace Vellorin::Skelvane {

namespace {
// The beam mesh is 0.2 m long at scale 1, so a hit distance scales it five times over.
constexpr float kBeamScalePerMetre = 5.0f;
constexpr float kMinDirectionLength = 0.00001f;
}  // namespace

// The parent is looked up once, so moving the laser transform under another parent later doesn't
// change which object gets stretched.
void Laser::Awake() {
    if (laserTransform) beamParent = laserTransform->parent();
}

void Laser::Update() {
    // Without a parent there is nothing to stretch.
    if (!laserTransform || !beamParent) return;
    const engine::Vector3 origin = laserTransform->position();
    const engine::Vector3 forward = beamParent->forward();
    const float length = forward.magnitude();
    // Dividing by a length near zero would give a huge or undefined direction, so such a forward
    // vector becomes the zero vector.
    const engine::Vector3 direction = length > kMinDirectionLength ? forward / length : engine::Vector3{};

    float beamLength = beamMaxDistance;
    engine::RaycastHit hit;
    // A hit 2 m away gives a z scale of 2 * 5 = 10.
    if (engine::Physics::Raycast(origin, direction, hit, beamMaxDistance))
        beamLength = hit.distance * kBeamScalePerMetre;
    beamParent->SetLocalScale({beamThickness, beamThickness, beamLength});
}

void Laser::Toggle() {
    active = !active;
    Reapply();
    if (toggleClip)
        ServiceLocator::Current().Get<IAudioManagerService>()->PlayOneShot(toggleClip.get(),
                                                                           toggleAudioSettings);
}

void Laser::Reapply() {
    if (laserTransform) laserTransform->gameObject()->SetActive(active);
}

// `active` keeps its value here, which lets a later Reapply bring back a laser that was on and
// leave one that was off dark.
void Laser::Hide() {
    if (laserTransform) laserTransform->gameObject()->SetActive(false);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Laser, "Vellorin.Skelvane.Laser") {
    using Vellorin::Skelvane::Laser;
    r.Field("sprite", &Laser::sprite);
    r.Field("active", &Laser::active);
    r.Field("turnOffWhileRunning", &Laser::turnOffWhileRunning);
    r.Field("turnOffWhileAiming", &Laser::turnOffWhileAiming);
    r.Field("toggleClip", &Laser::toggleClip);
    r.Field("toggleAudioSettings", &Laser::toggleAudioSettings);
    r.Field("laserTransform", &Laser::laserTransform);
    r.Field("beamThickness", &Laser::beamThickness);
    r.Field("beamMaxDistance", &Laser::beamMaxDistance);
}
