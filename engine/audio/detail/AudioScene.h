#pragma once
// The audio components of the running scenes, kept for the frame hook: before the engine steps it
// applies loaded mixer assets, moves the listener to the enabled AudioListener and every source's
// voice to its transform. Sources join and leave on enable and disable, in constant time.

namespace engine {
class AudioSource;
class AudioListener;
}  // namespace engine

namespace engine::detail {

class AudioScene {
  public:
    // Registers the audio system with the frame, once.
    static void EnsureSystem();

    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    static void Add(AudioListener& listener);
    static void Remove(AudioListener& listener);

    // The listener the engine hears through: the first enabled one still enabled, or null.
    static AudioListener* listener();
    static float listenerVolume();
    static void SetListenerVolume(float volume);

    // The frame hook (AudioSystem calls it before the engine's Update).
    static void Sync();
    static void Reset();
};

}  // namespace engine::detail
