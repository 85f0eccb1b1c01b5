#pragma once
// Fetches the game's switches from the remote configuration when the services scene starts. A build
// whose version the remote "UnapprovedVersion" names exactly gets every full-screen ad switched off.
// Readers subscribe to ConfigFetchedEvent, raised after every fetch that brought cached or remote values.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine::sdk {
class RemoteConfigValues;
}

class RemoteConfigManager : public engine::Behaviour {
    ENGINE_CLASS(RemoteConfigManager, engine::Behaviour)

  public:
    static engine::Ref<RemoteConfigManager> Instance;

    engine::Event<> ConfigFetchedEvent;

    bool GameSceneStartAd() const { return _gameSceneStartAd; }
    void SetGameSceneStartAd(bool v) { _gameSceneStartAd = v; }
    bool AppStartAd() const { return _appStartAd; }
    void SetAppStartAd(bool v) { _appStartAd = v; }
    bool AppResumeAd() const { return _appResumeAd; }
    void SetAppResumeAd(bool v) { _appResumeAd = v; }
    bool MoveTutorialAdToComplete() const { return _moveTutorialAdToComplete; }
    void SetMoveTutorialAdToComplete(bool v) { _moveTutorialAdToComplete = v; }
    bool TimerAd() const { return _timerAd; }
    void SetTimerAd(bool v) { _timerAd = v; }
    bool ShowBoostsPanel() const { return _showBoostsPanel; }
    void SetShowBoostsPanel(bool v) { _showBoostsPanel = v; }
    float TimerAdDelay() const { return _timerAdDelay; }
    void SetTimerAdDelay(float v) { _timerAdDelay = v; }
    const std::string& UnapprovedVersion() const { return _unapprovedVersion; }
    void SetUnapprovedVersion(std::string v) { _unapprovedVersion = std::move(v); }

    // Stops listening to the service's fetches.
    void Dispose();

    // Applies one delivery of values (the service's fetch-completed callback).
    void ApplyFetch(const engine::sdk::RemoteConfigValues& values);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine InitializeChain();

    bool _gameSceneStartAd = false;
    bool _appStartAd = false;
    bool _appResumeAd = false;
    bool _moveTutorialAdToComplete = false;
    bool _timerAd = false;
    bool _showBoostsPanel = false;
    float _timerAdDelay = 0;
    std::string _unapprovedVersion;
    std::optional<int> _fetchSubscription;
};
