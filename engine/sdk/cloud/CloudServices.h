#pragma once
// The cloud service stack as the game sees it: an internet-connection test, service start-up,
// anonymous sign-in and the remote configuration's fetch. Every answer, including the fetch-completed
// callback, arrives on the main thread in a later frame.

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/cloud/CloudTask.h"
#include "engine/sdk/cloud/RemoteConfigValues.h"

namespace engine::sdk {

class CloudServices {
  public:
    using FetchCompleted = std::function<void(const RemoteConfigValues&)>;

    virtual ~CloudServices() = default;

    // Succeeds when the device is online.
    virtual std::shared_ptr<CloudTask> CheckInternetConnection() = 0;
    virtual std::shared_ptr<CloudTask> InitializeServices() = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::shared_ptr<CloudTask> SignInAnonymously() = 0;
    virtual const std::string& playerId() const = 0;

    // Returns an id for RemoveFetchCompleted.
    virtual int AddFetchCompleted(FetchCompleted callback) = 0;
    virtual void RemoveFetchCompleted(int id) = 0;
    // Asks for the remote values (with empty user and application attributes). Whatever the outcome,
    // the fetch-completed callbacks hear the values in use: remote, else cached, else defaults.
    virtual void FetchConfigs() = 0;
    // The values of the last delivered fetch.
    virtual const RemoteConfigValues& config() const = 0;
};

}  // namespace engine::sdk
