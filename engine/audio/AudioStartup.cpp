/*
 * Initialises the engine on the chosen backend, then registers the frame system; calling again
 * re-initialises without registering it twice.
 */
#include "engine/audio/AudioStartup.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/detail/AudioScene.h"

namespace engine::audio {

void InitForApp(bool headless) {
    AudioSettings settings;
    settings.backend = headless ? AudioBackendKind::Null : AudioBackendKind::OpenAL;
    AudioEngine::Init(settings);
    detail::AudioScene::EnsureSystem();
}

}  // namespace engine::audio
