// The player as the game ships it, on the shooting range: the real content loads clean, scripted
// keyboard and mouse input walks and jumps the first-person character through its input actions, and a
// shot from each of the two weapons takes that weapon's damage off a range dummy. Frames are the
// engine's headless frames (1/60 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogCapture.h"
#include "game/core/combat/HealthController.h"
#include "game/player/controllers/PlayerController.h"
#include "game/player/kit/Bootstraper.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/Inventory.h"
#include "game/player/kit/Movement.h"
#include "game/player/kit/Weapon.h"

namespace {

using namespace engine;
namespace sk = Vellorin::Skelvane;

// Steps frames until `done` or the time is up; returns whether `done` held.
bool RunUntil(const std::function<bool()>& done, float maxSeconds, const std::function<void()>& each = {}) {
    for (int frame = 0, n = int(maxSeconds * 60.0f); frame < n; ++frame) {
        if (done()) return true;
        Engine::Step();
        if (each) each();
    }
    return done();
}

class PlayerRangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(setenv("ALSOFT_DRIVERS", "null", 0), 0);
        sk::Bootstraper::Initialize();
        ContentErrors errors;
        ContentDatabase::LoadDirectory(DefaultContentRoot(), errors);
        for (const auto& e : errors)
            ADD_FAILURE() << e.ToString();
        AudioSettings settings;
        settings.backend = AudioBackendKind::Null;
        AudioEngine::Init(settings);

        auto op = SceneManager::LoadSceneAsync("PlayerRange", LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([&] { return op->isDone() && PlayerController::Instance; }, 1)) << "range loads";
        controller_ = PlayerController::Instance.get();
        character_ = controller_->InfCharacter();
        ASSERT_NE(character_, nullptr) << "the controller's character object carries the kit character";
        movement_ = controller_->Movement();
        ASSERT_NE(movement_, nullptr);
        inventory_ = dynamic_cast<sk::Inventory*>(character_->GetInventory());
        ASSERT_NE(inventory_, nullptr);
        GameObject* dummy = GameObject::Find("DummyCentre");
        ASSERT_NE(dummy, nullptr);
        dummy_ = dummy->GetComponent<HealthController>();
        ASSERT_NE(dummy_, nullptr);
        // The start weapon (the rifle, slot 0) is drawn and the character stands on the ground.
        ASSERT_TRUE(
            RunUntil([&] { return inventory_->GetEquippedIndex() == 0 && movement_->IsGrounded(); }, 2));
        RunUntil([] { return false; }, 0.5f);
    }
    void TearDown() override { AudioEngine::Shutdown(); }

    // Plays a scripted input file given as text, then steps `seconds` more (frame 1 is the next frame).
    static void Play(const std::string& events, float seconds, const std::function<void()>& each = {}) {
        ContentErrors errors;
        ASSERT_TRUE(
            InputSystem::LoadScriptText(R"({"events": [)" + events + "]}", "range.input.json", errors))
            << (errors.empty() ? "" : errors[0].ToString());
        RunUntil([] { return false; }, seconds, each);
    }

    Vector3 Feet() const { return character_->transform()->position(); }

    std::string Errors() const {
        std::string out;
        for (const auto& line : logs_.lines())
            if (line.level == LogLevel::Error) out += line.text + "\n";
        return out;
    }

    LogCapture logs_;
    PlayerController* controller_ = nullptr;
    sk::Character* character_ = nullptr;
    sk::Movement* movement_ = nullptr;
    sk::Inventory* inventory_ = nullptr;
    HealthController* dummy_ = nullptr;
};

TEST_F(PlayerRangeTest, ScriptedKeysWalkTheCharacterForwardAndJumpIt) {
    const Vector3 start = Feet();
    // One second on W: the walk speed is reached within a fraction of it.
    Play(R"({"frame": 1, "type": "keyDown", "key": "W"}, {"frame": 60, "type": "keyUp", "key": "W"})", 1.5f);
    const Vector3 walked = Feet();
    EXPECT_GT(walked.z - start.z, 3.0f) << "forward is the camera's +z at spawn";
    EXPECT_LT(std::abs(walked.x - start.x), 0.2f);
    EXPECT_NEAR(walked.y, start.y, 0.1f) << "walking keeps the feet on the ground";
    EXPECT_TRUE(movement_->IsGrounded());
    // The player object follows its detached character.
    EXPECT_NEAR(controller_->transform()->position().z, walked.z, 0.5f);

    float highest = walked.y;
    Play(R"({"frame": 1, "type": "keyDown", "key": "Space"}, {"frame": 3, "type": "keyUp", "key": "Space"})",
         2, [&] { highest = std::max(highest, Feet().y); });
    EXPECT_GT(highest - walked.y, 0.5f) << "the jump lifts the character";
    EXPECT_NEAR(Feet().y, walked.y, 0.1f) << "and it lands again";
    EXPECT_TRUE(movement_->IsGrounded());
    EXPECT_FALSE(movement_->IsUsingJetpack()) << "a tap is too short for the jetpack";
    EXPECT_EQ(Errors(), "");
}

TEST_F(PlayerRangeTest, AShotFromEachWeaponTakesItsDamageOffTheDummy) {
    ASSERT_FLOAT_EQ(dummy_->Hp(), 100);
    auto* rifle = dynamic_cast<sk::Weapon*>(inventory_->GetEquipped());
    ASSERT_NE(rifle, nullptr);
    // The rifle is equipped before its own first frame loads its magazine, so it starts with the
    // automatic reload of an empty weapon; shots wait for that to end.
    ASSERT_TRUE(RunUntil([&] { return !character_->IsReloading(); }, 3)) << "the spawn reload ends";
    const int loaded = rifle->GetAmmunitionCurrent();
    EXPECT_EQ(loaded, 30);

    // One frame of the left button: the automatic rifle fires once.
    Play(
        R"({"frame": 1, "type": "mouseDown", "button": "left"}, {"frame": 2, "type": "mouseUp", "button": "left"})",
        0.5f);
    EXPECT_EQ(rifle->GetAmmunitionCurrent(), loaded - 1);
    EXPECT_FLOAT_EQ(dummy_->Hp(), 75) << "a rifle round does 25";

    // The wheel switches to the pistol through the holster and draw animations.
    Play(R"({"frame": 1, "type": "scroll", "delta": [0, 1]})", 0.1f);
    ASSERT_TRUE(RunUntil([&] { return inventory_->GetEquippedIndex() == 1; }, 2)) << "the pistol is drawn";
    RunUntil([] { return false; }, 1.5f);  // the draw finishes
    auto* pistol = dynamic_cast<sk::Weapon*>(inventory_->GetEquipped());
    ASSERT_NE(pistol, nullptr);
    EXPECT_NE(pistol, rifle);
    // Drawn for the first time, the pistol too starts with the reload of an empty weapon.
    ASSERT_TRUE(RunUntil([&] { return !character_->IsReloading(); }, 3)) << "the pistol's first reload ends";

    Play(
        R"({"frame": 1, "type": "mouseDown", "button": "left"}, {"frame": 2, "type": "mouseUp", "button": "left"})",
        0.5f);
    EXPECT_EQ(pistol->GetAmmunitionCurrent(), 11);
    EXPECT_FLOAT_EQ(dummy_->Hp(), 60) << "a pistol round does 15";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
