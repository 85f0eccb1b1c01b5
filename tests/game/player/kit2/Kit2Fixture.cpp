/*
 * Builds the small worlds in which the kit's weapons and projectiles are tested and drives their
 * frames. Set-up comes first: it defines the tags, starts a fresh service locator and adds the
 * content that the projectile data and template helpers load by path. The object builders then
 * place players, walls and damage handlers directly in the running engine, and the stepping
 * helpers advance it. The locator is shared state that owns the recording audio service, so the
 * fixture's pointer to that service is good until the locator is started over.
 */
#include "tests/game/player/kit2/Kit2Fixture.h"

#include <memory>

#include "engine/content/ContentDatabase.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/combat/HealthController.h"
#include "game/player/kit/GameModeService.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/ProjectileInfo.h"
#include "game/player/kit/ServiceLocator.h"
#include "tests/support/ContentHelpers.h"

namespace kit2test {

using Vellorin::Skelvane::ServiceLocator;

void Kit2Test::SetUp() {
    // Comes before a helper or test assigns one of these tags to an object.
    for (const char* tag :
         {"Player", "Blood", "Metal", "Dirt", "Concrete", "Target", "ExplosiveBarrel", "GasTank"})
        engine::Tags::Define(tag);
    // Drops what an earlier test registered. A second registration under the same interface would
    // be refused and the old service kept.
    ServiceLocator::Initialize();
    ServiceLocator::Current().Register<Vellorin::Skelvane::IGameModeService>(
        std::make_unique<Vellorin::Skelvane::GameModeService>());
    auto audio = std::make_unique<RecordingAudio>();
    // Taken before the move empties the unique_ptr; the tests read the recorded sounds through it.
    audio_ = audio.get();
    ServiceLocator::Current().Register<Vellorin::Skelvane::IAudioManagerService>(std::move(audio));
    testsupport::AddContent("data/kit2/Round.asset.json", R"({"type": "ProjectileInfo", "_damage": 25})");
    testsupport::AddContent("templates/kit2/Impact.template.json", R"({"name": "Impact"})");
    testsupport::AddContent("templates/kit2/Explosion.template.json", R"({"name": "Explosion"})");
}

DamageHandler* Kit2Test::Handler(engine::GameObject* object) {
    object->AddComponent<HealthController>()->Init(100);
    return object->AddComponent<DamageHandler>();
}

ProjectileInfo* Kit2Test::Round() {
    std::string error;
    auto* info = dynamic_cast<ProjectileInfo*>(
        engine::ContentDatabase::FindAsset("data/kit2/Round.asset.json", error));
    // Records a failure but does not stop the test, so the caller can still receive null.
    EXPECT_TRUE(info) << error;
    return info;
}

engine::Transform* Kit2Test::TemplateRoot(const std::string& path) {
    engine::GameObject* root = testsupport::Template(path);
    return root ? root->transform() : nullptr;
}

StandInCharacter* Kit2Test::Player(engine::Vector3 position) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    player->transform()->SetPosition(position);
    auto* capsule = player->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(2.0f);
    capsule->SetRadius(0.4f);
    engine::GameObject* camera = Child(player, "CameraWorld");
    camera->transform()->SetLocalPosition({0, 0.8f, 0});
    auto* character = player->AddComponent<StandInCharacter>();
    character->cameraWorld = camera->AddComponent<engine::Camera>();
    // Hands the new positions to the physics at once, so a test can query or collide with the
    // player before the first step.
    engine::Physics::SyncTransforms();
    return character;
}

engine::GameObject* Kit2Test::Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // With false the child keeps its local placement, so a new child sits at its parent's origin.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

engine::GameObject* Kit2Test::Wall(engine::Vector3 position, engine::Vector3 size, const std::string& tag) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    if (!tag.empty()) wall->SetTag(tag);
    wall->transform()->SetPosition(position);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    engine::Physics::SyncTransforms();
    return wall;
}

engine::AudioClipAsset* Kit2Test::Clip(const std::string& name) {
    auto clip = engine::AudioClipAsset::Create(engine::AudioClip::FromSamples(name, 1, 22050, {0, 0, 0, 0}));
    engine::AudioClipAsset* raw = clip.get();
    // The fixture owns the clip until the test ends. The vector may move its unique_ptrs as it
    // grows, but the clip stays where it is and `raw` remains valid.
    clips_.push_back(std::move(clip));
    return raw;
}

void Kit2Test::StepUntil(const std::function<bool()>& done) {
    // The condition is tested before each step, so no frame runs if it holds already. Running out
    // of frames is not reported; callers check the result themselves.
    for (int i = 0; i < 120 && !done(); ++i)
        engine::Engine::Step();
}

void Kit2Test::StepSeconds(float seconds) {
    const double end = engine::Time::time() + seconds;
    // Ends on the first frame at or past the target, so it can overshoot by part of a frame. The
    // frame cap stops the loop if game time stands still.
    for (int i = 0; i < 100000 && engine::Time::time() < end; ++i)
        engine::Engine::Step();
}

}  // namespace kit2test
