#pragma once
// How a positional voice gets quieter with distance from the listener.
//
// Logarithmic (the default) is inverse-distance attenuation, which falls by 6 dB for every doubling of
// distance: full level up to minDistance, then minDistance / distance, held at its value at maxDistance
// beyond it (a far sound stays faintly audible). Linear falls in a straight line from full level at
// minDistance to silence at maxDistance.

namespace engine {

enum class AudioRolloff { Logarithmic, Linear };

// Gain in [0, 1] for a listener `distance` metres away. minDistance is raised to at least 0.01 and
// maxDistance to at least minDistance.
float DistanceAttenuation(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

// The gain of a voice whose spatial blend mixes flat (0: full level everywhere) and positional
// (1: the distance attenuation above) sound.
inline float SpatialBlendGain(float spatialBlend, float attenuation) {
    return (1.0f - spatialBlend) + spatialBlend * attenuation;
}

}  // namespace engine
