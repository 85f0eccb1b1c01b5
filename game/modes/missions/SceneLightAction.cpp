/*
 * Passes both target intensities and one duration to the lighting manager in a single call,
 * keeping no state of its own. A LightingSceneManager has to exist when the action plays.
 */
#include "game/modes/missions/SceneLightAction.h"

#include "game/core/LightingSceneManager.h"

namespace MyMissions {

ENGINE_REGISTER(SceneLightAction, "MyMissions.SceneLightAction") {
    r.Field("_lightIntensity", &SceneLightAction::_lightIntensity);
    r.Field("_ambientIntensity", &SceneLightAction::_ambientIntensity);
    r.Field("_transitionDuration", &SceneLightAction::_transitionDuration);
}

void SceneLightAction::Play() {
    LightingSceneManager::Instance->LightAnimation(_lightIntensity, _ambientIntensity, _transitionDuration);
}

}  // namespace MyMissions
