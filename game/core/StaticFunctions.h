#pragma once
// Small shared helpers: random picks from lists (with exclusions), a random float in a range, bool-to-int
// conversions, a layer-mask membership test and a minutes:seconds timer text. Randomness comes from the
// engine's shared generator.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"

class StaticFunctions {
  public:
    StaticFunctions() = delete;

    // An element at a uniformly random index; T{} (null, 0) for an empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[size_t(engine::Random::Range(0, int(list.size())))];
    }
    // A random element other than `exclude` (identity for pointers and handles); T{} when none is left.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, const T& exclude) {
        return PickWhere(list, [&](const T& e) { return !(e == exclude); });
    }
    // A random element that `exclude` does not contain; T{} when none is left.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, const std::vector<T>& exclude) {
        return PickWhere(
            list, [&](const T& e) { return std::find(exclude.begin(), exclude.end(), e) == exclude.end(); });
    }

    // A float between inputRange.x and inputRange.y, both included.
    static float GetRandomValue(engine::Vector2 inputRange) {
        return engine::Random::Range(inputRange.x, inputRange.y);
    }

    static int T1F0(bool inputBool) { return inputBool ? 1 : 0; }
    static int T0F1(bool inputBool) { return inputBool ? 0 : 1; }

    // Whether bit (layer mod 32) of the mask is set; the remainder is taken into [0, 32), so any layer
    // number, negative or 32 and above, names a valid bit.
    static bool Includes(engine::LayerMask mask, int layer) {
        int bit = ((layer % 32) + 32) % 32;
        return (mask.value & (1u << bit)) != 0;
    }

    // "MM:SS" with seconds / 60 and seconds mod 60, each at least two digits: 125 gives "02:05".
    static std::string SecondsToMinutesSecondsTimerView(int seconds);
    // The integer form of the seconds truncated toward zero (NaN reads as 0; huge values saturate).
    static std::string SecondsToMinutesSecondsTimerView(float seconds);

  private:
    // Counts the elements that pass, draws one index among them and walks to it: every remaining element
    // is equally likely, nothing is allocated and the call never loops.
    template <class T, class Keep>
    static T PickWhere(const std::vector<T>& list, Keep keep) {
        int count = 0;
        for (const T& e : list)
            if (keep(e)) ++count;
        if (count == 0) return T{};
        int target = engine::Random::Range(0, count);
        for (const T& e : list)
            if (keep(e) && target-- == 0) return e;
        return T{};
    }
};
