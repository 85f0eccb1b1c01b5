#pragma once
// Lives on its own object for the whole run and hands the application's pause and resume to the
// attribution provider, so tracking resumes when the game comes back from the background.

#include "engine/core/Behaviour.h"

namespace Quillon::AttributionAnalytics {

class AttributionCallbackObject : public engine::Behaviour {
    ENGINE_CLASS(AttributionCallbackObject, engine::Behaviour)

  protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Quillon::AttributionAnalytics
