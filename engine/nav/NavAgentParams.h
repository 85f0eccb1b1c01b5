#pragma once
// The tuning of one navigation agent.

#include "engine/nav/NavArea.h"

namespace engine {

// How hard an agent works at steering round other agents (more samples cost more per tick).
enum class NavAvoidance { None, Low, Medium, High };

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;         // metres per second
    float acceleration = 8.0f;  // metres per second squared, also used for braking
    // Degrees per second. The crowd does not rotate anything; the owner turns its object towards the
    // velocity at this rate.
    float angularSpeed = 120.0f;
    // The agent comes to rest once the path's remaining length is within this distance.
    float stoppingDistance = 0.0f;
    // Slows down ahead of the stop so as to arrive at rest instead of braking after the stop point.
    bool autoBraking = true;
    int areaMask = NavArea::kAllAreas;
    NavAvoidance avoidance = NavAvoidance::Medium;

    friend bool operator==(const NavAgentParams&, const NavAgentParams&) = default;
};

}  // namespace engine
