#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

AudioSystem::AudioSystem(std::function<float()> realDeltaTime, std::function<void()> beforeUpdate)
    : realDeltaTime_(std::move(realDeltaTime)), beforeUpdate_(std::move(beforeUpdate)) {}

void AudioSystem::OnRender() {
    if (beforeUpdate_) beforeUpdate_();
    // Nothing has used audio yet: do not open a device just to update it.
    if (!AudioEngine::exists()) return;
    AudioEngine::Get().Update(realDeltaTime_ ? realDeltaTime_() : 0.0f);
}

void AudioSystem::OnReset() {
    if (AudioEngine::exists()) AudioEngine::Get().Reset();
}

}  // namespace engine
