#include "engine/audio/detail/AudioScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine::detail {

namespace {

// Late among the systems: nothing else in the frame reads what audio does.
constexpr int kSystemOrder = 900;

struct State {
    std::vector<Ref<AudioSource>> sources;
    // In enable order: the front one is heard through.
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1.0f;
    // The pose last given to the engine, and which engine mixer tree it went to (a new or reset
    // engine has a new one and needs the pose again).
    Vector3 listenerPosition;
    Quaternion listenerRotation = Quaternion::identity();
    std::uint32_t listenerTree = 0;
};

// Never destroyed: components torn down with the content at exit still unregister.
State& S() {
    static State* state = new State;
    return *state;
}

}  // namespace

void AudioScene::EnsureSystem() {
    static bool added = false;
    if (added) return;
    added = true;
    AddSystem(std::make_shared<AudioSystem>([] { return Time::unscaledDeltaTime(); }, &AudioScene::Sync),
              kSystemOrder);
}

void AudioScene::Add(AudioSource& source) {
    auto& sources = S().sources;
    if (source.sceneIndex_ >= 0) return;
    source.sceneIndex_ = static_cast<int>(sources.size());
    sources.emplace_back(&source);
}

// Swaps the last source into the gap, so removal costs the same however many there are.
void AudioScene::Remove(AudioSource& source) {
    auto& sources = S().sources;
    const int index = source.sceneIndex_;
    if (index < 0 || static_cast<size_t>(index) >= sources.size()) return;
    source.sceneIndex_ = -1;
    if (static_cast<size_t>(index) + 1 != sources.size()) {
        sources[static_cast<size_t>(index)] = sources.back();
        if (AudioSource* moved = sources[static_cast<size_t>(index)].get()) moved->sceneIndex_ = index;
    }
    sources.pop_back();
}

void AudioScene::Add(AudioListener& listener) {
    auto& listeners = S().listeners;
    if (listener.sceneIndex_ >= 0) return;
    listeners.emplace_back(&listener);
    listener.sceneIndex_ = static_cast<int>(listeners.size()) - 1;
    if (listeners.size() > 1)
        Debug::LogWarning("audio: {} audio listeners are enabled; only {} is heard from", listeners.size(),
                          listeners.front()->DebugPath());
}

void AudioScene::Remove(AudioListener& listener) {
    // Order matters here (the first enabled one is heard), so the list closes up; it holds one or two.
    auto& listeners = S().listeners;
    if (listener.sceneIndex_ < 0) return;
    listener.sceneIndex_ = -1;
    std::erase_if(listeners, [&](const Ref<AudioListener>& l) { return l.get() == &listener || !l; });
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->sceneIndex_ = static_cast<int>(i);
}

AudioListener* AudioScene::listener() {
    for (const Ref<AudioListener>& l : S().listeners)
        if (AudioListener* p = l.get()) return p;
    return nullptr;
}

float AudioScene::listenerVolume() {
    return S().volume;
}

void AudioScene::SetListenerVolume(float volume) {
    S().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (AudioEngine::exists()) AudioEngine::Get().SetListenerVolume(S().volume);
}

void AudioScene::Sync() {
    AudioMixerAsset::ApplyLoaded();
    // Nothing has used audio yet: no engine to move.
    if (!AudioEngine::exists()) return;
    State& s = S();
    AudioEngine& engine = AudioEngine::Get();
    if (engine.listenerVolume() != s.volume) engine.SetListenerVolume(s.volume);
    if (AudioListener* l = listener()) {
        const Transform* t = l->transform();
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        const std::uint32_t tree = engine.mixer().treeId();
        // Moving the listener makes the engine recompute every voice, so only a real move counts.
        if (tree != s.listenerTree || !(position == s.listenerPosition) ||
            !(rotation == s.listenerRotation)) {
            engine.SetListener(position, rotation);
            s.listenerPosition = position;
            s.listenerRotation = rotation;
            s.listenerTree = tree;
        }
    }
    for (const Ref<AudioSource>& source : s.sources)
        if (AudioSource* p = source.get()) p->SyncPosition();
}

void AudioScene::Reset() {
    State& s = S();
    for (const Ref<AudioSource>& source : s.sources)
        if (AudioSource* p = source.get()) p->sceneIndex_ = -1;
    for (const Ref<AudioListener>& listener : s.listeners)
        if (AudioListener* p = listener.get()) p->sceneIndex_ = -1;
    s = State{};
}

}  // namespace engine::detail

ENGINE_ON_TEST_RESET() {
    engine::detail::AudioScene::Reset();
}
