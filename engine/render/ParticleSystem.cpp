/*
 * Connects the particle simulation to a component: public fields hold the settings, and the
 * simulation does the work. `Play`, `Emit` and `Advance` first copy changed fields into the
 * simulation, then pass it the object's current matrix. The component is in the render scene's
 * particle list while enabled. `Advance` steps the effect and reports when the stop action is due,
 * but leaves carrying it out to the caller.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TextureAsset.h"
#include "engine/render/detail/RenderScene.h"

namespace engine {

ENGINE_DEFINE_ENUM(ParticleStopAction, "ParticleStopAction", {{"None", 0}, {"Disable", 1}, {"Destroy", 2}})
ENGINE_DEFINE_ENUM(ParticleShape, "ParticleShape", {{"Point", 0}, {"Sphere", 1}, {"Cone", 2}})

ENGINE_REGISTER(ParticleSystem, "ParticleSystem") {
    r.Field("duration", &ParticleSystem::duration);
    r.Field("loop", &ParticleSystem::loop);
    r.Field("playOnAwake", &ParticleSystem::playOnAwake);
    r.Field("startLifetime", &ParticleSystem::startLifetime);
    r.Field("startSpeed", &ParticleSystem::startSpeed);
    r.Field("startSize", &ParticleSystem::startSize);
    r.Field("startColor", &ParticleSystem::startColor);
    r.Field("endColor", &ParticleSystem::endColor);
    r.Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier);
    r.Field("gravityModifier", &ParticleSystem::gravityModifier);
    r.Field("emissionRate", &ParticleSystem::emissionRate);
    r.Field("maxParticles", &ParticleSystem::maxParticles);
    r.Field("shape", &ParticleSystem::shape);
    r.Field("shapeAngle", &ParticleSystem::shapeAngle);
    r.Field("shapeRadius", &ParticleSystem::shapeRadius);
    r.Field("stopAction", &ParticleSystem::stopAction);
    r.Field("texture", &ParticleSystem::texture);
    r.Field("additive", &ParticleSystem::additive);
    r.Field("seed", &ParticleSystem::seed);
    r.Handler("Play", &ParticleSystem::Play);
    r.Handler("Stop", &ParticleSystem::Stop);
    r.Handler("Emit", &ParticleSystem::Emit);
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    detail::RenderScene::Get().particles.Remove(listSlot_);
}

// Each setting must be copied here to reach the simulation; a field left out would keep the
// struct's default.
ParticleSystemSettings ParticleSystem::Settings() const {
    ParticleSystemSettings s;
    s.duration = duration;
    s.looping = loop;
    s.startLifetime = startLifetime;
    s.startSpeed = startSpeed;
    s.startSize = startSize;
    s.startColor = startColor;
    s.endColor = endColor;
    s.endSizeMultiplier = endSizeMultiplier;
    s.gravityModifier = gravityModifier;
    s.emissionRate = emissionRate;
    s.maxParticles = maxParticles;
    s.shape = shape;
    s.shapeAngle = shapeAngle;
    s.shapeRadius = shapeRadius;
    s.seed = static_cast<std::uint32_t>(seed);
    return s;
}

void ParticleSystem::SyncSettings() {
    const ParticleSystemSettings wanted = Settings();
    // The simulation stores clamped values, so a field outside its range, such as a negative
    // `maxParticles`, compares unequal and is applied again on each call, with the same result.
    if (!(wanted == simulation_.settings())) simulation_.SetSettings(wanted);
}

void ParticleSystem::Awake() {
    // The drawn seed is written back to the field, so later comparisons in `SyncSettings` see the
    // same value.
    if (seed == 0) seed = Random::Range(1, std::numeric_limits<int>::max());
    // Builds a new simulation because only the constructor seeds the generator. Changing `seed`
    // afterwards updates the settings but not the random sequence.
    simulation_ = ParticleSimulation(Settings());
}

void ParticleSystem::OnEnable() {
    detail::RenderScene::EnsureSystem();
    detail::RenderScene::Get().particles.Add(*this, listSlot_);
    // Disabling does not stop the simulation, so an effect that was still playing carries on from
    // where it was when enabled again.
    if (playOnAwake && !simulation_.isPlaying()) Play();
}

void ParticleSystem::OnDisable() {
    detail::RenderScene::Get().particles.Remove(listSlot_);
}

void ParticleSystem::Play() {
    SyncSettings();
    // Lets a replayed effect report its stop action again.
    stopActionDone_ = false;
    // Start at the emitter's current placement, not wherever it was last simulated.
    simulation_.Simulate(0.0f, transform()->localToWorldMatrix());
    simulation_.Play();
}

void ParticleSystem::Stop(bool clear) {
    simulation_.Stop(clear);
}

void ParticleSystem::Emit(int count) {
    SyncSettings();
    stopActionDone_ = false;
    // The zero-length step hands over the matrix that the burst's spawns read.
    simulation_.Simulate(0.0f, transform()->localToWorldMatrix());
    simulation_.Emit(count);
}

void ParticleSystem::Clear() {
    simulation_.Clear();
}

bool ParticleSystem::Advance(float dt) {
    SyncSettings();
    simulation_.Simulate(dt, transform()->localToWorldMatrix());
    // Due once emission has ended and the last particle has expired: a non-looping effect of 5 s
    // with 2 s lifetimes gets there about 7 s after `Play`. With `None` the flag stays unset, so
    // an action chosen after the effect has finished is still reported.
    if (stopActionDone_ || stopAction == ParticleStopAction::None || !simulation_.finished()) return false;
    // Makes the report happen once until the next `Play` or `Emit`.
    stopActionDone_ = true;
    return true;
}

}  // namespace engine
