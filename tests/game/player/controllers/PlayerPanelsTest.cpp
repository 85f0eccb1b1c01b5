// The players and the panels of the services scene: the death panels and the sandbox's own revive, the
// control blocks that follow the chosen device, the weapon info, and the story player's restart panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "game/player/weapons/WeaponController.h"
#include "game/screens/GamePanel.h"
#include "game/screens/RevivePanel.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SandboxManager.h"
#include "game/screens/SiegeGamePanel.h"
#include "game/screens/StoryRestartPanel.h"
#include "game/screens/WeaponRespawnPanel.h"
#include "tests/game/player/controllers/PlayerRig.h"

using namespace engine;
using namespace playertest;

namespace {

// Frames of 1/60 s of game time.
constexpr int kFramesBeforeTwoSeconds = 114;
// 114 frames are 1.9 s and 12 more make 126 frames, or 2.1 s. The two checks thus sit 0.1 s either
// side of the two-second mark, and neither depends on the exact frame in which the wait ends.
constexpr int kFramesPastTwoSeconds = 12;

class PlayerPanelsTest : public PlayerTest {
  protected:
    static bool Shown(const PanelUI* panel) { return panel->gameObject()->activeSelf(); }
    // A scene with weapon switches: base weapon slot 1, unarmed slot 0.
    void AddWeapons(bool unarmedStart) {
        // Weapon() hands out plain pointers into the fixture's `weapons` list, so the data set
        // here lives only until Reset() or the end of the test.
        auto* weapons = GameObject::Create("Weapons")->AddComponent<WeaponController>();
        weapons->_baseWeapons.emplace_back(Weapon(1));
        weapons->_unarmedWeapon = Weapon(0);
        // The feature flag is static and belongs to no scene object, so a test sets it along with
        // the weapons, and does so before Build() runs the player's first frame.
        WeaponController::SetUnarmedStartFeature(unarmedStart);
    }
    // A sandbox scene's manager, kept from waiting for the services scene.
    static void AddSandboxManager() {
        GameObject::Create("Sandbox")->AddComponent<SandboxManager>()->SetEnabled(false);
    }
};

// One row of the death test. `respawnPanel` names the panel that must appear: true for the
// WeaponRespawnPanel, false for the RevivePanel. The other one must stay hidden.
struct DeathPanelCase {
    const char* name;
    bool unarmedStart;
    bool respawnPanel;
};

class DeathPanelTest : public PlayerPanelsTest, public ::testing::WithParamInterface<DeathPanelCase> {};

TEST_P(DeathPanelTest, TheOfferShowsTwoSecondsAfterDeathAndTheSkipRevives) {
    const DeathPanelCase& c = GetParam();
    AddWeapons(c.unarmedStart);
    // Both panels exist in both rows, so the one that appears is picked by the unarmed-start flag
    // and not by which panel could be found.
    UIManager* ui = AddPanels<RevivePanel, WeaponRespawnPanel>();
    auto* revive = ui->GetPanel<RevivePanel>();
    auto* respawn = ui->GetPanel<WeaponRespawnPanel>();
    Rig rig = Build();

    rig.health->Kill();
    Step(kFramesBeforeTwoSeconds);
    EXPECT_FALSE(Shown(revive));
    EXPECT_FALSE(Shown(respawn));
    Step(kFramesPastTwoSeconds);
    EXPECT_EQ(Shown(revive), !c.respawnPanel);
    EXPECT_EQ(Shown(respawn), c.respawnPanel);
    EXPECT_FALSE(rig.character->activeSelf()) << "the player waits for the panel";

    // Only the respawn panel's skip is pressed. The "Armed" row ends with the player still dead
    // and the revive panel open.
    if (c.respawnPanel) {
        respawn->OnSkipButton();
        EXPECT_TRUE(rig.character->activeSelf());
        EXPECT_FALSE(rig.health->IsDeath());
    }
}

// The last argument names each row after its `name` field. GoogleTest needs these names to be
// unique and made of letters, digits or underscores, so a new row must not use spaces.
INSTANTIATE_TEST_SUITE_P(Cases, DeathPanelTest,
                         ::testing::Values(DeathPanelCase{"Armed", false, false},
                                           DeathPanelCase{"UnarmedStart", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both panels are in the scene here and the unarmed start is on, the same setup that offers the
// respawn panel elsewhere. The sandbox manager is what makes the difference: the player comes back
// without a panel.
TEST_F(PlayerPanelsTest, TheSandboxStartsAndRevivesWithTheWandAndNoPanel) {
    for (bool startWithWand : {false, true}) {
        SCOPED_TRACE(startWithWand ? "starts with the wand" : "starts with a custom weapon");
        Reset();
        AddWeapons(true);
        // Set to true up front so that the last check of the loop can tell whether the death or
        // the revive has changed it.
        WeaponController::SetArmedState(true);
        AddSandboxManager();
        UIManager* ui = AddPanels<RevivePanel, WeaponRespawnPanel>();
        // The start choice has to be made in the configure step, because Build() activates the
        // player and runs its first frame before it returns.
        Rig rig = Build([&](Rig& r) { r.controller->_isStartWithWand = startWithWand; });
        Step();
        EXPECT_TRUE(rig.controller->IsWand());
        EXPECT_TRUE(rig.wand->gameObject()->activeSelf());
        // 3 is the slot that BuildBody() gives the kit character at the start. Build() also sets
        // custom weapon 1 and AddWeapons() unarmed slot 0, and neither may replace it here.
        EXPECT_EQ(Equipped(rig), 3) << "no spawn weapon in the sandbox";

        rig.health->Kill();
        Step(kFramesBeforeTwoSeconds);
        EXPECT_FALSE(rig.character->activeSelf());
        Step(kFramesPastTwoSeconds);
        EXPECT_TRUE(rig.character->activeSelf()) << "revived by the sandbox after 2 s";
        EXPECT_FLOAT_EQ(rig.health->Hp(), 100);
        EXPECT_TRUE(rig.controller->IsWand());
        EXPECT_FALSE(Shown(ui->GetPanel<RevivePanel>()));
        EXPECT_FALSE(Shown(ui->GetPanel<WeaponRespawnPanel>()));
        EXPECT_TRUE(WeaponController::IsArmedOnSpawn()) << "the sandbox leaves the armed-spawn flag alone";
    }
}

TEST_F(PlayerPanelsTest, TheDeviceSwitchShowsItsControlsOnTheSandboxOrTheSiegePanel) {
    for (bool siege : {false, true}) {
        SCOPED_TRACE(siege ? "siege" : "sandbox");
        Reset();
        UIManager* ui = AddPanels<SandboxGamePanel, SiegeGamePanel>();
        // The order matters: index 0 is the sandbox panel and index 1 the siege panel, and `siege`
        // picks from it below. For siege = true the addressed panel is panels[1] and the other is
        // panels[0].
        WandGamePanel* panels[] = {ui->GetPanel<SandboxGamePanel>(), ui->GetPanel<SiegeGamePanel>()};
        for (WandGamePanel* panel : panels) {
            // The blocks must be in place before Build(), whose first frame already shows the
            // weapon controls.
            panel->_weaponControlsBlock = HiddenBlock("Weapon Controls");
            panel->_toolControlsBlock = HiddenBlock("Tool Controls");
        }
        WandGamePanel* addressed = panels[siege ? 1 : 0];
        WandGamePanel* other = panels[siege ? 0 : 1];

        Rig rig = Build([&](Rig& r) { r.controller->_isSiegeMode = siege; });
        EXPECT_TRUE(addressed->_weaponControlsBlock->IsShown());
        EXPECT_FALSE(addressed->_toolControlsBlock->IsShown());
        Tap(KeyCode::F);
        EXPECT_FALSE(addressed->_weaponControlsBlock->IsShown());
        EXPECT_TRUE(addressed->_toolControlsBlock->IsShown());
        // F has switched to the tool. This call goes back to the weapon without a key, so both
        // ways of switching have to update the blocks.
        rig.controller->ShowWeapon();
        EXPECT_TRUE(addressed->_weaponControlsBlock->IsShown());
        EXPECT_FALSE(addressed->_toolControlsBlock->IsShown());
        EXPECT_FALSE(other->_weaponControlsBlock->IsShown());
        EXPECT_FALSE(other->_toolControlsBlock->IsShown());
    }
}

TEST_F(PlayerPanelsTest, EquippingShowsTheWeaponInfoOnlyWhileTheCharacterExists) {
    UIManager* ui = AddPanels<GamePanel>();
    SimpleBlockUI* info = HiddenBlock("Weapon Info");
    ui->GetPanel<GamePanel>()->_weaponInfo = info;
    // With the equip on spawn turned off, the block is still hidden after the first frame, and the
    // EquipWeapon() call below is what shows it.
    Rig rig = Build([](Rig& r) { r.controller->_disableEquipWeaponOnSpawned = true; });
    EXPECT_FALSE(info->IsShown());

    rig.controller->EquipWeapon(Weapon(2));
    EXPECT_TRUE(info->IsShown());
    info->Hide();
    // This clears only the controller's reference. The character object itself stays in the scene.
    // The block was hidden just before, so it would be seen if the second equip showed it again.
    rig.controller->_fpsCharacter.reset();
    rig.controller->EquipWeapon(Weapon(1));
    EXPECT_FALSE(info->IsShown());
}

TEST_F(PlayerPanelsTest, MissingPanelsAreReportedAndThePlayerPlaysOn) {
    {
        SCOPED_TRACE("a panel manager without the HUD panels");
        AddPanels<StoryRestartPanel>();
        // The capture starts before Build(), since the missing HUD panels are reported while the
        // player is being set up.
        LogCapture logs;
        Rig rig = Build();
        FinishEquip(rig);
        EXPECT_EQ(Equipped(rig), 1);
        EXPECT_TRUE(logs.Has(LogLevel::Error, "found no GamePanel"));
        EXPECT_TRUE(logs.Has(LogLevel::Error, "found no SandboxGamePanel"));
        rig.health->Kill();
        // No frame runs between the kill and this check, so the RevivePanel is looked up at the
        // death itself and not when the two seconds are over.
        EXPECT_TRUE(logs.Has(LogLevel::Error, "found no RevivePanel"));
    }
    {
        SCOPED_TRACE("no panel manager");
        // The panel manager of the first block is still in the scene. Without the reset this half
        // would find it and never reach the case of no manager.
        Reset();
        LogCapture logs;
        Rig rig = Build();
        EXPECT_FALSE(logs.Has(LogLevel::Error, "found no GamePanel"))
            << "a bare scene has no HUD to look for";
        rig.health->Kill();
        EXPECT_TRUE(logs.Has(LogLevel::Error, "no UIManager to show the RevivePanel"));
    }
}

TEST_F(PlayerPanelsTest, TheStoryPlayersDeathShowsTheRestartPanelAtOnce) {
    UIManager* ui = AddPanels<StoryRestartPanel>();
    Rig rig = BuildStory();
    EXPECT_FALSE(Shown(ui->GetPanel<StoryRestartPanel>()));
    rig.health->Kill();
    // Checked without a step after the kill: the panel opens within the death call, with none of
    // the two-second wait of the other player.
    EXPECT_TRUE(Shown(ui->GetPanel<StoryRestartPanel>()));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the restart panel pauses the game";
}

}  // namespace
