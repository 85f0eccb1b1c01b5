#pragma once
// Small worlds for the weapon, attachment and projectile tests: the kit's services with a recording audio
// service, a stand-in player character with a world camera, static walls, and frame stepping.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/IAudioManagerService.h"
#include "tests/game/player/support/KitStandIns.h"

class ProjectileInfo;

namespace kit2test {

using kittest::StandInCharacter;

// Remembers every one-shot asked for.
class RecordingAudio : public Vellorin::Skelvane::IAudioManagerService {
  public:
    struct Played {
        engine::AudioClipAsset* clip;
        Vellorin::Skelvane::AudioSettings settings;
        float delay;
    };
    std::vector<Played> played;

    void PlayOneShot(engine::AudioClipAsset* clip,
                     const Vellorin::Skelvane::AudioSettings& settings) override {
        played.push_back({clip, settings, 0.0f});
    }
    void PlayOneShotDelayed(engine::AudioClipAsset* clip, const Vellorin::Skelvane::AudioSettings& settings,
                            float delay) override {
        played.push_back({clip, settings, delay});
    }
};

class Kit2Test : public ::testing::Test {
  protected:
    // Defines the surface and prop tags the kit compares and registers the kit's services.
    void SetUp() override;

    // A player at `position` looking along +z: a capsule tagged "Player" with a world camera 0.8 m up.
    StandInCharacter* Player(engine::Vector3 position = {});
    // A child of `parent` (or a root object) named `name`.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name);
    // A static box of `size` centred at `position`.
    static engine::GameObject* Wall(engine::Vector3 position, engine::Vector3 size,
                                    const std::string& tag = "");
    // A damage handler with a pool of 100 hit points on `object`.
    static DamageHandler* Handler(engine::GameObject* object);
    // The projectile data of the test rounds: 25 damage per hit.
    static ProjectileInfo* Round();
    // The root of a content template; the fixture adds "templates/kit2/Impact.template.json" and
    // "templates/kit2/Explosion.template.json" (empty objects named "Impact" and "Explosion").
    static engine::Transform* TemplateRoot(const std::string& path);
    // A one-sample silent clip named `name`.
    engine::AudioClipAsset* Clip(const std::string& name);
    static void Step(int frames = 1) { engine::Engine::Steps(frames); }
    // Steps until `done` holds, at most two seconds of frames.
    static void StepUntil(const std::function<bool()>& done);
    // Steps frames until `seconds` of game time have passed.
    static void StepSeconds(float seconds);

    RecordingAudio* audio_ = nullptr;  // owned by the service locator

  private:
    std::vector<std::unique_ptr<engine::AudioClipAsset>> clips_;
};

}  // namespace kit2test
