#pragma once
// An adapter over one library that takes part in the frame (physics, audio, rendering, web requests).
// The frame loop (engine/core/Frame.cpp) calls every registered system at fixed points of the frame,
// in ascending `order`. Modules create and register their system the first time they are used.

#include <memory>

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void OnInput() {}                 // start of frame: read devices, dispatch input actions
    virtual void OnFixedStep(float /*dt*/) {} // after FixedUpdate: step the simulation by dt game seconds
    virtual void OnAfterFixedStep() {}        // after the step: contact and trigger callbacks
    virtual void OnAnimate(float /*dt*/) {}   // after routines: state machines, clips, animation events
    virtual void OnTweens() {}                // after animation
    virtual void OnRender() {}                // after LateUpdate
    virtual void OnEndOfFrame() {}            // last: hand finished background work to the main thread
    virtual void OnReset() {}                 // tests: forget every object and pending operation
};

// Adds a system to the frame; systems live until the program ends.
void AddSystem(std::shared_ptr<EngineSystem> system, int order = 0);

}  // namespace engine
