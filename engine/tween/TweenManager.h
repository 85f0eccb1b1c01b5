#pragma once
// Owns and steps every tween. Tween records are pooled: a finished tween's slot is reused, and
// Update allocates nothing. The frame calls Update(gameDelta, realDelta) once; each tween advances by
// the delta of its clock times its own time scale.
//
// Order inside an update: tweens step in creation order. A tween whose target is gone is killed
// without touching it and without callbacks, also when it is killed or completed explicitly. Tweens created
// by callbacks during an update first step in the next update; tweens killed during an update stop at once.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenRandom.h"

namespace engine {

class TweenManager {
  public:
    explicit TweenManager(size_t capacity = 256);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween of any value type with an Interpolate overload (float, int, Vector2/3/4, Color,
    // Quaternion) from the getter's value at start to endValue.
    template <class T, class Getter, class Setter>
    Tween To(Getter getter, Setter setter, T endValue, float duration) {
        return Create(std::make_unique<ValueTweenDriver<T, Getter, Setter>>(std::move(getter),
                                                                            std::move(setter), endValue),
                      duration);
    }
    // Shakes around the getter's value at start; linear ease unless changed.
    template <class Getter, class Setter>
    Tween ShakePosition(Getter getter, Setter setter, const ShakeSettings& settings) {
        return CreateShake(std::make_unique<ShakeTweenDriver<Getter, Setter, ShakeKind::Position>>(
                               std::move(getter), std::move(setter), MakeShakePath(settings, random_)),
                           settings.duration);
    }
    template <class Getter, class Setter>
    Tween ShakeRotation(Getter getter, Setter setter, const ShakeSettings& settings) {
        return CreateShake(std::make_unique<ShakeTweenDriver<Getter, Setter, ShakeKind::Rotation>>(
                               std::move(getter), std::move(setter), MakeShakePath(settings, random_)),
                           settings.duration);
    }
    Sequence CreateSequence();
    // Calls back after a delay (an empty tween of that length).
    Tween DelayedCall(float delay, std::function<void()> callback);

    void Update(float gameDelta, float realDelta);

    // Kill every tween linked to the target id; returns how many.
    int KillTarget(uint64_t targetId, bool complete = false);
    int KillAll(bool complete = false);
    // Forgets every tween at once, without callbacks (engine reset between tests or scenes).
    void Clear();

    int activeCount() const;
    void SetRandomSeed(uint64_t seed) { random_.Seed(seed); }

  private:
    friend class Tween;
    friend class Sequence;
    struct Record;
    struct Item;

    Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
    Tween CreateShake(std::unique_ptr<TweenDriver> driver, float duration);
    uint32_t Allocate();
    Record* Get(const Tween& t);
    const Record* Get(const Tween& t) const;
    void AddToSequence(const Sequence& seq, Tween child, float time, bool prepend, bool join);
    void AddCallback(const Sequence& seq, float time, std::function<void()> callback, bool append);
    void ShiftSequence(Record& seq, float by);
    double TotalDuration(const Record& r) const;
    void Goto(uint32_t index, double position);
    void PlaySequenceSegment(uint32_t index, double from, double to, bool includeStart);
    void RewindChildren(uint32_t index);
    void KillRecord(uint32_t index, bool complete, bool callbacks);
    void KillRecordInner(uint32_t index, bool complete, bool callbacks);
    void Release(uint32_t index);
    static void Call(const std::function<void()>& f);

    std::deque<Record> records_;  // a deque keeps records in place while callbacks create tweens
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // top-level tweens in creation order
    TweenRandom random_;
    bool updating_ = false;
    bool dirty_ = false;  // killed tweens still listed in active_
    void Compact();
};

}  // namespace engine
