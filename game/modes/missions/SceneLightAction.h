#pragma once
// Moves the scene light's intensity and the ambient intensity to new values together, over a duration of
// game time, through the scene's lighting manager. Stopping leaves the light as it is.

#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class SceneLightAction : public MyAction {
    ENGINE_CLASS(SceneLightAction, MyAction)

  public:
    // Content.
    float _lightIntensity = 1;
    float _ambientIntensity = 1;
    float _transitionDuration = 1;  // seconds

    void Play() override;
};

}  // namespace MyMissions
