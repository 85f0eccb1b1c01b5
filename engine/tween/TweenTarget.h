#pragma once
// What a tween animates, as far as the tween library needs to know: an opaque id and a check that the
// thing still exists. The component layer fills both from a Ref; a tween whose target is gone is
// killed before it touches it again, with no callbacks.

#include <cstdint>

namespace engine {

using TweenTargetAlive = bool (*)(uint64_t id);

struct TweenTarget {
    uint64_t id = 0;
    TweenTargetAlive alive = nullptr;  // null: no target

    bool linked() const { return alive != nullptr; }
    bool IsAlive() const { return alive == nullptr || alive(id); }
};

}  // namespace engine
