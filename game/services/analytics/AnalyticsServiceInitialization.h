#pragma once
// Checks the analytics SDK's dependencies on its first frame and switches data collection on when the
// SDK is available.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class AnalyticsServiceInitialization : public engine::Behaviour {
    ENGINE_CLASS(AnalyticsServiceInitialization, engine::Behaviour)

  protected:
    void Start() override;

  private:
    engine::Routine Initialize();
};
