#pragma once
// Turns the touching collider pairs of one step into enter, stay and exit events by comparing them with
// the pairs of the previous step. Both lists are kept sorted, so a step costs a sort of its contact
// points and one merge; every vector is reused, so a steady scene allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/physics/FunctionRef.h"
#include "engine/physics/PhysicsEvent.h"

namespace engine::detail {

// One touching point found after a step, already oriented (see PhysicsEvent for a and b).
struct RawContact {
    ColliderId a;
    ColliderId b;
    bool trigger = false;
    bool awake = false;  // either side moved in this step
    ContactPoint point;
};

// What the world knows about a pair, filled in once per touching pair.
struct PairInfo {
    BodyId bodyA;
    BodyId bodyB;
    std::uint64_t colliderUserA = 0;
    std::uint64_t colliderUserB = 0;
    std::uint64_t bodyUserA = 0;
    std::uint64_t bodyUserB = 0;
    Vector3 relativeVelocity;
};

class ContactTracker {
  public:
    std::vector<RawContact>& raw() { return raw_; }
    // Builds this step's events from raw() and clears it.
    void Update(FunctionRef<void(ColliderId a, ColliderId b, PairInfo& info)> describe);
    void Reset();

    const std::vector<PhysicsEvent>& events() const { return events_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }

  private:
    struct Pair {
        ColliderId a;
        ColliderId b;
        bool trigger = false;
        PairInfo info;
    };
    static int Compare(const Pair& p, ColliderId a, ColliderId b, bool trigger);
    void Emit(PhysicsEventType type, const Pair& p, const RawContact* first, const RawContact* last);

    std::vector<RawContact> raw_;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<PhysicsEvent> events_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine::detail
