#pragma once
// Small checks on sequences used by the kit's loops.

namespace Vellorin::Skelvane {

struct LoopUtils {
    // Present and holding at least one element.
    template <class Sequence>
    static bool IsFilled(const Sequence* sequence) {
        return sequence != nullptr && !sequence->empty();
    }
    template <class Sequence>
    static bool IsFilled(const Sequence& sequence) {
        return IsFilled<Sequence>(&sequence);
    }
};

}  // namespace Vellorin::Skelvane
