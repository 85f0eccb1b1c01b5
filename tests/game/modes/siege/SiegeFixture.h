#pragma once
// What the siege tests share: objects whose components get their fields before they wake, a save
// folder of its own with a started ads manager over a scripted SDK, and small UI builders.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/io/PreferenceStore.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/combat/HealthController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsMediationSdk.h"

namespace siegetest {

class SiegeFixture : public ::testing::Test {
  protected:
    void TearDown() override {
        if (!folder_.empty()) {
            engine::PreferenceStore::Get().Close();
            std::filesystem::remove_all(folder_);
        }
    }

    // An ads manager over a scripted SDK whose rewarded ad is ready.
    void StartAds() {
        if (!folder_.empty()) engine::PreferenceStore::Get().Close();
        folder_ = std::filesystem::temp_directory_path() /
                  ("siege-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(engine::PreferenceStore::Get().Open(folder_));
        sdk = std::make_shared<engine::sdk::ScriptedAdsMediation>();
        AdsMediationSdk::Set(sdk);
        ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        ads->_showGameSceneStartAd = false;
        ads->_showTimerAd = false;
        engine::Engine::Step();
        sdk->SetRewardedReady(true);
    }
    // The rewarded ad shown last is watched to its end (reported in a later frame).
    void CompleteAd() {
        sdk->EmitRewardedCompleted();
        sdk->EmitRewardedClosed();
        engine::Engine::Steps(2);
    }

    // An inactive object: components added to it wake when it is activated, after the test set them up.
    static engine::GameObject* Inactive(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetActive(false);
        if (parent) o->transform()->SetParent(parent->transform());
        return o;
    }
    static engine::GameObject* Object(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        return o;
    }
    static engine::Text* Label(const char* name, engine::GameObject* parent = nullptr) {
        return Object(name, parent)->AddComponent<engine::TextLabel>();
    }
    static engine::Button* Button(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Object(name, parent);
        o->AddComponent<engine::UIImage>();
        return o->AddComponent<engine::Button>();
    }
    // A full health controller of `hp` hit points, alive after its first frame.
    static HealthController* Health(engine::GameObject* o, int hp) {
        auto* health = o->AddComponent<HealthController>();
        health->_initSelf = true;
        health->_startHp = hp;
        return health;
    }
    static void StepSeconds(float s) { engine::Engine::Steps(int(s * 60 + 0.5f)); }
    static bool Paused() { return engine::Time::timeScale() == 0; }

    std::shared_ptr<engine::sdk::ScriptedAdsMediation> sdk;
    AdsManager* ads = nullptr;

  private:
    std::filesystem::path folder_;
};

}  // namespace siegetest
