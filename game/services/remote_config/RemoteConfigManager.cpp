/*
 * Turns remote configuration into the game's ad and panel switches. Awake publishes the instance
 * and starts a routine that prepares the cloud services, subscribes and then requests a fetch.
 * Each delivery goes through ApplyFetch, which updates the fields and then notifies listeners;
 * Dispose ends the subscription.
 */
#include "game/services/remote_config/RemoteConfigManager.h"

#include "engine/core/StaticReset.h"
#include "engine/io/Application.h"
#include "engine/sdk/cloud/RemoteConfigValues.h"
#include "game/services/remote_config/CloudServicesSdk.h"

using namespace engine;

Ref<RemoteConfigManager> RemoteConfigManager::Instance;

ENGINE_REGISTER(RemoteConfigManager, "RemoteConfigManager") {}

ENGINE_ON_TEST_RESET() {
    RemoteConfigManager::Instance.reset();
}

void RemoteConfigManager::Awake() {
    Instance = this;
    StartRoutine(InitializeChain());
}

void RemoteConfigManager::OnDestroy() {
    // The service outlives the services scene; a later fetch must not reach a destroyed manager.
    Dispose();
}

Routine RemoteConfigManager::InitializeChain() {
    sdk::CloudServices& cloud = CloudServicesSdk::Get();
    auto online = cloud.CheckInternetConnection();
    co_await online;
    // Offline, setup and sign-in are skipped but the fetch is still requested. Online, a failure
    // in either step ends the routine before it subscribes.
    if (online->succeeded()) {
        auto init = cloud.InitializeServices();
        co_await init;
        if (!init->succeeded()) co_return;
        if (!cloud.isSignedIn()) {
            auto signIn = cloud.SignInAnonymously();
            co_await signIn;
            if (!signIn->succeeded()) co_return;
        }
    }
    // Subscribing comes before the fetch so its delivery has a listener, and the check keeps one
    // registration per manager.
    if (!_fetchSubscription) {
        Ref<RemoteConfigManager> self(this);
        _fetchSubscription = cloud.AddFetchCompleted([self](const sdk::RemoteConfigValues& values) {
            if (RemoteConfigManager* manager = self.get()) manager->ApplyFetch(values);
        });
    }
    cloud.FetchConfigs();
}

void RemoteConfigManager::Dispose() {
    if (!_fetchSubscription) return;
    CloudServicesSdk::Get().RemoveFetchCompleted(*_fetchSubscription);
    _fetchSubscription.reset();
}

void RemoteConfigManager::ApplyFetch(const sdk::RemoteConfigValues& values) {
    // Default values change no field and raise no event.
    if (values.origin() == sdk::ConfigOrigin::Default) return;
    _unapprovedVersion = values.GetString("UnapprovedVersion");
    // The versions are compared as whole strings: "1.2" does not match "1.2.0". An empty value
    // approves every build.
    const bool approved = _unapprovedVersion.empty() || _unapprovedVersion != Application::version();
    if (approved) {
        _appStartAd = values.GetBool("AppStartAd");
        _gameSceneStartAd = values.GetBool("GameSceneStartAd");
        _appResumeAd = values.GetBool("AppResumeAd");
        _moveTutorialAdToComplete = values.GetBool("MoveTutorialAdToComplete");
        // This switch has no remote key here; it follows approval alone.
        _timerAd = true;
        _showBoostsPanel = values.GetBool("ShowBoostsPanel");
    } else {
        _gameSceneStartAd = false;
        _appStartAd = false;
        _appResumeAd = false;
        _moveTutorialAdToComplete = true;
        _timerAd = false;
        _showBoostsPanel = true;
    }
    _timerAdDelay = values.GetFloat("TimerAdDelay");
    // Raised last, so listeners read a fully updated set.
    ConfigFetchedEvent.Invoke();
}
