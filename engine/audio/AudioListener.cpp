/*
 * Ties listener components to the shared AudioScene: enabling ensures its system exists and then
 * adds the listener, disabling or destroying removes it, and the volume calls pass straight
 * through.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/detail/AudioScene.h"

namespace engine {

ENGINE_REGISTER(AudioListener, "AudioListener") {}

AudioListener::~AudioListener() {
    detail::AudioScene::Remove(*this);
}

float AudioListener::volume() {
    return detail::AudioScene::listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    detail::AudioScene::SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
    detail::AudioScene::EnsureSystem();
    detail::AudioScene::Add(*this);
}

void AudioListener::OnDisable() {
    detail::AudioScene::Remove(*this);
}

}  // namespace engine
