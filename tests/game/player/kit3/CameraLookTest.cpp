// Looking around: the look speed's response curve and sensitivity, the pitch band, the optional yaw band,
// the input gate, and the camera holder easing to the controller's height.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PreferenceStore.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "game/core/save/PlayerData.h"
#include "game/player/kit/CameraHeight.h"
#include "game/player/kit/CameraLook.h"
#include "tests/game/player/kit3/KitRig.h"

namespace kit3test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Signed pitch of a local rotation about x, degrees (negative looks up).
float Pitch(Quaternion q) {
    const float x = q.eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

// Signed yaw of the player's forward from the world's forward, degrees.
float Yaw(const engine::Transform* t) {
    return Vector3::SignedAngle(Vector3::forward(), t->forward(), Vector3::up());
}

class LookRig : public KitRig {
  protected:
    void SetUp() override {
        KitRig::SetUp();
        // The store is process-wide: keep it in memory and start every test at sensitivity 1.
        engine::PreferenceStore::Get().Close();
        engine::PreferenceStore::Get().SetFloat("LookSense", 1.0f);
        camera = engine::GameObject::Create("Camera");
        camera->transform()->SetParent(player->transform(), false);
        look = camera->AddComponent<CameraLook>();
        // Rises to 1 at curve time 1 and holds it, so above the curve only the proportional growth acts.
        look->_senseEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        Frames(1);
    }

    engine::GameObject* camera = nullptr;
    CameraLook* look = nullptr;
};

TEST_F(LookRig, LookSpeedFollowsCurveScaleAndSensitivity) {
    struct Row {
        float input, sensitivity, expected;  // degrees per second
    } rows[] = {
        {5.0f, 1.0f, 400.0f},                              // curve time 1
        {2.5f, 1.0f, 200.0f},                              // half way up the curve
        {-5.0f, 1.0f, -400.0f},                            // sign of the input
        {10.0f, 1.0f, 800.0f},                             // time 2: curve(2) * 2
        {100.0f, 1.0f, 8000.0f}, {250.0f, 1.0f, 8000.0f},  // treated as 100
        {5.0f, 2.0f, 800.0f},    {5.0f, 0.0f, 0.0f},       // a stored sensitivity of 0 freezes looking
    };
    for (const Row& row : rows) {
        engine::PreferenceStore::Get().SetFloat("LookSense", row.sensitivity);
        EXPECT_NEAR(look->LookSpeed(row.input), row.expected, 1e-2f)
            << row.input << " at " << row.sensitivity;
    }
    look->_inputScale = 0.0f;
    EXPECT_EQ(look->LookSpeed(5.0f), 0.0f) << "no division by a zero scale";
}

TEST_F(LookRig, PitchStopsAtTheBandAndComesBackAtOnce) {
    // 5 units give 400 degrees per second: 8 degrees a frame.
    character->lookInput = {0.0f, 5.0f};
    Frames(2);
    EXPECT_NEAR(Pitch(camera->transform()->localRotation()), -16.0f, 0.05f) << "positive input looks up";
    Frames(20);
    EXPECT_NEAR(Pitch(camera->transform()->localRotation()), -60.0f, 0.05f);
    character->lookInput = {0.0f, -5.0f};
    Frames(1);
    EXPECT_NEAR(Pitch(camera->transform()->localRotation()), -52.0f, 0.05f) << "no pile-up beyond the limit";
    Frames(30);
    EXPECT_NEAR(Pitch(camera->transform()->localRotation()), 60.0f, 0.05f);
}

TEST_F(LookRig, YawIsFreeUnlessBanded) {
    character->lookInput = {5.0f, 0.0f};  // 8 degrees a frame
    Frames(30);
    EXPECT_NEAR(Yaw(player->transform()), -120.0f, 0.1f) << "240 degrees turned: past the half turn";

    player->transform()->SetRotation(Quaternion::identity());
    look->_xClamp = {-90.0f, 90.0f};
    Frames(30);
    EXPECT_NEAR(Yaw(player->transform()), 90.0f, 0.1f);
    character->lookInput = {-5.0f, 0.0f};
    Frames(40);
    EXPECT_NEAR(Yaw(player->transform()), -90.0f, 0.1f);
}

TEST_F(LookRig, ClosedInputGateAndPauseHoldTheView) {
    character->lookInput = {5.0f, 5.0f};
    character->cursorLocked = false;
    Frames(5);
    EXPECT_EQ(player->transform()->rotation(), Quaternion::identity());
    character->cursorLocked = true;
    engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_LT(Quaternion::Angle(camera->transform()->localRotation(), Quaternion::identity()), 1e-3f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LookRig, SmoothModeBlendsTowardTheSameTarget) {
    look->smooth = true;
    character->lookInput = {0.0f, 5.0f};
    Frames(1);
    const float firstFrame = Pitch(camera->transform()->localRotation());
    EXPECT_GT(firstFrame, -8.0f) << "part of the way only";
    EXPECT_LT(firstFrame, 0.0f);
    character->lookInput = {};
    Frames(60);
    EXPECT_NEAR(Pitch(camera->transform()->localRotation()), -8.0f, 0.1f);
}

TEST_F(KitRig, CameraHeightEasesToNinetyPercentOfTheController) {
    auto* controller = player->GetComponent<engine::CharacterController>();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetParent(player->transform(), false);
    auto* height = holder->AddComponent<CameraHeight>();
    height->characterController = controller;
    controller->SetHeight(1.0f);
    // Each 0.02 s frame closes 12 * 0.02 = 24% of the gap from 1.8 m to 0.9 m.
    Frames(1);
    EXPECT_NEAR(holder->transform()->localPosition().y, 1.8f - 0.9f * 0.24f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(holder->transform()->localPosition().y, 0.9f + 0.9f * 0.76f * 0.76f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(height->height, 0.9f, 1e-3f);
}

TEST_F(KitRig, CameraHeightWithoutControllerReportsEveryFrameAndStaysPut) {
    engine::GameObject* holder = engine::GameObject::Create("Head");
    holder->transform()->SetLocalPosition({0, 1.5f, 0});
    holder->AddComponent<CameraHeight>();
    Frames(3);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error,
                         "You have been warned that: Head on \"Head\" has missing references"),
              3);
    EXPECT_EQ(holder->transform()->localPosition(), Vector3(0, 1.5f, 0));
}

}  // namespace
}  // namespace kit3test
