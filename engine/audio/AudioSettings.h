#pragma once
// Which backend the audio engine runs on and what it asks of the device.

#include <string>

namespace engine {

enum class AudioBackendKind {
    OpenAL,    // the sound card through OpenAL Soft
    Null,      // no device (headless runs): voices keep their play state and clocks, nothing is heard
    Loopback,  // OpenAL Soft rendering into memory on request (ALC_SOFT_loopback), for tests
};

const char* ToString(AudioBackendKind kind);

// OpenAL and Loopback fall back to Null, with a warning, when the device cannot be opened, so asking
// for sound never fails.
struct AudioSettings {
    AudioBackendKind backend = AudioBackendKind::OpenAL;
    // OpenAL device name; empty opens the default device.
    std::string deviceName;
    // Hardware voices to ask the device for; logical voices beyond them are virtualised.
    int maxHardwareVoices = 64;
    // Loopback output format: 1 (mono) or 2 (stereo) float channels at this rate.
    int loopbackChannels = 2;
    int loopbackFrequency = 48000;
};

}  // namespace engine
