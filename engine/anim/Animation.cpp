/*
 * Plays one clip at a time by writing sampled values straight into the local transforms. Play
 * finds or adds a binding, Start resolves its tracks to transforms once, and each Advance moves
 * the clock, samples the pose and then sends the events passed on the way. Bindings are only ever
 * appended, so current_ stays a valid index after it is first set. The clock runs on unwrapped,
 * and sampling and event sending each fold it by the effective wrap mode.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/detail/AnimationEventDispatch.h"
#include "engine/anim/detail/AnimationScene.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

ENGINE_DEFINE_ENUM(WrapMode, "WrapMode",
                   {{"Default", 0}, {"Once", 1}, {"Loop", 2}, {"PingPong", 3}, {"ClampForever", 4}});

ENGINE_REGISTER(Animation, "Animation") {
    r.Field("clip", &Animation::clip);
    r.Field("clips", &Animation::clips);
    r.Field("wrapMode", &Animation::wrapMode);
    r.Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::OnEnable() {
    detail::AnimationScene::Add(*this);
    // Disabling leaves playing_ set, so a component enabled again mid-clip goes on from where it
    // was.
    if (playAutomatically && clip && !playing_) Play();
}

void Animation::OnDisable() {
    detail::AnimationScene::Remove(*this);
}

void Animation::OnDestroy() {
    detail::AnimationScene::Remove(*this);
}

int Animation::Find(std::string_view clipName) const {
    auto matches = [&](const Ref<AnimationClipAsset>& r) {
        const AnimationClipAsset* a = r.get();
        return a && (a->clipName() == clipName || a->name() == clipName);
    };
    // Bound clips first, so a clip keeps its binding.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (matches(bindings_[i].asset)) return static_cast<int>(i);
    return -1;
}

bool Animation::Play() {
    AnimationClipAsset* a = clip.get();
    if (!a) {
        Debug::LogWarning("{}: there is no default clip to play", DebugPath());
        return false;
    }
    return Play(a->clipName());
}

bool Animation::Play(std::string_view clipName) {
    int index = Find(clipName);
    if (index < 0) {
        // Not bound yet: look through the clip fields.
        auto consider = [&](const Ref<AnimationClipAsset>& r) {
            const AnimationClipAsset* a = r.get();
            // The index test makes the first match win: the default clip, then the list in order.
            if (index >= 0 || !a || (a->clipName() != clipName && a->name() != clipName)) return;
            bindings_.push_back(Binding{r, {}, false});
            index = static_cast<int>(bindings_.size()) - 1;
        };
        consider(clip);
        for (const auto& c : clips)
            consider(c);
    }
    if (index < 0) {
        Debug::LogWarning("{}: there is no clip named '{}' to play", DebugPath(), clipName);
        return false;
    }
    // A clip that was stopped or has ended has playing_ false, so it falls through and starts
    // again from zero.
    if (playing_ && current_ == index) return true;
    Start(index);
    return true;
}

// Track lookup happens on the first start only; later starts reuse the transforms found then, even
// if children were added or renamed since.
void Animation::Start(int index) {
    Binding& b = bindings_[static_cast<size_t>(index)];
    if (!b.bound) Bind(b);
    current_ = index;
    time_ = 0.0;
    playing_ = true;
    // Lets the first Advance send events that sit exactly at time 0.
    fromStart_ = true;
}

void Animation::Bind(Binding& b) {
    b.bound = true;
    b.tracks.clear();
    const AnimationClipAsset* a = b.asset.get();
    if (!a) return;
    for (const TransformTrack& track : a->clip()->tracks) {
        Transform* t = transform()->Find(track.path);
        if (!t)
            Debug::LogWarning("{}: no transform at '{}' for the clip '{}'", DebugPath(), track.path,
                              a->clipName());
        // A missing transform is stored as null to keep this list parallel to the clip's tracks.
        b.tracks.emplace_back(t);
    }
}

// current_ is kept, so currentClipName still reports the clip last played.
void Animation::Stop() {
    playing_ = false;
    time_ = 0.0;
}

void Animation::Stop(std::string_view clipName) {
    if (current_ >= 0 && Find(clipName) == current_) Stop();
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ && current_ >= 0 && Find(clipName) == current_;
}

std::string_view Animation::currentClipName() const {
    if (current_ < 0) return {};
    const AnimationClipAsset* a = bindings_[static_cast<size_t>(current_)].asset.get();
    return a ? std::string_view(a->clipName()) : std::string_view();
}

WrapMode Animation::EffectiveWrap(const AnimationClip& c) const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return c.loop ? WrapMode::Loop : WrapMode::Once;
}

// Events go last: a handler may call Play or Stop or destroy the component, so the pose and all
// playback state must be settled before the first one is sent.
void Animation::Advance(float deltaTime) {
    if (!playing_ || current_ < 0) return;
    const AnimationClipAsset* a = bindings_[static_cast<size_t>(current_)].asset.get();
    if (!a) {
        playing_ = false;
        return;
    }
    const AnimationClip& c = *a->clip();
    const double length = c.playbackLength();
    const double before = time_;
    time_ += std::max(0.0f, deltaTime);
    const bool ends = EffectiveWrap(c) == WrapMode::Once && time_ >= length;
    // Landing exactly on the end gives the end pose and still includes events placed there: with
    // length 1, going from 0.95 by 0.1 stops at 1.0, not 1.05.
    if (ends) time_ = length;
    SampleAt(time_);
    const bool includeStart = fromStart_;
    fromStart_ = false;
    if (ends) playing_ = false;
    SendEvents(before, time_, includeStart);
}

void Animation::SampleAt(double time) {
    Binding& b = bindings_[static_cast<size_t>(current_)];
    const AnimationClipAsset* a = b.asset.get();
    if (!a) return;
    const AnimationClip& c = *a->clip();
    const double length = c.playbackLength();
    double local = time;
    switch (EffectiveWrap(c)) {
        case WrapMode::Loop:
            // With length 1, time 2.5 samples at 0.5, and time 1.0 is already the start of the
            // next pass.
            local = std::fmod(time, length);
            break;
        case WrapMode::PingPong: {
            // Even passes run forwards and odd ones backwards: with length 2, time 3.5 is pass 1,
            // 1.5 into it, and samples at 0.5.
            const double pass = std::floor(time / length);
            const double within = time - pass * length;
            local = std::fmod(pass, 2.0) == 0.0 ? within : length - within;
            break;
        }
        default:
            local = std::min(time, length);
            break;
    }
    for (size_t i = 0; i < c.tracks.size() && i < b.tracks.size(); ++i) {
        Transform* t = b.tracks[i].get();
        if (!t) continue;
        const TransformSample s = c.SampleTrack(i, static_cast<float>(local));
        // Channels the track does not animate are left alone, so other code can drive them.
        if (s.channels & kChannelPosition) t->SetLocalPosition(s.position);
        if (s.channels & kChannelRotation) t->SetLocalRotation(s.rotation);
        if (s.channels & kChannelScale) t->SetLocalScale(s.scale);
    }
}

// Sends the events in the interval after `from` up to and including `to`, so one on a frame
// boundary goes out once. includeStart closes the lower end for the first step.
void Animation::SendEvents(double from, double to, bool includeStart) {
    const AnimationClipAsset* a = bindings_[static_cast<size_t>(current_)].asset.get();
    if (!a || a->clip()->events.empty()) return;
    // Clip data stays alive while handlers run, even if one of them clears the clip fields.
    const std::shared_ptr<const AnimationClip> keep = a->clip();
    const AnimationClip& c = *keep;
    const double length = c.playbackLength();
    const WrapMode wrap = EffectiveWrap(c);
    const bool repeats = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
    // While ClampForever holds its end, both bounds clamp to the length and the interval is empty,
    // so end events do not repeat.
    if (!repeats) {
        from = std::min(from, length);
        to = std::min(to, length);
    }
    double firstPass = repeats ? std::floor(from / length) : 0.0;
    const double lastPass = repeats ? std::floor(to / length) : 0.0;
    // After a very long step only the latest passes send events; the older ones are dropped.
    firstPass = std::max(firstPass, lastPass - (AnimatorRuntime::kMaxPassesPerUpdate - 1));
    // A handler may destroy this component, so the reference is tested before each send.
    const Ref<Animation> self(this);
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        const bool backwards = wrap == WrapMode::PingPong && std::fmod(pass, 2.0) != 0.0;
        const size_t n = c.events.size();
        for (size_t k = 0; k < n; ++k) {
            const AnimationEvent& e = c.events[backwards ? n - 1 - k : k];
            // Event time on the unwrapped clock. With length 2 and an event at 0.5, PingPong
            // reaches it at 0.5, then at 2 + 1.5 = 3.5 going back, then at 4.5. Reading the events
            // from the end on backward passes keeps these times ascending.
            const double at = pass * length + (backwards ? length - e.time : e.time);
            if (!((at > from || (includeStart && at == from)) && at <= to)) continue;
            if (!self) return;
            detail::SendAnimationEvent(*this, e, warnedEvents_);
        }
    }
}

}  // namespace engine
