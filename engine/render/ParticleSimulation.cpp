/*
 * Runs a particle system on the CPU, one `Simulate` call per step. Each call stores the emitter
 * matrix, turns elapsed time into spawned particles, then ages, moves and fades those alive,
 * including the new ones. `Spawn` reads the matrix stored last, so a burst through `Emit` appears
 * where the latest `Simulate` put the emitter. Random numbers come from one seeded generator, so
 * equal seeds and equal calls give equal results.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Xorshift never leaves a state of zero, so the lowest bit is forced on. Seeds 2 and 3 therefore
// give the same sequence.
ParticleSimulation::ParticleSimulation(const ParticleSystemSettings& settings) : rng_(settings.seed | 1u) {
    SetSettings(settings);
}

void ParticleSimulation::SetSettings(const ParticleSystemSettings& settings) {
    settings_ = settings;
    settings_.maxParticles = std::max(settings_.maxParticles, 0);
    settings_.duration = std::max(settings_.duration, 0.0f);
    // Keeps the lifetime above zero, because `Simulate` divides the age by it.
    settings_.startLifetime = std::max(settings_.startLifetime, 1e-3f);
    if (particles_.size() > static_cast<std::size_t>(settings_.maxParticles))
        particles_.resize(settings_.maxParticles);
    particles_.reserve(settings_.maxParticles);
}

void ParticleSimulation::Play() {
    // Calling this while already playing keeps the clock and the emission remainder; only a fresh
    // start resets them.
    if (!playing_) {
        time_ = 0.0f;
        emissionDebt_ = 0.0f;
    }
    playing_ = emitting_ = started_ = true;
}

void ParticleSimulation::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSimulation::Emit(int count) {
    started_ = true;
    for (int i = 0; i < count; ++i)
        Spawn();
}

float ParticleSimulation::Random01() {
    // xorshift32: cheap, and deterministic for a given seed.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSimulation::Spawn() {
    if (particles_.size() >= static_cast<std::size_t>(settings_.maxParticles)) return;
    Vector3 localPosition, localDirection = Vector3::forward();
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    switch (settings_.shape) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Sphere: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere.
            const float z = Random01() * 2.0f - 1.0f, a = Random01() * twoPi, r = std::sqrt(1.0f - z * z);
            localDirection = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the volume evenly; a plain random radius would crowd the centre.
            localPosition = localDirection * (settings_.shapeRadius * std::cbrt(Random01()));
            break;
        }
        case ParticleShape::Cone: {
            // The square root spreads positions evenly over the disc. The same `d` tilts the
            // direction: at 25 degrees, the rim (d = 1) leaves at 25 degrees, d = 0.5 at about 13,
            // and the centre straight ahead.
            const float a = Random01() * twoPi, d = std::sqrt(Random01());
            const float spread = std::tan(settings_.shapeAngle * std::numbers::pi_v<float> / 180.0f);
            localPosition = Vector3{std::cos(a), std::sin(a), 0.0f} * (d * settings_.shapeRadius);
            localDirection = Vector3{std::cos(a) * d * spread, std::sin(a) * d * spread, 1.0f}.normalized();
            break;
        }
    }
    Particle p;
    p.position = emitter_.MultiplyPoint3x4(localPosition);
    p.velocity = emitter_.MultiplyVector(localDirection).normalized() * settings_.startSpeed;
    p.startColor = p.color = settings_.startColor;
    p.startSize = p.size = settings_.startSize;
    p.rotation = Random01() * 360.0f;
    p.lifetime = settings_.startLifetime;
    particles_.push_back(p);
}

void ParticleSimulation::Simulate(float dt, const Matrix4x4& emitterToWorld) {
    emitter_ = emitterToWorld;
    dt = std::max(dt, 0.0f);
    if (emitting_) {
        time_ += dt;
        if (time_ >= settings_.duration && !settings_.looping) {
            // Emit only for the part of the step inside the duration.
            dt = std::max(0.0f, dt - (time_ - settings_.duration));
            emitting_ = playing_ = false;
        } else if (settings_.looping && settings_.duration > 0.0f) {
            time_ = std::fmod(time_, settings_.duration);
        }
        // Carries fractions between steps: at 10 per second, a step of 0.25 s adds 2.5, which
        // spawns two and keeps 0.5. Spawns refused at the particle limit are still paid off, so
        // they are not made up later.
        emissionDebt_ += settings_.emissionRate * dt;
        while (emissionDebt_ >= 1.0f) {
            Spawn();
            emissionDebt_ -= 1.0f;
        }
    }
    const Vector3 gravity{0.0f, -9.81f * settings_.gravityModifier, 0.0f};
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Fills the gap with the last particle instead of shifting the rest. `i` stays put so
            // that the moved particle is updated in this step too; the order of particles is not
            // kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.color = Multiply(p.startColor, Lerp(Color::white(), settings_.endColor, t));
        p.size = p.startSize * (1.0f + (settings_.endSizeMultiplier - 1.0f) * t);
        ++i;
    }
}

}  // namespace engine
