#pragma once
// Small helpers over the kit's content arrays (attachment lists, sound lists).

#include <vector>

#include "engine/core/Random.h"

namespace Vellorin::Skelvane {

class UtilitiesArrays {
  public:
    template <class T>
    static bool IsValidIndex(const std::vector<T>& array, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < array.size();
    }

    // True when the array has at least one element.
    template <class T>
    static bool IsValid(const std::vector<T>& array) {
        return !array.empty();
    }

    // A uniformly drawn element; an empty array gives a default (empty) value instead of reading past it.
    template <class T>
    static T GetRandom(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }
};

}  // namespace Vellorin::Skelvane
