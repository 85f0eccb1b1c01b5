#pragma once
// Test double of the in-game advertising SDK: it records every call the game makes, in order
// ("SetConsent false", "Start", "SetMainCamera Main Camera", "SetMainCamera none", "Stop"), and keeps the
// state those calls leave.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sdk/ingame/InGameAdvertising.h"

namespace engine::sdk {

class ScriptedInGameAds : public InGameAdvertising {
  public:
    ~ScriptedInGameAds() override;

    void SetConsent(bool granted) override;
    void Start() override;
    void Stop() override;
    void SetMainCamera(Camera* camera) override;

    const std::vector<std::string>& calls() const { return calls_; }
    bool consent() const { return consent_; }
    bool isStarted() const { return started_; }
    int startCalls() const { return startCalls_; }
    Camera* mainCamera() const;

  private:
    std::vector<std::string> calls_;
    bool consent_ = false;
    bool started_ = false;
    int startCalls_ = 0;
    Ref<Camera> camera_;
};

}  // namespace engine::sdk
