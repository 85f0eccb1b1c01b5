// The backend for headless runs: no device and no hardware voices. The engine keeps every voice
// virtual, so play state and clocks behave as with a sound card and game logic runs unchanged.
#include "engine/audio/detail/AudioBackend.h"

namespace engine::detail {

namespace {

class NullBackend final : public AudioBackend {
  public:
    AudioBackendKind kind() const override { return AudioBackendKind::Null; }
    int voiceCount() const override { return 0; }
    bool Start(int, const AudioClip&, double, const HardwareVoiceParams&) override { return false; }
    void Apply(int, const HardwareVoiceParams&) override {}
    void Seek(int, double) override {}
    void Stop(int) override {}
    bool Poll(int, double&) override { return false; }
    void SetListenerGain(float) override {}
    void ReleaseClip(std::uint32_t) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> CreateNullBackend() {
    return std::make_unique<NullBackend>();
}

}  // namespace engine::detail
