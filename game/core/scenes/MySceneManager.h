#pragma once
// The base of every scene manager: on its first frame it waits for the services scene, then runs
// OnServicesReady exactly once.

#include "engine/core/Behaviour.h"

class MySceneManager : public engine::Behaviour {
    ENGINE_CLASS(MySceneManager, engine::Behaviour)

public:
    virtual void OnServicesReady() = 0;

protected:
    // The first-frame step; overrides run this first.
    void Start() override;
};
