/*
 * Builds the world the menu screen tests run in and takes it down again. SetUp opens an empty
 * preference folder and installs the scripted SDKs before it loads any scene, because the managers
 * in the services scene use them from their first frame. That scene is assembled as JSON text: two
 * helpers generate the nextbot list and the references to its entries, and both must agree on ids
 * and order. Once the panels exist, the nextbot data is added to the choice panel. The remaining
 * methods count what the scripted SDKs recorded and step frames so that their events arrive.
 */
#include "tests/game/screens/menu/ScreensFixture.h"

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/Texture2D.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/analytics/AnalyticsSdk.h"
#include "tests/support/ContentHelpers.h"

namespace menutest {

namespace {

// Entry i sits 200 units below entry i - 1 in the scrolled list.
std::string NextbotEntries() {
    std::string entries;
    for (int i = 0; i < ScreensTest::kNextbots; ++i) {
        // The number makes the ids unique in the scene: entry 2 owns b2, i2, e2, t2, s2, l2 and
        // r2, and its references point to these same ids.
        const std::string n = std::to_string(i);
        if (i) entries += ",";
        // Entry 3 gets y = -600, and the scroll tests rely on this spacing. The three mark objects
        // start inactive, so a mark seen in a test was switched on by the panel.
        entries += R"({"name": "Entry)" + n + R"(", "position": [0, )" + std::to_string(-200 * i) +
                   R"(, 0], "components": [
              {"type": "Button", "id": "b)" +
                   n + R"("}, {"type": "Image", "id": "i)" + n + R"("},
              {"type": "SimpleListButtonUI", "id": "e)" +
                   n + R"(", "_btn": {"ref": "b)" + n + R"("}, "_icon": {"ref": "i)" + n +
                   R"("}, "_text": {"ref": "t)" + n + R"("},
               "_selector": {"ref": "s)" +
                   n + R"("}, "_locker": {"ref": "l)" + n + R"("},
               "_rewardAvailableImg": {"ref": "r)" +
                   n + R"("}}],
            "children": [
              {"name": "Text", "components": [{"type": "TextLabel", "id": "t)" +
                   n + R"("}]},
              {"id": "s)" +
                   n + R"(", "name": "Selected", "active": false},
              {"id": "l)" +
                   n + R"(", "name": "Locked", "active": false},
              {"id": "r)" +
                   n + R"(", "name": "Reward", "active": false}]})";
    }
    return entries;
}

// Produces the contents of the panel's nextbotButtons array. The order matters, since the position
// in that array is the number of the nextbot an entry stands for.
std::string EntryRefs() {
    std::string refs;
    for (int i = 0; i < ScreensTest::kNextbots; ++i)
        refs += std::string(i ? ", " : "") + R"({"ref": "e)" + std::to_string(i) + R"("})";
    return refs;
}

}  // namespace

