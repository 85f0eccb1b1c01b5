/*
 * Compares the sorted contact points of one step with the sorted pairs of the step before in a
 * single merge: a pair in both stays, a new one enters, a missing one exits. The caller fills
 * raw() and then calls Update, which consumes it. Events and contact points can be read until the
 * next Update or Reset.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine::detail {

namespace {

// The one sort order for both lists; the merge fails if they differ. Since the trigger flag is
// part of the key, a pair that turns from solid to trigger exits as one and enters as the other.
auto KeyOf(ColliderId a, ColliderId b, bool trigger) {
    return std::make_tuple(a.key(), b.key(), trigger);
}

// Phase 0 is enter, 1 stay and 2 exit, so the enum must list both groups in that order, with
// collisions starting at 0.
PhysicsEventType TypeOf(bool trigger, int phase) {
    const int base = trigger ? static_cast<int>(PhysicsEventType::TriggerEnter) : 0;
    return static_cast<PhysicsEventType>(base + phase);
}

}  // namespace

int ContactTracker::Compare(const Pair& p, ColliderId a, ColliderId b, bool trigger) {
    const auto l = KeyOf(p.a, p.b, p.trigger);
    const auto r = KeyOf(a, b, trigger);
    return l < r ? -1 : (r < l ? 1 : 0);
}

void ContactTracker::Emit(PhysicsEventType type, const Pair& p, const RawContact* first,
                          const RawContact* last) {
    PhysicsEvent e;
    e.type = type;
    e.colliderA = p.a;
    e.colliderB = p.b;
    e.bodyA = p.info.bodyA;
    e.bodyB = p.info.bodyB;
    e.colliderUserA = p.info.colliderUserA;
    e.colliderUserB = p.info.colliderUserB;
    e.bodyUserA = p.info.bodyUserA;
    e.bodyUserB = p.info.bodyUserB;
    if (!p.trigger && first != last) {
        e.relativeVelocity = p.info.relativeVelocity;
        // An index, because contacts_ may reallocate as later pairs add points.
        e.firstContact = static_cast<std::uint32_t>(contacts_.size());
        for (const RawContact* c = first; c != last; ++c) {
            contacts_.push_back(c->point);
            e.impulse += c->point.normal * c->point.impulse;
        }
        e.contactCount = static_cast<std::uint32_t>(last - first);
    }
    events_.push_back(e);
}

void ContactTracker::Update(FunctionRef<void(ColliderId, ColliderId, PairInfo&)> describe) {
    events_.clear();
    contacts_.clear();
    current_.clear();
    std::sort(raw_.begin(), raw_.end(), [](const RawContact& l, const RawContact& r) {
        return KeyOf(l.a, l.b, l.trigger) < KeyOf(r.a, r.b, r.trigger);
    });

    std::size_t prev = 0;
    for (std::size_t i = 0; i < raw_.size();) {
        std::size_t j = i;
        bool awake = false;
        while (j < raw_.size() && raw_[j].a == raw_[i].a && raw_[j].b == raw_[i].b &&
               raw_[j].trigger == raw_[i].trigger) {
            awake = awake || raw_[j].awake;
            ++j;
        }
        Pair pair{raw_[i].a, raw_[i].b, raw_[i].trigger, {}};
        describe(pair.a, pair.b, pair.info);

        // With A, B, D before and B, C now: A exits, B stays, C enters, and the loop after this
        // one lets D exit. Exits use the info saved last step.
        while (prev < previous_.size() && Compare(previous_[prev], pair.a, pair.b, pair.trigger) < 0) {
            Emit(TypeOf(previous_[prev].trigger, 2), previous_[prev], nullptr, nullptr);
            ++prev;
        }
        const bool known =
            prev < previous_.size() && Compare(previous_[prev], pair.a, pair.b, pair.trigger) == 0;
        if (known) {
            ++prev;
            // A resting pair sends no stay event but still goes into current_, or it would exit
            // next step.
            if (awake) Emit(TypeOf(pair.trigger, 1), pair, &raw_[i], raw_.data() + j);
        } else {
            Emit(TypeOf(pair.trigger, 0), pair, &raw_[i], raw_.data() + j);
        }
        current_.push_back(pair);
        i = j;
    }
    for (; prev < previous_.size(); ++prev)
        Emit(TypeOf(previous_[prev].trigger, 2), previous_[prev], nullptr, nullptr);

    std::swap(current_, previous_);
    raw_.clear();
}

void ContactTracker::Reset() {
    raw_.clear();
    current_.clear();
    previous_.clear();
    events_.clear();
    contacts_.clear();
}

}  // namespace engine::detail
