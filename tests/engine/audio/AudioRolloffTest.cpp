/*
 * Checks the two gain functions that place a sound in space, without setting up an engine. A table
 * runs DistanceAttenuation over both rolloff curves and their edges, and a second test checks how
 * SpatialBlendGain weighs the attenuated gain against full level.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioRolloff.h"

namespace engine {
namespace {

TEST(AudioRolloff, AttenuationByDistance) {
    struct Case {
        AudioRolloff rolloff;
        float distance, minD, maxD, gain;
    };
    const auto log = AudioRolloff::Logarithmic;
    const auto lin = AudioRolloff::Linear;
    // Logarithmic is min/distance, so 2/8 = 0.25 and, held at 50 m, 1/50 = 0.02. Linear is (max -
    // distance)/(max - min), so (11 - 6)/10 = 0.5. A NaN distance gives full gain.
    const Case cases[] = {
        {log, 0.0f, 1, 500, 1.0f},
        {log, 1.0f, 1, 500, 1.0f},
        {log, 2.0f, 1, 500, 0.5f},
        {log, 8.0f, 2, 500, 0.25f},
        {log, 1000.0f, 1, 50, 0.02f},  // held at its value at max distance
        {lin, 0.5f, 1, 11, 1.0f},
        {lin, 6.0f, 1, 11, 0.5f},
        {lin, 11.0f, 1, 11, 0.0f},
        {lin, 99.0f, 1, 11, 0.0f},
        {lin, 5.0f, 5, 5, 1.0f},
        {lin, 5.1f, 5, 5, 0.0f},            // max == min
        {log, 3.0f, 0, 500, 0.01f / 3.0f},  // min distance raised to 0.01
        {log, std::numeric_limits<float>::quiet_NaN(), 1, 500, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DistanceAttenuation(c.rolloff, c.distance, c.minD, c.maxD), c.gain, 1e-6f)
            << (c.rolloff == lin ? "linear " : "log ") << c.distance << " m, min " << c.minD << ", max "
            << c.maxD;
    }
}

TEST(AudioRolloff, SpatialBlendMixesFlatAndPositional) {
    EXPECT_FLOAT_EQ(SpatialBlendGain(0.0f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(SpatialBlendGain(1.0f, 0.1f), 0.1f);
    // Half of the flat gain plus half of the attenuated one: 0.5 * 1 + 0.5 * 0.1 = 0.55.
    EXPECT_FLOAT_EQ(SpatialBlendGain(0.5f, 0.1f), 0.55f);
}

}  // namespace
}  // namespace engine
