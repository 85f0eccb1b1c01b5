#pragma once
// The ears of the scene: the enabled listener's transform is where sound is heard from, facing its
// forward. There should be one; when several are enabled the first one enabled is used and a
// warning names them. Without one the engine keeps the last pose it was given.

#include "engine/core/Behaviour.h"

namespace engine {

namespace detail {
class AudioScene;
}

class AudioListener : public Behaviour {
    ENGINE_CLASS(AudioListener, Behaviour)

  public:
    ~AudioListener() override;

    // The global volume of everything heard, [0, 1]; it outlives listeners (the test reset puts it
    // back to 1).
    static float volume();
    static void SetVolume(float volume);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::AudioScene;
    int sceneIndex_ = -1;
};

}  // namespace engine
