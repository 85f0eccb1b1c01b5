/*
 * Feeds the in-game advertising SDK with consent and a camera. Startup comes either from Start,
 * when the content asks for it, or from an outside call to Init, as the ads manager makes once
 * mediation is ready. Separately, Update watches the active scene and hands the SDK a new camera
 * after each change.
 */
#include "game/services/ads/InGameAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/ads/InGameAdsSdk.h"

using namespace engine;

Ref<InGameAdsManager> InGameAdsManager::instance;

ENGINE_REGISTER(InGameAdsManager, "InGameAdsManager") {
    r.Field("_initOnStart", &InGameAdsManager::_initOnStart);
}

ENGINE_ON_TEST_RESET() {
    InGameAdsManager::instance.reset();
}

namespace {

// The main camera of `scene`: while the previous scene is still being unloaded its camera may still be
// enabled, so the engine's main camera is taken only when it belongs to the new scene.
Camera* MainCameraOf(Scene scene) {
    Camera* main = Camera::main();
    if (main && main->gameObject()->scene() == scene) return main;
    Camera* first = nullptr;
    // Prefers a camera tagged MainCamera, then the first one found in the scene. If the scene has
    // none, the engine's main camera is returned even from another scene, and it may be null.
    for (Camera* c : Camera::allCameras()) {
        if (!(c->gameObject()->scene() == scene)) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first ? first : main;
}

}  // namespace

void InGameAdsManager::Awake() {
    if (!instance) instance = this;
    DontDestroyOnLoad(gameObject());
}

void InGameAdsManager::OnEnable() {
    // Only changes made while enabled count.
    _activeScene = SceneManager::GetActiveScene();
}

void InGameAdsManager::Start() {
    if (!_initOnStart) return;
    // The camera is handed over before Init, so the SDK has it when it starts.
    SetMainCamera(Camera::main());
    Init();
}

// Compares scenes every frame instead of subscribing to an event. The new scene is stored first,
// so each change is handled once.
void InGameAdsManager::Update() {
    Scene active = SceneManager::GetActiveScene();
    if (active == _activeScene) return;
    _activeScene = active;
    OnActiveSceneChanged(active);
}

void InGameAdsManager::OnActiveSceneChanged(Scene scene) {
    SetMainCamera(MainCameraOf(scene));
}

// Any status other than Accepted is passed on as no consent.
void InGameAdsManager::Init() {
    Init(AdsMediationSdk::Get().consentStatus() == sdk::AdConsentStatus::Accepted);
}

void InGameAdsManager::Init(bool isGdprApplied) {
    sdk::InGameAdvertising& ads = InGameAdsSdk::Get();
    // Consent goes in before Start, so the SDK does not begin without knowing it.
    ads.SetConsent(isGdprApplied);
    ads.Start();
}

void InGameAdsManager::Terminate() {
    InGameAdsSdk::Get().Stop();
}

void InGameAdsManager::SetMainCamera(Camera* newCamera) {
    _camera = newCamera;
    InGameAdsSdk::Get().SetMainCamera(newCamera);
}
