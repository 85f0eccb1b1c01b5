/*
 * Drives one cartridge case through its short life. Awake gives the rigid body its random push and
 * spin, Start launches two independent routines for removal and sound, and FixedUpdate turns the
 * transform on top of whatever the physics does. The ranges come from registered fields.
 */
#include "game/player/kit/CasingScript.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/UtilitiesArrays.h"

namespace Vellorin::Skelvane::Legacy {

using engine::Random;

void CasingScript::Awake() {
    // A case without a rigid body gets no push, yet it still tumbles, sounds and despawns, because
    // those steps work on the transform and the routines.
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    // Only the roll about the case's own forward axis is scaled by the frame time: that keeps the spin
    // about the barrel axis slight next to the end-over-end tumble.
    body->AddRelativeTorque({Random::Range(minimumRotation, maximumRotation),
                             Random::Range(minimumRotation, maximumRotation),
                             Random::Range(minimumRotation, maximumRotation) * engine::Time::deltaTime()});
    body->AddRelativeForce({Random::Range(minimumXForce, maximumXForce),
                            Random::Range(minimumYForce, maximumYForce),
                            Random::Range(minimumZForce, maximumZForce)});
}

void CasingScript::Start() {
    StartRoutine(RemoveCasing());
    transform()->SetRotation(Random::rotation());
    StartRoutine(PlaySound());
}

void CasingScript::FixedUpdate() {
    // With the default speed of 2500 and a step of 0.02 s, this is 50 degrees about each of the
    // two axes.
    const float step = speed * engine::Time::deltaTime();
    transform()->Rotate(engine::Vector3::right(), step);
    transform()->Rotate(engine::Vector3::down(), step);
}

engine::Routine CasingScript::RemoveCasing() {
    // The wait counts from Start, so despawnTime also has to cover the sound delay of up to 0.85 s
    // if the clink is to be heard.
    co_await engine::WaitForSeconds{despawnTime};
    engine::Destroy(gameObject());
}

engine::Routine CasingScript::PlaySound() {
    co_await engine::WaitForSeconds{Random::Range(0.25f, 0.85f)};
    engine::AudioClipAsset* clip = UtilitiesArrays::GetRandom(casingSounds).get();
    // A null pick or a missing source ends the routine quietly, and the case stays until
    // RemoveCasing destroys it.
    if (!clip || !audioSource) co_return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

}  // namespace Vellorin::Skelvane::Legacy

ENGINE_REGISTER(Vellorin::Skelvane::Legacy::CasingScript, "Vellorin.Skelvane.Legacy.CasingScript") {
    using Vellorin::Skelvane::Legacy::CasingScript;
    r.Field("minimumXForce", &CasingScript::minimumXForce);
    r.Field("maximumXForce", &CasingScript::maximumXForce);
    r.Field("minimumYForce", &CasingScript::minimumYForce);
    r.Field("maximumYForce", &CasingScript::maximumYForce);
    r.Field("minimumZForce", &CasingScript::minimumZForce);
    r.Field("maximumZForce", &CasingScript::maximumZForce);
    r.Field("minimumRotation", &CasingScript::minimumRotation);
    r.Field("maximumRotation", &CasingScript::maximumRotation);
    r.Field("despawnTime", &CasingScript::despawnTime);
    r.Field("casingSounds", &CasingScript::casingSounds);
    r.Field("audioSource", &CasingScript::audioSource);
    r.Field("speed", &CasingScript::speed);
}
