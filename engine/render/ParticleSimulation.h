#pragma once
// A CPU particle system: emits particles from a shape at the emitter, moves them under gravity, fades
// their colour and size over their life and removes them when they expire. It needs no GPU; the renderer
// draws `particles()` as camera-facing quads. Storage is reserved for `maxParticles` up front, so a playing
// system allocates nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Particle.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Cone };

struct ParticleSystemSettings {
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    float startLifetime = 2.0f;
    float startSpeed = 5.0f;
    float startSize = 0.5f;
    Color startColor = Color::white();
    Color endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};  // multiplied into the start colour at the end of life
    float endSizeMultiplier = 1.0f;
    float gravityModifier = 0.0f;  // times 9.81 m/s^2 downwards
    float emissionRate = 10.0f;    // particles per second while emitting
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // cone half-angle, degrees, around the emitter's +z
    float shapeRadius = 0.1f;
    std::uint32_t seed = 1;

    bool operator==(const ParticleSystemSettings&) const = default;
};

class ParticleSimulation {
  public:
    explicit ParticleSimulation(const ParticleSystemSettings& settings = {});

    const ParticleSystemSettings& settings() const { return settings_; }
    // Replaces the settings; live particles stay (trimmed to the new maximum).
    void SetSettings(const ParticleSystemSettings& settings);

    void Play();
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    // Emits `count` particles at once, whether playing or not (capped by maxParticles).
    void Emit(int count);
    void Clear() { particles_.clear(); }

    // Advances by dt seconds with the emitter at `emitterToWorld` (particles live in world space).
    void Simulate(float dt, const Matrix4x4& emitterToWorld);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // Played (or emitted) at least once and now nothing is left: the moment to destroy a one-shot effect.
    bool finished() const { return started_ && !IsAlive(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }

  private:
    void Spawn();
    float Random01();

    ParticleSystemSettings settings_;
    std::vector<Particle> particles_;
    Matrix4x4 emitter_ = Matrix4x4::identity();
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
    std::uint32_t rng_;
};

}  // namespace engine