void ScreensTest::SetUp() {
    // The process id and the test name keep test programs that run at the same time out of each
    // other's saves.
    folder_ = std::filesystem::temp_directory_path() /
              ("screens-menu-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left its folder behind, for example under a reused process
    // id. Old preferences would break the tests that expect a fresh save.
    std::filesystem::remove_all(folder_);
    ASSERT_TRUE(engine::PreferenceStore::Get().Open(folder_));

    // The fixture keeps a shared pointer as well, so tests can drive the SDK and read its call log
    // while the game uses it.
    ads = std::make_shared<engine::sdk::ScriptedAdsMediation>();
    AdsMediationSdk::Set(ads);
    analytics = std::make_shared<engine::sdk::ScriptedAnalytics>(true);
    AnalyticsSdk::Set(analytics);

    // All panels start inactive, so one is on screen only after it has been shown. "_isSubPanel"
    // is what lets the pause panel open over the game panel. The list's x of 7 and z of 3 are
    // there so that a test can see scrolling leave them alone.
    testsupport::AddContent("scenes/Service.scene.json", R"({"name": "Service", "objects": [
      {"name": "UI", "components": [{"type": "UIManager"}], "children": [
        {"name": "Menu", "active": false, "components": [{"type": "MenuPanel"}]},
        {"name": "Levels", "active": false, "components": [{"type": "LevelsPanel"}]},
        {"name": "SandboxLevels", "active": false, "components": [{"type": "SandboxLevelsPanel"}]},
        {"name": "Blorpix", "active": false, "components": [{"type": "BlorpixWorldPanel"}]},
        {"name": "Worlds", "active": false, "components": [{"type": "ChooseWorldPanel"}]},
        {"name": "Loading", "active": false, "components": [{"type": "LoadingPanel"}]},
        {"name": "StoryDone", "active": false, "components": [
          {"type": "StoryDoneNotificationPanel", "_playButton": {"ref": "storyPlay"},
           "_closeButton": {"ref": "storyClose"}}],
         "children": [{"name": "Play", "components": [{"type": "Button", "id": "storyPlay"}]},
                      {"name": "Close", "components": [{"type": "Button", "id": "storyClose"}]}]},
        {"name": "Nextbots", "active": false, "components": [
          {"type": "NextbotWorldPanel", "content": {"ref": "list"}, "chosenNextbotIcon": {"ref": "icon"},
           "nextbotPlayBtn": {"ref": "play"}, "nextbotButtons": [)" +
                                                             EntryRefs() + R"(]}],
         "children": [
          {"name": "Icon", "components": [{"type": "Image", "id": "icon"}]},
          {"id": "play", "name": "PlayButton", "active": false},
          {"id": "list", "name": "List", "position": [7, 0, 3], "children": [)" +
                                                             NextbotEntries() + R"(]}]},
        {"name": "Pause", "active": false, "components": [
          {"type": "PausePanel", "_isSubPanel": true, "_menuButton": {"ref": "pauseMenu"},
           "_resumeButton": {"ref": "pauseResume"}, "_senseSlider": {"ref": "sense"}}],
         "children": [
          {"name": "Menu", "components": [{"type": "Button", "id": "pauseMenu"}]},
          {"name": "Resume", "components": [{"type": "Button", "id": "pauseResume"}]},
          {"name": "Sense", "components": [{"type": "Slider", "id": "sense", "minValue": 0.1, "maxValue": 5}]}]},
        {"name": "Game", "active": false, "components": [
          {"type": "GamePanel", "_pauseButton": {"ref": "gamePause"}, "crosshair": {"ref": "g1"},
           "weaponInfo": {"ref": "g2"}, "reloadBtn": {"ref": "g3"}, "jumpBtn": {"ref": "g4"},
           "rpgAdBtn": {"ref": "g5"}, "grendaeLauncherBtn": {"ref": "g6"},
           "_nextbotSoundButton": {"ref": "gameSound"}, "adTimerBlock": {"ref": "adTimer"}}],
         "children": [
          {"name": "Pause", "components": [{"type": "Button", "id": "gamePause"}]},
          {"id": "g1", "name": "Crosshair"}, {"id": "g2", "name": "WeaponInfo"}, {"id": "g3", "name": "Reload"},
          {"id": "g4", "name": "Jump"}, {"id": "g5", "name": "RocketAd"}, {"id": "g6", "name": "Launcher"},
          {"name": "Sound", "components": [{"type": "Button", "id": "gameSound"}, {"type": "Image"}]},
          {"name": "AdTimer", "active": false, "components": [
            {"type": "TextLabel", "id": "adTimerText"},
            {"type": "TextBlock", "id": "adTimer", "_text": {"ref": "adTimerText"}}]}]}]},
      {"name": "Modes", "components": [{"type": "GameModeManager"}]},
      {"name": "Ads", "components": [{"type": "AdsManager"}]}]})");
    // Empty scenes under the names the game loads, so that a scene change in a test finds its
    // content.
    for (const char* scene : {"Start", "Menu", "Arena", "TEST Hub Mode", "Siege", "Sandbox Park"})
        testsupport::AddContent(std::string("scenes/") + scene + ".scene.json",
                                std::string(R"({"name": ")") + scene + R"(", "objects": []})");
    // The scene the game starts in, with the services beside it.
    testsupport::LoadScene("Start", engine::LoadSceneMode::Single);
    testsupport::LoadScene("Service");
    engine::Engine::Step();  // the ads manager starts the SDK on its first frame
    // Panel<T>() goes through this instance, so without it the loop below and the tests would
    // dereference null.
    ASSERT_TRUE(UIManager::Instance);

    // The panel receives plain pointers, while the fixture owns the sprites and infos. Growing the
    // vectors moves the unique_ptrs but not the objects they own, so pointers handed out earlier
    // stay valid.
    for (int i = 0; i < kNextbots; ++i) {
        sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4)));
        infos.push_back(std::make_unique<NextbotInfo>());
        infos.back()->_image = sprites.back().get();
        Panel<NextbotWorldPanel>()->nextbotInfos.emplace_back(infos.back().get());
    }
}

// The store is closed before its folder is deleted, so that nothing is still open in it or written
// to it afterwards.
void ScreensTest::TearDown() {
    engine::PreferenceStore::Get().Close();
    std::filesystem::remove_all(folder_);
}

// Matching by prefix also counts calls that are logged with arguments after the name.
int ScreensTest::Calls(const std::string& prefix) const {
    return int(std::count_if(ads->calls().begin(), ads->calls().end(),
                             [&](const std::string& c) { return c.starts_with(prefix); }));
}

int ScreensTest::Sent(const std::string& eventName) const {
    return int(std::count_if(analytics->events().begin(), analytics->events().end(),
                             [&](const auto& e) { return e.name == eventName; }));
}

void ScreensTest::Deliver() {
    engine::Engine::Steps(2);
}

// The completed event is what earns the reward, and it comes before the closed event. Closed on
// its own stands for an ad that was not watched to the end.
void ScreensTest::CompleteRewarded() {
    ads->EmitRewardedCompleted();
    ads->EmitRewardedClosed();
    Deliver();
}

}  // namespace menutest
