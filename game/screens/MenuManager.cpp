/*
 * Publishes the menu scene's manager, asks for the menu ad at start and opens the menu panel when
 * OnServicesReady is called.
 */
#include "game/screens/MenuManager.h"

#include "engine/core/StaticReset.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/MenuPanel.h"
#include "game/services/ads/AdsManager.h"

engine::Ref<MenuManager> MenuManager::Instance;

ENGINE_ON_TEST_RESET() {
    // The static reference would otherwise carry over from one test to the next.
    MenuManager::Instance.reset();
}

ENGINE_REGISTER(MenuManager, "MenuManager") {}

void MenuManager::Awake() {
    Instance = engine::Ref<MenuManager>(this);
}

void MenuManager::Start() {
    MySceneManager::Start();
    // Without an ads manager the menu starts with no ad.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowMenuLoadedInterstitial();
}

void MenuManager::OnServicesReady() {
    UIManager::Instance->ShowPanel<MenuPanel>();
}
