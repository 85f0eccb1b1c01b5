/*
 * Steps pooled tween records and lets handles reach them by index and generation. Update moves
 * each running top-level record through Goto, which starts it, writes its value or plays a
 * sequence segment, then reports loops and completion. Sequences hold their children as items and
 * move them through Goto too, so nested timelines recurse. Killing only marks a record. Its slot
 * goes back to the pool in Compact, which waits while updating_ is set, because callbacks may kill
 * or create tweens in the middle of a walk over active_.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"

namespace engine {

namespace {

constexpr uint32_t kNoChild = std::numeric_limits<uint32_t>::max();
// Loop boundaries reported (and sequence passes replayed) in one step at most, so a huge delta on a
// tiny endless tween cannot stall the frame.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

// Value has a driver to write through, Sequence moves its items, and Empty only passes time and
// runs callbacks.
enum class TweenKind : uint8_t { Value, Sequence, Empty };

// One entry on a sequence's timeline: a child record or a callback. Its time counts from the end
// of the sequence's own delay.
struct TweenManager::Item {
    uint32_t child = kNoChild;  // kNoChild: a callback
    float time = 0.0f;
    std::function<void()> callback;
};

struct TweenManager::Record {
    // Must match the handle's generation. Release raises it and Allocate carries it over, so
    // handles to the slot's former tween stop matching.
    uint32_t generation = 1;
    bool inUse = false;
    // Ended, but the slot may still be waiting for Release. Code that calls out to callbacks tests
    // this flag again afterwards.
    bool killed = false;
    bool started = false;
    // Set at the end of the last loop and cleared when the position moves back before it.
    bool completed = false;
    bool paused = false;
    // Played by a parent sequence: absent from active_ and released together with that parent.
    bool inSequence = false;
    TweenKind kind = TweenKind::Empty;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Game;
    // -1 for endless, otherwise at least 1.
    int loops = 1;
    float delay = 0.0f;
    float duration = 0.0f;
    float timeScale = 1.0f;
    // Seconds played including the delay, with all loops on one running axis.
    double position = 0.0;
    int completedLoops = 0;
    TweenTarget target;
    std::unique_ptr<TweenDriver> driver;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::vector<Item> items;  // sequences
    float lastStart = 0.0f;   // sequences: start of the last appended or joined tween
};

TweenManager::TweenManager(size_t capacity) {
    active_.reserve(capacity);
    free_.reserve(capacity);
}

// Defined here because the deque needs the complete Record type, which the header only declares.
// No OnKill callbacks run on destruction.
TweenManager::~TweenManager() = default;

// Logs and swallows whatever a callback throws, so the step or kill that called it carries on with
// its remaining work.
void TweenManager::Call(const std::function<void()>& f) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError("Tween callback failed: {}", e.what());
    } catch (...) {
        Debug::LogError("Tween callback failed with an unknown exception");
    }
}

// Takes the most recently freed slot, or grows the deque, and resets the record to defaults apart
// from its generation and the item buffer. The caller must still list the index in active_.
uint32_t TweenManager::Allocate() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    const uint32_t generation = r.generation;
    std::vector<Item> items = std::move(r.items);  // keeps its capacity for reuse
    r = Record{};
    r.generation = generation;
    r.items = std::move(items);
    r.items.clear();
    r.inUse = true;
    return index;
}

// Resolves a handle, or returns null if it belongs to another manager or its slot was released. A
// killed record is still returned until its release, so callers that care check killed themselves.
TweenManager::Record* TweenManager::Get(const Tween& t) {
    if (t.manager_ != this || t.index_ >= records_.size()) return nullptr;
    Record& r = records_[t.index_];
    return r.inUse && r.generation == t.generation_ ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Get(const Tween& t) const {
    return const_cast<TweenManager*>(this)->Get(t);
}

// A null driver makes an Empty tween. Negative durations become 0, which Goto finishes in a single
// step.
Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    const uint32_t index = Allocate();
    Record& r = records_[index];
    r.kind = driver ? TweenKind::Value : TweenKind::Empty;
    r.driver = std::move(driver);
    r.duration = std::max(0.0f, duration);
    active_.push_back(index);
    return Tween(this, index, r.generation);
}

Tween TweenManager::CreateShake(std::unique_ptr<TweenDriver> driver, float duration) {
    Tween t = Create(std::move(driver), duration);
    records_[t.index_].ease = Ease::Linear;
    return t;
}

// Starts with duration 0, which grows as items are added.
Sequence TweenManager::CreateSequence() {
    const uint32_t index = Allocate();
    Record& r = records_[index];
    r.kind = TweenKind::Sequence;
    r.ease = Ease::Linear;
    active_.push_back(index);
    return Sequence(this, index, r.generation);
}

// With zero duration the whole length is the delay, so the step that reaches the delay also
// completes the tween and runs the callback. Even with delay 0 that happens in an update, not
// here.
Tween TweenManager::DelayedCall(float delay, std::function<void()> callback) {
    Tween t = Create(nullptr, 0.0f);
    Record& r = records_[t.index_];
    r.delay = std::max(0.0f, delay);
    r.onComplete = std::move(callback);
    return t;
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7. Endless tweens give
// infinity, so the clamp in Goto sets them no upper limit.
double TweenManager::TotalDuration(const Record& r) const {
    if (r.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(r.delay) + static_cast<double>(r.duration) * r.loops;
}

// Places a child by one of three rules: prepend shifts everything and uses 0, join reuses
// lastStart, and otherwise a negative time means the current end. Appending 2 s and then 1 s gives
// starts 0 and 2 and duration 3; joining 5 s then starts at 2 and stretches the duration to 7.
void TweenManager::AddToSequence(const Sequence& seq, Tween child, float time, bool prepend, bool join) {
    Record* s = Get(seq);
    Record* c = Get(child);
    if (!s || !c || s->kind != TweenKind::Sequence || s->killed || c->killed) {
        Debug::LogWarning("Sequence: cannot add a tween that is no longer active, or to a finished sequence");
        return;
    }
    if (s == c || c->inSequence || c->started || s->started) {
        Debug::LogWarning("Sequence: a tween joins one sequence, before either has started");
        return;
    }
    if (c->loops < 0) {
        Debug::LogWarning("Sequence: endless loops inside a sequence play once");
        c->loops = 1;
    }
    // From here on only the sequence moves the child. Update no longer sees it, so its own clock,
    // time scale and pause have no effect.
    active_.erase(std::remove(active_.begin(), active_.end(), child.index_), active_.end());
    c->inSequence = true;
    // Includes the child's delay and loops as they are now. Changing them after adding does not
    // update the sequence's duration.
    const float total = static_cast<float>(TotalDuration(*c));
    if (prepend) {
        ShiftSequence(*s, total);
        time = 0.0f;
    } else if (join) {
        time = s->lastStart;
    } else if (time < 0.0f) {
        time = s->duration;
    }
    time = std::max(0.0f, time);
    s->items.push_back(Item{child.index_, time, {}});
    // Insert takes this path too, so a Join after an Insert starts together with the inserted
    // tween.
    if (!prepend) s->lastStart = time;
    s->duration = std::max(s->duration, time + total);
}

// A callback past the end stretches the sequence, but lastStart stays, so a later Join still lines
// up with the last tween.
void TweenManager::AddCallback(const Sequence& seq, float time, std::function<void()> callback, bool append) {
    Record* s = Get(seq);
    if (!s || s->kind != TweenKind::Sequence || s->started) {
        Debug::LogWarning("Sequence: callbacks are added before the sequence starts");
        return;
    }
    if (append) time = s->duration;
    time = std::max(0.0f, time);
    s->items.push_back(Item{kNoChild, time, std::move(callback)});
    s->duration = std::max(s->duration, time);
}

void TweenManager::ShiftSequence(Record& seq, float by) {
    for (Item& item : seq.items)
        item.time += by;
    seq.duration += by;
    seq.lastStart += by;
}

// Moves a record to an absolute position, forwards or backwards, and runs the callbacks this
// causes. It never kills the record on completion: Update does that for top-level tweens, while
// finished children stay so that further loops can replay them.
void TweenManager::Goto(uint32_t index, double position) {
    Record& r = records_[index];
    const double total = TotalDuration(r);
    const double pos = std::clamp(position, 0.0, total);
    const double prev = r.position;
    r.position = pos;
    const double delay = r.delay;

    // Nothing starts while the delay lasts. A tween that had already started is put back to its
    // start value without callbacks.
    if (pos < delay || (pos == 0.0 && delay > 0.0)) {
        // Back inside the delay (a sequence playing backwards): show the start.
        if (r.started && prev > pos) {
            if (r.kind == TweenKind::Value) r.driver->Apply(0.0f, 0, false);
            if (r.kind == TweenKind::Sequence) RewindChildren(index);
            r.completed = false;
            r.completedLoops = 0;
        }
        return;
    }
    bool justStarted = false;
    if (!r.started) {
        r.started = true;
        justStarted = true;
        if (r.kind == TweenKind::Sequence) {
            // Sorting once is enough, since items are refused after the start. A stable sort keeps
            // items with equal times in the order they were added.
            std::stable_sort(r.items.begin(), r.items.end(),
                             [](const Item& a, const Item& b) { return a.time < b.time; });
        }
        // Runs only on the first start, before OnStart, so the callback cannot change the start
        // value already read. Children begin when the timeline reaches them, so an appended tween
        // starts from what the previous one left behind.
        if (r.driver) r.driver->Begin();
        Call(r.onStart);
        if (r.killed) return;
    }

    const double d = r.duration;
    const double t = pos - delay;
    // The first step counts from local time 0, so a step that jumps well past the delay still
    // plays everything from the beginning.
    const double tPrev = justStarted ? 0.0 : std::max(0.0, prev - delay);
    const bool finite = r.loops >= 0;
    int completed = 0;
    // Handled apart because the loop arithmetic below divides by the duration. All finite loops
    // count as done at once; an endless tween counts one.
    if (d <= 0.0) {
        completed = finite ? r.loops : 1;
        if (r.kind == TweenKind::Value) r.driver->Apply(1.0f, 0, false);
        if (r.kind == TweenKind::Sequence) PlaySequenceSegment(index, 0.0, 0.0, justStarted);
    } else {
        // The exact end belongs to the last loop, not to a new one. With duration 2 and 3 loops,
        // time 6 gives loop 2 at local time 2, so the end value is shown instead of the start.
        auto loopOf = [&](double x) {
            if (finite && x >= d * r.loops) return static_cast<double>(r.loops - 1);
            return std::floor(x / d);
        };
        const double newLoop = loopOf(t);
        const double newLocal = t - newLoop * d;
        if (r.kind == TweenKind::Value) {
            const bool backwards = r.loopType == LoopType::Yoyo && std::fmod(newLoop, 2.0) != 0.0;
            const float frac = static_cast<float>(newLocal / d);
            // Mirroring the fraction before easing makes the way back retrace the same curve. With
            // duration 2, time 2.5 is loop 1 at fraction 0.25, so the ease is taken at 0.75.
            const float k = EaseValue(r.ease, backwards ? 1.0f - frac : frac);
            r.driver->Apply(k, static_cast<int>(std::min(newLoop, 1e9)), r.loopType == LoopType::Incremental);
        } else if (r.kind == TweenKind::Sequence) {
            double prevLoop = loopOf(tPrev);
            double prevLocal = tPrev - prevLoop * d;
            const bool yoyo = r.loopType == LoopType::Yoyo;
            // Turns local time into timeline time: with duration 2, local 0.5 in an odd yoyo loop
            // is 1.5, and the segment runs backwards.
            auto mirrored = [&](double loop, double x) {
                return yoyo && std::fmod(loop, 2.0) != 0.0 ? d - x : x;
            };
            if (t >= tPrev) {
                if (newLoop - prevLoop > kMaxLoopsPerStep) {
                    prevLoop = newLoop - kMaxLoopsPerStep;
                    prevLocal = 0.0;
                }
                // Plays every loop the step touches in its own segment. With duration 2, a step
                // from 1.5 to 4.5 plays 1.5 to 2, then 0 to 2, then 0 to 0.5. Except for yoyo,
                // children are rewound before each new loop, and callbacks at time 0 fire again. A
                // yoyo loop continues from the turning point, whose callbacks the previous segment
                // already ran.
                for (double loop = prevLoop; loop <= newLoop; loop += 1.0) {
                    const bool fresh = loop > prevLoop;
                    if (fresh && !yoyo) RewindChildren(index);
                    const double a = fresh ? 0.0 : prevLocal;
                    const double b = loop == newLoop ? newLocal : d;
                    PlaySequenceSegment(index, mirrored(loop, a), mirrored(loop, b),
                                        (justStarted && !fresh) || (fresh && !yoyo));
                    if (r.killed) return;
                }
            } else {
                // Reached when a parent plays this sequence backwards. With duration 2, going from
                // 4.5 to 1.5 plays 0.5 to 0, 2 to 0, then 2 to 1.5.
                for (double loop = prevLoop; loop >= newLoop; loop -= 1.0) {
                    const double a = loop == prevLoop ? prevLocal : d;
                    const double b = loop == newLoop ? newLocal : 0.0;
                    PlaySequenceSegment(index, mirrored(loop, a), mirrored(loop, b), false);
                    if (r.killed) return;
                }
            }
        }
        // Unlike the loop index above, this counts finished loops: with duration 2 and 3 loops,
        // time 5 gives 2 and time 6 gives 3.
        completed = finite && t >= d * r.loops ? r.loops : static_cast<int>(std::min(std::floor(t / d), 1e9));
    }
    if (r.killed) return;
    // Negative after moving backwards, in which case no loop end is reported. The new count is
    // stored first, so callbacks already read it.
    const int crossed = std::min(completed - r.completedLoops, kMaxLoopsPerStep);
    r.completedLoops = completed;
    for (int i = 0; i < crossed && !r.killed; ++i)
        Call(r.onStepComplete);
    if (r.killed) return;
    Call(r.onUpdate);
    if (r.killed) return;
    if (finite && pos >= total) {
        if (!r.completed) {
            r.completed = true;
            Call(r.onComplete);
        }
    } else {
        // Lets a child completed in an earlier pass complete again when a looping sequence replays
        // it.
        r.completed = false;
    }
}

// Moves the children and fires the callbacks between timeline times a and b, where b < a plays
// backwards. A callback exactly at a is left out unless includeStart is set, because the step that
// ended there already fired it.
void TweenManager::PlaySequenceSegment(uint32_t index, double a, double b, bool includeStart) {
    Record& seq = records_[index];
    const size_t n = seq.items.size();
    auto playChild = [&](const Item& item) {
        Record& c = records_[item.child];
        if (c.killed) return;
        // Only this child ends; the rest of the sequence plays on.
        if (!c.target.IsAlive()) {
            KillRecord(item.child, false, false);
            return;
        }
        const double s = item.time;
        const double e = s + TotalDuration(c);
        // The child must overlap the segment and not already rest at the end being approached. A 2
        // s child at time 1 gets position 0.5 for a segment from 0.5 to 1.5, and the clamped 2 for
        // one from 2.5 to 4, so a large step still finishes it.
        const bool reached = b >= a ? (s <= b && e >= a && !(c.completed && b >= e))
                                    : (s <= a && e >= b && !(c.position <= 0.0 && b <= s));
        if (reached) Goto(item.child, std::clamp(b - s, 0.0, e - s));
    };
    if (b >= a) {
        for (size_t i = 0; i < n && !seq.killed; ++i) {
            const Item& item = seq.items[i];
            if (item.child != kNoChild) {
                playChild(item);
            } else if ((item.time > a && item.time <= b) || (includeStart && item.time == a)) {
                Call(item.callback);
            }
        }
    } else {
        // Items are undone latest first, so where several children write the same value, the
        // earliest has the last word.
        for (size_t i = n; i-- > 0 && !seq.killed;) {
            const Item& item = seq.items[i];
            if (item.child != kNoChild) {
                playChild(item);
            } else if ((item.time < a && item.time >= b) || (includeStart && item.time == a)) {
                Call(item.callback);
            }
        }
    }
}

// Puts started children back at their start values without callbacks, latest first so the earliest
// child's value stays. They remain started, so the next pass reuses the start values read in the
// first one.
void TweenManager::RewindChildren(uint32_t index) {
    Record& seq = records_[index];
    for (size_t i = seq.items.size(); i-- > 0;) {
        const Item& item = seq.items[i];
        if (item.child == kNoChild) continue;
        Record& c = records_[item.child];
        if (c.killed || !c.started) continue;
        if (!c.target.IsAlive()) {
            KillRecord(item.child, false, false);
            continue;
        }
        c.position = 0.0;
        c.completed = false;
        c.completedLoops = 0;
        if (c.kind == TweenKind::Value) c.driver->Apply(0.0f, 0, false);
        if (c.kind == TweenKind::Sequence) RewindChildren(item.child);
    }
}

// Entry point for kills. When no update or other kill is running it sets updating_ itself, so
// kills nested in callbacks leave compaction to this outermost call.
void TweenManager::KillRecord(uint32_t index, bool complete, bool callbacks) {
    // Callbacks run while killing may kill other tweens; slots are released only once all are done.
    const bool outermost = !updating_;
    updating_ = true;
    KillRecordInner(index, complete, callbacks);
    if (outermost) {
        updating_ = false;
        Compact();
    }
}

void TweenManager::KillRecordInner(uint32_t index, bool complete, bool callbacks) {
    Record& r = records_[index];
    if (!r.inUse || r.killed) return;
    // Whoever asks, a tween whose target is gone ends silently: no jump to the end, no callbacks.
    if (!r.target.IsAlive()) complete = callbacks = false;
    if (complete) {
        if (r.loops >= 0) {
            Goto(index, TotalDuration(r));
        } else if (r.duration > 0.0f) {
            // End of the current loop: with no delay, duration 2 and position 5, this is 6. Going
            // there exactly would begin the next loop, so Goto stops just short and the driver
            // then writes the precise end value, which for a backwards yoyo loop is progress 0.
            const double loopEnd =
                r.delay + (std::floor(std::max(0.0, r.position - r.delay) / r.duration) + 1.0) * r.duration;
            Goto(index, loopEnd - 1e-9);
            if (!r.killed && r.driver) {
                const bool backwards = r.loopType == LoopType::Yoyo && (r.completedLoops % 2) != 0;
                r.driver->Apply(backwards ? 0.0f : 1.0f, r.completedLoops,
                                r.loopType == LoopType::Incremental);
            }
        }
        if (r.killed) return;
        // Goto has usually completed a finite tween already; the flag keeps OnComplete from
        // running twice.
        if (!r.completed) {
            r.completed = true;
            Call(r.onComplete);
        }
        if (r.killed) return;
    }
    // Set before any OnKill runs, so killing this tween again from those callbacks returns at
    // once. Children are killed first and are not completed separately, since the jump above has
    // already moved them.
    r.killed = true;
    for (const Item& item : r.items) {
        if (item.child != kNoChild) KillRecordInner(item.child, false, callbacks);
    }
    if (callbacks) Call(r.onKill);
    // Children are not listed in active_; their slots are freed through the parent's Release.
    if (!r.inSequence) dirty_ = true;
}

// Frees the slot and those of all children, and destroys the driver and callbacks with whatever
// they captured.
void TweenManager::Release(uint32_t index) {
    Record& r = records_[index];
    for (const Item& item : r.items) {
        if (item.child != kNoChild) Release(item.child);
    }
    r.items.clear();
    r.driver.reset();
    r.onStart = r.onUpdate = r.onStepComplete = r.onComplete = r.onKill = nullptr;
    r.inUse = false;
    ++r.generation;
    free_.push_back(index);
}

// Filters active_ in place, keeping creation order. It moves entries, so it must not run while a
// loop is indexing the list.
void TweenManager::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    size_t out = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        if (records_[index].killed) {
            Release(index);
        } else {
            active_[out++] = index;
        }
    }
    active_.resize(out);
}

void TweenManager::Update(float gameDelta, float realDelta) {
    updating_ = true;
    // Read once, so the loop does not grow with tweens that callbacks create.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active_[i];
        Record& r = records_[index];
        if (r.killed || r.paused) continue;
        if (!r.target.IsAlive()) {
            KillRecord(index, false, false);
            continue;
        }
        const float dt = (r.clock == TweenClock::Game ? gameDelta : realDelta) * r.timeScale;
        // Skips zero, negative and NaN steps, so a tween does not even start while its clock
        // stands still.
        if (!(dt > 0.0f)) continue;
        Goto(index, r.position + dt);
        // OnComplete has run inside Goto by now; this adds OnKill and marks the slot for Compact.
        if (r.completed && !r.killed) KillRecord(index, false, true);
    }
    updating_ = false;
    Compact();
}

int TweenManager::KillTarget(uint64_t targetId, bool complete) {
    int killed = 0;
    // Restored afterwards, so a call from a callback leaves compaction to the update or kill
    // already running.
    const bool wasUpdating = updating_;
    updating_ = true;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        Record& r = records_[index];
        if (r.killed || !r.target.linked() || r.target.id != targetId) continue;
        KillRecord(index, complete, true);
        ++killed;
    }
    updating_ = wasUpdating;
    if (!updating_) Compact();
    return killed;
}

// A sequence counts as one, whatever it contains. Tweens that callbacks kill before the walk
// reaches them are not counted.
int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const bool wasUpdating = updating_;
    updating_ = true;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        if (records_[index].killed) continue;
        KillRecord(index, complete, true);
        ++killed;
    }
    updating_ = wasUpdating;
    if (!updating_) Compact();
    return killed;
}

// Release also frees the children, so walking the top-level list is enough.
void TweenManager::Clear() {
    for (uint32_t index : active_) {
        records_[index].killed = true;
        Release(index);
    }
    active_.clear();
    dirty_ = false;
}

// Leaves out killed tweens still waiting for Compact, and counts a sequence as one.
int TweenManager::activeCount() const {
    int n = 0;
    for (uint32_t index : active_)
        n += records_[index].killed ? 0 : 1;
    return n;
}

// Handles.

bool Tween::IsActive() const {
    const auto* r = manager_ ? manager_->Get(*this) : nullptr;
    return r && !r->killed;
}

bool Tween::IsPlaying() const {
    const auto* r = manager_ ? manager_->Get(*this) : nullptr;
    return r && !r->killed && !r->paused;
}

bool Tween::IsComplete() const {
    const auto* r = manager_ ? manager_->Get(*this) : nullptr;
    return r && r->completed;
}

// Applies the body if the handle still resolves, otherwise does nothing, and returns the handle
// for chaining. The body is a single macro argument, so any comma in it must sit inside
// parentheses.
#define TWEEN_SET(body)                                        \
    if (auto* r = manager_ ? manager_->Get(*this) : nullptr) { \
        body;                                                  \
    }                                                          \
    return *this

Tween& Tween::SetEase(Ease ease) {
    TWEEN_SET(r->ease = ease);
}
Tween& Tween::SetEase(std::string_view easeName) {
    const std::optional<Ease> e = EaseFromName(easeName);
    if (!e) {
        Debug::LogWarning("Tween: unknown ease \"{}\"", easeName);
        return *this;
    }
    return SetEase(*e);
}
Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count becomes -1, which the rest of the code tests as below 0.
    TWEEN_SET(r->loops = count < 0 ? -1 : std::max(1, count); r->loopType = type);
}
Tween& Tween::SetDelay(float seconds) {
    TWEEN_SET(r->delay = std::max(0.0f, seconds));
}
Tween& Tween::SetUpdate(TweenClock clock) {
    TWEEN_SET(r->clock = clock);
}
Tween& Tween::SetTimeScale(float scale) {
    // A scale of 0 holds the tween still. Negative values become 0, so a tween cannot be run
    // backwards this way.
    TWEEN_SET(r->timeScale = std::max(0.0f, scale));
}
Tween& Tween::SetTarget(TweenTarget target) {
    TWEEN_SET(r->target = target);
}
Tween& Tween::OnStart(std::function<void()> f) {
    TWEEN_SET(r->onStart = std::move(f));
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    TWEEN_SET(r->onUpdate = std::move(f));
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    TWEEN_SET(r->onStepComplete = std::move(f));
}
Tween& Tween::OnComplete(std::function<void()> f) {
    TWEEN_SET(r->onComplete = std::move(f));
}
Tween& Tween::OnKill(std::function<void()> f) {
    TWEEN_SET(r->onKill = std::move(f));
}

#undef TWEEN_SET

// Outside updates and other kills the slot is released before this returns, and the handle is
// stale from then on.
void Tween::Kill(bool complete) {
    if (manager_ && manager_->Get(*this)) manager_->KillRecord(index_, complete, true);
}

void Tween::Pause() {
    if (auto* r = manager_ ? manager_->Get(*this) : nullptr) r->paused = true;
}

void Tween::Play() {
    if (auto* r = manager_ ? manager_->Get(*this) : nullptr) r->paused = false;
}

float Tween::elapsed() const {
    const auto* r = manager_ ? manager_->Get(*this) : nullptr;
    return r ? static_cast<float>(r->position) : 0.0f;
}

float Tween::duration() const {
    const auto* r = manager_ ? manager_->Get(*this) : nullptr;
    return r ? r->duration : 0.0f;
}

int Tween::completedLoops() const {
    const auto* r = manager_ ? manager_->Get(*this) : nullptr;
    return r ? r->completedLoops : 0;
}

Sequence& Sequence::Append(Tween tween) {
    // The negative time is the marker for the current end; Insert clamps its time to 0 so that it
    // cannot trigger this.
    if (manager_) manager_->AddToSequence(*this, tween, -1.0f, false, false);
    return *this;
}
Sequence& Sequence::Join(Tween tween) {
    if (manager_) manager_->AddToSequence(*this, tween, 0.0f, false, true);
    return *this;
}
Sequence& Sequence::Insert(float time, Tween tween) {
    if (manager_) manager_->AddToSequence(*this, tween, std::max(0.0f, time), false, false);
    return *this;
}
Sequence& Sequence::Prepend(Tween tween) {
    if (manager_) manager_->AddToSequence(*this, tween, 0.0f, true, false);
    return *this;
}
// Stores no item and only moves the end: with duration 2, an interval of 0.5 makes the next Append
// start at 2.5.
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* r = manager_ ? manager_->Get(*this) : nullptr) {
        if (!r->started) r->duration += std::max(0.0f, seconds);
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* r = manager_ ? manager_->Get(*this) : nullptr) {
        if (!r->started) manager_->ShiftSequence(*r, std::max(0.0f, seconds));
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (manager_) manager_->AddCallback(*this, 0.0f, std::move(callback), true);
    return *this;
}
Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (manager_) manager_->AddCallback(*this, time, std::move(callback), false);
    return *this;
}

}  // namespace engine
