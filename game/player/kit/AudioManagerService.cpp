/*
 * PlayOneShot builds an object with a source, starts it and, if asked, leaves a routine behind to
 * destroy it. PlayOneShotDelayed waits in a routine first and then takes the same path, so cleanup
 * works alike for both.
 */
#include "game/player/kit/AudioManagerService.h"

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace Vellorin::Skelvane {

void AudioManagerService::PlayOneShot(engine::AudioClipAsset* clip, const AudioSettings& settings) {
    // Also covers a delayed clip that went away during the wait.
    if (!clip || !clip->IsAlive()) return;

    engine::GameObject* go = engine::GameObject::Create("Audio Source -> " + clip->name());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetVolume(settings.Volume());
    source->SetSpatialBlend(settings.SpatialBlend());
    source->SetLoop(false);
    source->SetClip(clip);
    source->Play();

    if (settings.AutomaticCleanup()) StartRoutine(DestroySourceWhenFinished(source));
}

void AudioManagerService::PlayOneShotDelayed(engine::AudioClipAsset* clip, const AudioSettings& settings,
                                             float delay) {
    // Settings are copied into the routine's argument, since the caller's reference may have ended
    // before the delay has.
    StartRoutine(PlayOneShotAfterDelay(OneShotCoroutine{clip, settings, delay}));
}

engine::Routine AudioManagerService::DestroySourceWhenFinished(engine::Ref<engine::AudioSource> source) {
    // The wait also ends if the source is destroyed early, hence the second test before its object
    // is touched.
    co_await engine::WaitWhile{[source] { return source && source->isPlaying(); }};
    if (source) engine::DestroyImmediate(source->gameObject());
}

engine::Routine AudioManagerService::PlayOneShotAfterDelay(OneShotCoroutine value) {
    co_await engine::WaitForSeconds{value.Delay};
    PlayOneShot(value.Clip.get(), value.Settings);
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::AudioManagerService, "Vellorin.Skelvane.AudioManagerService") {}
