// The mixer tree: decibel volumes multiply down from Master, exposed parameters reach them by name.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/log/LogCapture.h"

namespace engine {
namespace {

TEST(AudioMixer, DecibelsToGain) {
    // One row of the table: an input in decibels and the linear gain expected for it.
    struct Case {
        float db, gain;
    };
    // The gain is 10^(dB/20), so -79.9 dB still gives about 1.0116e-4. The rows at -80 and -200 dB
    // expect exactly 0, and 40 dB is held to the gain of 20 dB.
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-79.9f, 1.0116e-4f},
          Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}, Case{20.0f, 10.0f}, Case{40.0f, 10.0f}}) {
        // The tolerance is 0.1% of the expected gain; the added 1e-9 keeps it above zero for the
        // silent rows.
        EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-3f + 1e-9f) << c.db << " dB";
    }
}

class MixerTree : public ::testing::Test {
  protected:
    void SetUp() override {
        sfx = *mixer.AddGroup("SFX");
        // SFX has to be added first, since its id is the parent here.
        weapons = *mixer.AddGroup("Weapons", sfx);
        music = *mixer.AddGroup("Music");
        ASSERT_TRUE(mixer.ExposeVolume("SoundVolume", sfx));
    }
    AudioMixer mixer;
    MixerGroupId sfx, weapons, music;
};

TEST_F(MixerTree, GroupGainIsTheProductDownFromMaster) {
    ASSERT_TRUE(mixer.SetFloat("SoundVolume", -6.0206f));
    // 0.5 for SFX times 0.5 for Weapons gives 0.25; Music is on another branch and keeps 1.
    mixer.SetVolumeDb(weapons, -6.0206f);
    EXPECT_NEAR(mixer.EffectiveGain(weapons), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.EffectiveGain(sfx), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.EffectiveGain(music), 1.0f);

    // Silencing Master zeroes the product for the groups below it, yet SFX still reports -6.0206
    // dB: GetFloat returns the stored setting, not the effective level.
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -80.0f));
    EXPECT_EQ(mixer.EffectiveGain(weapons), 0.0f);
    EXPECT_EQ(mixer.EffectiveGain(music), 0.0f);
    EXPECT_EQ(mixer.GetFloat("SoundVolume"), -6.0206f);
}

TEST_F(MixerTree, NamesAndParametersAreChecked) {
    // The calls below log errors and warnings on purpose, so the console stays off until the last
    // line turns it back on.
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    EXPECT_EQ(mixer.AddGroup("SFX"), sfx);  // existing name: same group
    EXPECT_EQ(mixer.FindGroup("Weapons"), weapons);
    EXPECT_EQ(mixer.parent(weapons), sfx);
    EXPECT_FALSE(mixer.FindGroup("Voices"));
    EXPECT_FALSE(mixer.AddGroup("Orphan", MixerGroupId{42}));
    EXPECT_FALSE(mixer.ExposeVolume("SoundVolume", music));  // taken by another group
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume"));
    mixer.SetFloat("SoundVolume", 55.0f);
    EXPECT_EQ(mixer.GetFloat("SoundVolume"), AudioMixer::kMaxDb);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Orphan"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "NoSuchVolume"));
    Debug::SetConsoleEnabled(true);
}

TEST_F(MixerTree, ResetLeavesMasterAlone) {
    mixer.SetFloat("MasterVolume", -10.0f);
    mixer.Reset();
    EXPECT_EQ(mixer.groupCount(), 1);
    EXPECT_EQ(mixer.groupName(AudioMixer::kMaster), "Master");
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 0.0f);
    EXPECT_FALSE(mixer.GetFloat("SoundVolume"));
}

}  // namespace
}  // namespace engine
