/*
 * Starts a story level in a fixed order: the panel, the level-start ad, then the level controller.
 */
#include "game/screens/StorySceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/StoryGamePanel.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(StorySceneManager, "StorySceneManager") {
    r.Field("_levelController", &StorySceneManager::_levelController);
}

void StorySceneManager::OnServicesReady() {
    UIManager::Instance->ShowPanel<StoryGamePanel>();
    // Without an ads manager the level simply starts with no ad.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowStoryLevelStartInterstitial();
    // The panel is already up at this point, so the log is what tells a missing controller from a
    // slow start.
    if (!_levelController) {
        engine::Debug::LogError("StorySceneManager '{}': no level controller to start", gameObject()->name());
        return;
    }
    _levelController->Activate();
}
