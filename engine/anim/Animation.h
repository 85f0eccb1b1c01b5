#pragma once
// Legacy clip playback: one clip at a time on the object and the transforms below it, without a state
// machine (pop-up targets, menu panels). Stepped in the animation phase after the animators, in game time.
//
// Content: {"type": "Animation", "clip": {"asset": "animation/target_up.anim.json"},
//           "clips": [{"asset": "animation/target_down.anim.json"}], "wrapMode": "Once",
//           "playAutomatically": true}
// Clips are found by the name inside the clip file, or else by the asset's file name. `clip` is the
// default clip, played by Play() and, with playAutomatically, whenever the component is enabled.
//
// Wrap modes: Default uses the clip's own loop flag (Loop or Once); Once plays to the end, leaves the end
// pose and stops; Loop repeats; PingPong plays forwards and backwards in turn; ClampForever holds the end
// pose and keeps playing. The clip's events are sent to the object's components as an Animator sends them
// (once per pass, in time order, also backwards in a PingPong).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClipAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"

namespace engine {

namespace detail {
class AnimationScene;
}

enum class WrapMode : uint8_t { Default, Once, Loop, PingPong, ClampForever };
ENGINE_DECLARE_ENUM(WrapMode);

class Animation : public Behaviour {
    ENGINE_CLASS(Animation, Behaviour)

  public:
    Ref<AnimationClipAsset> clip;
    std::vector<Ref<AnimationClipAsset>> clips;
    WrapMode wrapMode = WrapMode::Default;
    bool playAutomatically = true;

    // Plays the default clip / the named clip from its start; a clip already playing goes on where it is.
    // False (with a warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    // Stops playing and rewinds; the transforms keep the last pose.
    void Stop();
    void Stop(std::string_view clipName);
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clipName) const;
    // The clip playing (or last played); empty when none.
    std::string_view currentClipName() const;
    // Seconds since the clip started (not wrapped).
    float time() const { return static_cast<float>(time_); }

    // Steps at once by deltaTime seconds, as the frame does; for tools and tests.
    void Advance(float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class detail::AnimationScene;

    struct Binding {
        Ref<AnimationClipAsset> asset;
        std::vector<Ref<Transform>> tracks;  // per clip track; null when the path matched nothing
        bool bound = false;
    };

    void StepFrame(float gameDeltaTime) { Advance(gameDeltaTime); }
    int Find(std::string_view clipName) const;
    void Bind(Binding& b);
    void Start(int index);
    WrapMode EffectiveWrap(const AnimationClip& c) const;
    void SampleAt(double time);
    void SendEvents(double from, double to, bool includeStart);

    std::vector<Binding> bindings_;
    std::vector<int32_t> warnedEvents_;
    int current_ = -1;
    double time_ = 0.0;
    bool playing_ = false;
    bool fromStart_ = false;
    int sceneIndex_ = -1;
};

}  // namespace engine
