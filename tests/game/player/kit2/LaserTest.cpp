// The weapon laser: beam length against what it points at, and its on/off switching.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "game/player/kit/Laser.h"
#include "tests/game/player/kit2/Kit2Fixture.h"

using namespace engine;
using namespace Vellorin::Skelvane;

namespace kit2test {
namespace {

class LaserTest : public Kit2Test {
  protected:
    // A laser at the origin whose beam points along +z: Laser -> Beam (scaled) -> Dot (laserTransform).
    Laser* MakeLaser(bool withBeamParent = true) {
        GameObject* root = Child(nullptr, "Laser");
        // Inactive while it is put together, so the laser does not wake before laserTransform is
        // set.
        root->SetActive(false);
        GameObject* beam = Child(root, "Beam");
        // Without the parent the dot is a root object and the laser finds no beam above it to
        // stretch. The beam object itself exists either way.
        GameObject* dot = Child(withBeamParent ? beam : nullptr, "Dot");
        auto* laser = root->AddComponent<Laser>();
        laser->laserTransform = dot->transform();
        root->SetActive(true);
        beam_ = beam->transform();
        return laser;
    }
    Ref<Transform> beam_;
};

TEST_F(LaserTest, BeamReachesTheWallOrItsFullLength) {
    struct Row {
        const char* name;
        bool wall;
        float length;
    };
    // The wall is 1 m thick and centred at 2.5, so its near face is 2 m away. A scale of 10 for 2
    // m means five units per metre; with nothing in the way the scale is 500.
    const Row rows[] = {{"wall 2 m ahead", true, 10.0f}, {"open sky", false, 500.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* wall = row.wall ? Wall({0, 0, 2.5f}, {4, 4, 1}) : nullptr;
        Laser* laser = MakeLaser();
        Step();
        EXPECT_NEAR(beam_->localScale().z, row.length, 0.01f);
        EXPECT_FLOAT_EQ(beam_->localScale().x, 1.2f);
        EXPECT_FLOAT_EQ(beam_->localScale().y, 1.2f);
        // Clears the row at once, so that the next laser does not hit this wall.
        DestroyImmediate(laser->gameObject());
        if (wall) DestroyImmediate(wall);
    }
}

TEST_F(LaserTest, WithoutABeamParentNothingIsStretched) {
    LogCapture logs;
    Laser* laser = MakeLaser(false);
    Step(3);
    // The dot's own scale must stay untouched: stretching is meant for its parent, and here there
    // is none.
    EXPECT_EQ(laser->laserTransform->localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
}

TEST_F(LaserTest, ToggleHideAndReapply) {
    Laser* laser = MakeLaser();
    AudioClipAsset* click = Clip("click");
    laser->toggleClip = click;
    laser->toggleAudioSettings = AudioSettings(0.5f, 1.0f, true);
    GameObject* dot = laser->laserTransform->gameObject();

    // One toggle flips the flag, switches the dot's object and asks the audio service for the
    // sound with the laser's own settings.
    laser->Toggle();
    EXPECT_FALSE(laser->active);
    EXPECT_FALSE(dot->activeSelf());
    ASSERT_EQ(audio_->played.size(), 1u);
    EXPECT_EQ(audio_->played[0].clip, click);
    EXPECT_FLOAT_EQ(audio_->played[0].settings.Volume(), 0.5f);

    laser->Toggle();
    EXPECT_TRUE(dot->activeSelf());
    // Hiding switches off the dot but leaves `active` alone. Reapply relies on that: it brings the
    // dot back from the remembered flag.
    laser->Hide();
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_TRUE(laser->active);
    laser->Reapply();
    EXPECT_TRUE(dot->activeSelf());

    laser->toggleClip = nullptr;
    laser->Toggle();
    // The count of two comes from the first two toggles, so Hide and Reapply made no sound either.
    EXPECT_EQ(audio_->played.size(), 2u);  // no clip, no sound
}

}  // namespace
}  // namespace kit2test
