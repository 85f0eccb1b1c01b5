/*
 * Gives each panel test a private environment: SetUp opens an empty preference folder, installs
 * the scripted SDK, adds an AdsManager and runs one frame, and TearDown closes the store and
 * deletes the folder. A derived SetUp has to call this one first, then build its objects with the
 * static helpers and add the panel manager last, over finished panels. The test keeps a handle on
 * the installed SDK, so it can decide whether an ad is ready and how it ends.
 */
#pragma once
// A save folder of its own, a started ads manager over a scripted SDK, and small builders for the
// buttons, labels, sliders and blocks the panels are made of.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PreferenceStore.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ui/MySlider.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/UIManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsMediationSdk.h"

namespace panelstest {

class PanelsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs apart. The name of a parameterized
        // test contains a slash, as in Name/0, so each of its cases gets a subfolder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("panels-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(engine::PreferenceStore::Get().Open(folder_));
        sdk = std::make_shared<engine::sdk::ScriptedAdsMediation>();
        // Installed before the manager is created and stepped, so that it starts on the scripted
        // SDK. Its two automatic ads are likewise switched off before that first frame.
        AdsMediationSdk::Set(sdk);
        ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        ads->_showGameSceneStartAd = false;
        ads->_showTimerAd = false;
        engine::Engine::Step();
    }
    void TearDown() override {
        // The store is closed first, so that it no longer uses the folder when the folder is
        // deleted.
        engine::PreferenceStore::Get().Close();
        std::filesystem::remove_all(folder_);
    }

    // The rewarded ad shown last is watched to its end (the SDK reports it in a later frame).
    void CompleteAd() {
        // The completion has to come before the close: a close alone is how SkipAd reports an ad
        // left early, which earns nothing.
        sdk->EmitRewardedCompleted();
        sdk->EmitRewardedClosed();
        engine::Engine::Steps(2);
    }
    void SkipAd() {
        sdk->EmitRewardedClosed();
        engine::Engine::Steps(2);
    }

    static engine::GameObject* Object(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name);
        if (parent) o->transform()->SetParent(parent->transform());
        return o;
    }
    static engine::Button* Button(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Object(name, parent);
        o->AddComponent<engine::UIImage>();
        return o->AddComponent<engine::Button>();
    }
    static engine::Text* Label(const char* name, engine::GameObject* parent = nullptr) {
        return Object(name, parent)->AddComponent<engine::TextLabel>();
    }
    static SimpleBlockUI* Block(const char* name, engine::GameObject* parent = nullptr) {
        return Object(name, parent)->AddComponent<SimpleBlockUI>();
    }
    static MySlider* Slider(engine::GameObject* parent) {
        engine::GameObject* o = Object("Slider", parent);
        auto* slider = o->AddComponent<MySlider>();
        slider->_sliderFillImage = engine::Ref(o->AddComponent<engine::UIImage>());
        slider->_countText = engine::Ref(Label("Count", o));
        return slider;
    }
    // A panel manager over the panels already made under `root`.
    static UIManager* Manager(engine::GameObject* root) { return root->AddComponent<UIManager>(); }

    static bool Paused() { return engine::Time::timeScale() == 0; }

    std::shared_ptr<engine::sdk::ScriptedAdsMediation> sdk;
    AdsManager* ads = nullptr;
    std::filesystem::path folder_;
};

}  // namespace panelstest
