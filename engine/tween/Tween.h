#pragma once
// A handle to a tween (or sequence) living in a TweenManager. Handles are small values: copy them
// freely; once the tween completes or is killed every handle to it reads as inactive and its setters
// do nothing, even after the manager reuses the slot for another tween.
//
// Settings are meant to be made right after creation, before the tween first steps: the start value is
// read when the tween starts (after its delay), in the first manager update that reaches it.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenManager;

enum class LoopType : uint8_t {
    Restart,      // every loop plays from the start
    Yoyo,         // odd loops play backwards, so an even count ends where it started
    Incremental,  // every loop continues from where the last ended
};

enum class TweenClock : uint8_t {
    Game,  // scaled game time: stands still at time scale 0
    Real,  // unscaled real time
};

class Tween {
  public:
    Tween() = default;

    bool IsActive() const;    // exists: not completed, not killed
    bool IsPlaying() const;   // active and not paused
    bool IsComplete() const;  // completed normally (false after a kill without completing)

    Tween& SetEase(Ease ease);
    // An unknown name logs a warning and keeps the current ease.
    Tween& SetEase(std::string_view easeName);
    // count -1 loops forever; 0 is taken as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(TweenClock clock);
    Tween& SetTimeScale(float scale);
    // Links the tween to a target (see TweenTarget) for KillTarget and automatic kills.
    Tween& SetTarget(TweenTarget target);

    Tween& OnStart(std::function<void()> callback);         // once, when it first starts after the delay
    Tween& OnUpdate(std::function<void()> callback);        // after every step that moved it
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);      // once, at the very end
    Tween& OnKill(std::function<void()> callback);          // when it leaves the manager, for any reason

    // Ends the tween. With complete it first jumps to its end (for endless loops: the end of the current
    // loop), running OnComplete; without, it stays where it is.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    float elapsed() const;   // seconds played, including the delay
    float duration() const;  // one loop, without the delay
    int completedLoops() const;

    TweenManager* manager() const { return manager_; }
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

  protected:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, delay, ease-free). Tweens added
// to a sequence are played by it and no longer on their own; each may be in one sequence only.
class Sequence : public Tween {
  public:
    Sequence() = default;

    Sequence& Append(Tween tween);              // at the end
    Sequence& Join(Tween tween);                // with the start of the last appended or joined item
    Sequence& Insert(float time, Tween tween);  // at a time
    Sequence& Prepend(Tween tween);             // at the start, moving everything later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

  private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace engine
