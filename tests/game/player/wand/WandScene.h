#pragma once
// A small physics scene for the wand: a camera at the origin looking along +z (the aim), the player's
// character at the origin, the wand with its raycaster and a line-drawing child, and helpers for boxes,
// bodies and a baked walkable floor. Frames are the engine's headless frames (1/60 s).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/RayDrawer.h"
#include "game/player/wand/ScreenRaycaster.h"
#include "tests/support/ContentHelpers.h"

namespace wandtest {

class WandScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SceneManager::CreateScene("Sandbox");
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        player = engine::GameObject::Create("Player")->transform();

        engine::GameObject* wandObject = engine::GameObject::Create("Wand");
        raycaster = wandObject->AddComponent<ScreenRaycaster>();
        wand = wandObject->AddComponent<MagicWand>();
        wand->_spawnIfNoNavMeshDisabled = true;
        wand->SetPlayerTransform(player);
        engine::GameObject* rayObject = engine::GameObject::Create("Ray");
        rayObject->transform()->SetParent(wandObject->transform(), false);
        line = rayObject->AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        drawer = rayObject->AddComponent<RayDrawer>();
        drawer->_raycaster = engine::Ref<ScreenRaycaster>(raycaster);
    }

    // A data asset added to the content and loaded.
    template <class T>
    static T* AddAsset(const std::string& path, const std::string& json) {
        testsupport::AddContent(path, json);
        std::string error;
        T* asset = dynamic_cast<T*>(engine::ContentDatabase::FindAsset(path, error));
        EXPECT_TRUE(asset) << path << ": " << error;
        return asset;
    }

    // Turns the camera (the aim) and the player's facing together.
    void Aim(engine::Quaternion rotation) {
        camera->transform()->SetRotation(rotation);
        player->SetRotation(rotation);
    }

    // A static box of the given size, placed and turned.
    static engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                   engine::Quaternion rotation = engine::Quaternion::identity()) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }

    // A box with a dynamic body, floating (no gravity) unless told otherwise; components of type T (a
    // grab target) go on it after the body.
    template <class T = void>
    static engine::GameObject* Body(const std::string& name, engine::Vector3 position, float mass = 1,
                                    bool gravity = false) {
        engine::GameObject* go = Box(name, position, {1, 1, 1});
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(gravity);
        if constexpr (!std::is_void_v<T>) go->AddComponent<T>();
        return go;
    }

    // A walkable square of half-width `half` at y = 0 for the spawn's navigation test.
    static void BakeFloor(float half) {
        engine::NavMeshSurface::SetCacheFolder(std::filesystem::temp_directory_path() /
                                               ("wand-floor-" + std::to_string(getpid())));
        engine::GameObject* nav = engine::GameObject::Create("Navigation");
        nav->SetActive(false);
        auto* surface = nav->AddComponent<engine::NavMeshSurface>();
        surface->voxelSize = 0.25f;
        surface->tileSize = 48;
        engine::NavMeshSource s;
        s.vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
        s.indices = {0, 1, 2, 0, 2, 3};
        surface->AddSource(s);
        nav->SetActive(true);
        ASSERT_TRUE(surface->mesh());
    }

    engine::Camera* camera = nullptr;
    engine::Transform* player = nullptr;
    ScreenRaycaster* raycaster = nullptr;
    MagicWand* wand = nullptr;
    engine::LineRenderer* line = nullptr;
    RayDrawer* drawer = nullptr;
};

}  // namespace wandtest
