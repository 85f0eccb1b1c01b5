#pragma once
// Test double of the cloud service stack: each step answers as scripted in a later frame, FetchConfigs
// delivers the scripted values, and every call is recorded.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/cloud/CloudServices.h"

namespace engine::sdk {

class ScriptedCloudServices : public CloudServices {
  public:
    ScriptedCloudServices();

    std::shared_ptr<CloudTask> CheckInternetConnection() override;
    std::shared_ptr<CloudTask> InitializeServices() override;
    bool isSignedIn() const override;
    std::shared_ptr<CloudTask> SignInAnonymously() override;
    const std::string& playerId() const override;
    int AddFetchCompleted(FetchCompleted callback) override;
    void RemoveFetchCompleted(int id) override;
    void FetchConfigs() override;
    const RemoteConfigValues& config() const override;

    void SetInternet(bool online);
    void SetInitializeAnswer(bool ok, std::string error = {});
    void SetSignInAnswer(bool ok, std::string error = {});
    void SetSignedIn(bool signedIn);
    void SetFetchAnswer(RemoteConfigValues values);

    // "CheckInternetConnection", "InitializeServices", "SignInAnonymously", "FetchConfigs".
    const std::vector<std::string>& calls() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
