/*
 * Appends the eight materials to the caller's vector first, then creates the camera, the lights
 * and the primitives as game objects, and returns nothing. The renderers take their material from
 * that vector at the end, so it has to be filled before the object loop runs. Everything derives
 * from the loop index, so each call with the same count lays out the same scene.
 */
#pragma once
// The 3D scene the render benchmarks share: a camera, a sun, four lamps and `count` lit primitives of four
// kinds in eight materials, laid out in rows in front of the camera.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {

inline void BuildLitPrimitives(std::vector<std::shared_ptr<Material>>& materials, int count) {
    const int kObjects = count;
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<Material>(MaterialShading::Lit);
        // The ramps stay between 0 and 1 over the eight steps: red climbs from 0.3 to 0.86 while
        // green falls from 0.9 to 0.2.
        m->color = Color{0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, 1.0f};
        materials.push_back(m);
    }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 8, -10});
    eye->transform()->SetRotation(Quaternion::Euler(25, 0, 0));
    eye->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3{0.3f, -1.0f, 0.4f}));
    sun->AddComponent<Light>()->type = LightType::Directional;
    for (int i = 0; i < 4; ++i) {
        GameObject* lamp = GameObject::Create("Lamp");
        // Lamps stand 10 apart at x = -15, -5, 5 and 15.
        lamp->transform()->SetPosition({-15.0f + 10.0f * i, 2.0f, 10.0f});
        Light* light = lamp->AddComponent<Light>();
        light->range = 12.0f;
        light->color = Color{1.0f, 0.8f, 0.6f, 1.0f};
    }
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder};
    for (int i = 0; i < kObjects; ++i) {
        GameObject* go = GameObject::Create("Primitive");
        // Fifty objects to a row, one unit apart: i = 123 gives x = 23 - 25 = -2 and z = 2 + 2 =
        // 4.
        const float x = static_cast<float>(i % 50) - 25.0f, z = static_cast<float>(i / 50) + 2.0f;
        go->transform()->SetPosition({x, std::sin(i * 0.7f), z});
        go->transform()->SetRotation(Quaternion::Euler(i * 7.0f, i * 13.0f, 0));
        go->transform()->SetLocalScale(Vector3::one() * 0.6f);
        MeshRenderer* r = go->AddComponent<MeshRenderer>();
        r->SetPrimitive(kinds[i % 4]);
        // With eight materials each one meets a single kind, because 4 divides 8: material 5 only
        // lands on spheres.
        r->SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()]);
    }
}

}  // namespace engine
