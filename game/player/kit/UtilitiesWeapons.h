#pragma once
// The attachment choice of a weapon: show exactly one element of a list of alternatives.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/kit/UtilitiesArrays.h"

namespace Vellorin::Skelvane {

class UtilitiesWeapons {
  public:
    // Deactivates every element's object, then activates and returns the one at `index`. An empty array
    // is left alone; an index outside it, or a missing element there, leaves all of them inactive and
    // returns null.
    template <class T>
    static T* SelectAndSetActive(const std::vector<engine::Ref<T>>& array, int index) {
        if (!UtilitiesArrays::IsValid(array)) return nullptr;
        for (const engine::Ref<T>& element : array)
            if (T* e = element.get()) e->gameObject()->SetActive(false);
        if (!UtilitiesArrays::IsValidIndex(array, index)) return nullptr;
        T* chosen = array[static_cast<std::size_t>(index)].get();
        if (!chosen) return nullptr;
        chosen->gameObject()->SetActive(true);
        return chosen;
    }
};

}  // namespace Vellorin::Skelvane
