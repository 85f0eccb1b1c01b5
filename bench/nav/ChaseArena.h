/*
 * Describes a repeatable arena and the movement on it. ArenaInput and ArenaSettings feed the bake
 * in Arena, which keeps one shared instance; StartPositions samples that instance, and TargetAt
 * computes positions from index and time alone. With a fixed seed and no stored target state, runs
 * with the same agent count begin and proceed from the same data.
 */
#pragma once
// The level both navigation benchmarks run on: a 100 m square with a 6 x 6 grid of 4 m boxes, agents
// spread over it and 16 targets circling the centre.

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshInstance.h"

namespace benchnav {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kTargets = 16;
constexpr int kWarmUpTicks = 500;  // ten seconds, so that paths exist before timing starts
constexpr float kHalf = 50.0f;

inline NavMeshSource Quad(float x0, float z0, float x1, float z1, float y) {
    NavMeshSource s;
    // With x0 < x1 and z0 < z1 this order turns both triangles upward (+y); reversing it would
    // make the quad face down.
    s.vertices = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
    s.indices = {0, 1, 2, 0, 2, 3};
    return s;
}

inline NavBuildInput ArenaInput() {
    NavBuildInput input;
    input.sources.push_back(Quad(-kHalf, -kHalf, kHalf, kHalf, 0));
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            // Centres run from -37.5 to 37.5, 15 m apart, which leaves 11 m lanes between the 4 m
            // boxes.
            const float cx = -37.5f + 15.0f * static_cast<float>(i);
            const float cz = -37.5f + 15.0f * static_cast<float>(j);
            input.sources.push_back(Quad(cx - 2, cz - 2, cx + 2, cz + 2, 2));
            input.volumes.push_back(NavVolume::FromBox({cx, 1, cz}, {2, 1, 2}));
        }
    }
    return input;
}

inline NavBuildSettings ArenaSettings() {
    NavBuildSettings settings;
    settings.cellSize = 0.25f;
    return settings;
}

inline std::shared_ptr<NavMeshInstance> Arena() {
    // Baked on the first call only; a failed bake is kept as null and not retried.
    static std::shared_ptr<NavMeshInstance> mesh = [] {
        auto data = NavMeshBuilder::Build(ArenaInput(), ArenaSettings());
        return data ? NavMeshInstance::Create(*data) : nullptr;
    }();
    return mesh;
}

inline Vector3 TargetAt(int i, float t) {
    const float phase = static_cast<float>(i) * 0.7f;
    // Radii go from 20 to 34 m and repeat after eight targets. At t = 0, target 9 has phase 6.3
    // and radius 22, so it starts near (22, 0, 0.37).
    const float r = 20.0f + 2.0f * static_cast<float>(i % 8);
    return {r * std::cos(t * 0.05f + phase), 0, r * std::sin(t * 0.05f + phase)};
}

inline std::vector<Vector3> StartPositions(int n) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-kHalf + 2, kHalf - 2);
    std::vector<Vector3> out;
    const auto& mesh = *Arena();
    while (static_cast<int>(out.size()) < n) {
        NavMeshHit hit;
        // A point with no mesh within reach is dropped and redrawn, so the loop ends with exactly
        // n positions. The braces fix the draw order, x before z.
        if (mesh.SamplePosition({u(rng), 0, u(rng)}, 0.3f, NavArea::kAllAreas, hit))
            out.push_back(hit.position);
    }
    return out;
}

}  // namespace benchnav
