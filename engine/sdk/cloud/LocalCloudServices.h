#pragma once
// The cloud stand-in: start-up and anonymous sign-in happen locally (the player id is kept in the data
// folder), the remote configuration is fetched over HTTP from the configured address and cached in the
// data folder, so the last fetched values survive a restart.
//
// Fetch outcome: a good reply -> its values, origin Remote, cache rewritten. No address, not signed in,
// no network or a bad reply -> the reason is logged and the cache is reported (origin Cached), or,
// without a readable cache, no values (origin Default). Nothing here throws or crashes on bad data.

#include <memory>

#include "engine/sdk/cloud/CloudServices.h"
#include "engine/sdk/cloud/CloudSettings.h"

namespace engine::sdk {

class LocalCloudServices : public CloudServices {
  public:
    static constexpr const char* kCacheFile = "remote_config_cache.json";
    static constexpr const char* kPlayerFile = "cloud_player_id.txt";

    explicit LocalCloudServices(CloudSettings settings);
    ~LocalCloudServices() override;

    std::shared_ptr<CloudTask> CheckInternetConnection() override;
    std::shared_ptr<CloudTask> InitializeServices() override;
    bool isSignedIn() const override;
    std::shared_ptr<CloudTask> SignInAnonymously() override;
    const std::string& playerId() const override;
    int AddFetchCompleted(FetchCompleted callback) override;
    void RemoveFetchCompleted(int id) override;
    void FetchConfigs() override;
    const RemoteConfigValues& config() const override;

    bool isInitialized() const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace engine::sdk
