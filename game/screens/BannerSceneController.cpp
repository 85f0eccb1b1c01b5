/*
 * OnEnable passes _adPosition to the ads manager, or logs a warning with the object's path when
 * there is none.
 */
#include "game/screens/BannerSceneController.h"

#include "engine/log/Debug.h"
#include "game/services/ads/AdsManager.h"

namespace engine::sdk {
// Content refers to a position by these names, so renaming one breaks the content that uses it.
ENGINE_DEFINE_ENUM(BannerPosition, "BannerPosition",
                   {{"TopCenter", 0},
                    {"TopLeft", 1},
                    {"TopRight", 2},
                    {"Centered", 3},
                    {"BottomLeft", 4},
                    {"BottomCenter", 5},
                    {"BottomRight", 6}})
}  // namespace engine::sdk

ENGINE_REGISTER(BannerSceneController, "BannerSceneController") {
    r.Field("_adPosition", &BannerSceneController::_adPosition);
}

void BannerSceneController::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowBanner(_adPosition);
    else
        engine::Debug::LogWarning("BannerSceneController {}: there is no AdsManager; no banner is shown",
                                  DebugPath());
}
