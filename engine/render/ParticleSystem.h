#pragma once
// A CPU particle effect at its object: emits from a point, sphere or cone around the object's +z, while
// playing, at `emissionRate` per second for `duration` seconds (again and again when looping), and on
// demand with Emit(n). Particles live in world space, age with game time and fade from startColor towards
// startColor * endColor. `stopAction` says what happens once a played effect has nothing left: nothing,
// disable this component, or destroy the object (one-shot explosions). The simulation runs every frame,
// headless too; drawing needs the windowed runtime. Settings changed in code apply from the next frame.

#include <cstdint>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

class TextureAsset;

enum class ParticleStopAction { None, Disable, Destroy };
ENGINE_DECLARE_ENUM(ParticleStopAction);
ENGINE_DECLARE_ENUM(ParticleShape);

class ParticleSystem : public Behaviour {
    ENGINE_CLASS(ParticleSystem, Behaviour)

  public:
    ParticleSystem();
    ~ParticleSystem() override;

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 2.0f;
    float startSpeed = 5.0f;
    float startSize = 0.5f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeMultiplier = 1.0f;
    float gravityModifier = 0.0f;
    float emissionRate = 10.0f;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 0.1f;
    ParticleStopAction stopAction = ParticleStopAction::None;
    Ref<TextureAsset> texture;  // none: a soft round dot
    bool additive = false;
    int seed = 0;  // 0: drawn from the engine's random generator on Awake

    void Play();
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    void Clear();

    bool isPlaying() const { return simulation_.isPlaying(); }
    bool isEmitting() const { return simulation_.isEmitting(); }
    bool IsAlive() const { return simulation_.IsAlive(); }
    int particleCount() const { return simulation_.particleCount(); }
    float time() const { return simulation_.time(); }
    std::span<const Particle> particles() const { return simulation_.particles(); }

    // Frame step: advances by dt and says whether the stop action is due now.
    bool Advance(float dt);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    ParticleSystemSettings Settings() const;
    void SyncSettings();

    ParticleSimulation simulation_;
    bool stopActionDone_ = false;
    int listSlot_ = -1;
};

}  // namespace engine
