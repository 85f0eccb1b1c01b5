#pragma once
// Calls an action on each element of a sequence, by index from first to last; an absent or empty
// sequence calls nothing.

#include <cstddef>

#include "game/player/kit/LoopUtils.h"

namespace Vellorin::Skelvane {

struct Loops {
    template <class Sequence, class Action>
    static void ForEach(Sequence* sequence, Action&& action) {
        if (!LoopUtils::IsFilled<Sequence>(sequence)) return;
        for (std::size_t i = 0; i < sequence->size(); ++i)
            action((*sequence)[i]);
    }
    template <class Sequence, class Action>
    static void ForEach(Sequence& sequence, Action&& action) {
        ForEach(&sequence, action);
    }
};

}  // namespace Vellorin::Skelvane
