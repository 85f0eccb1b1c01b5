/*
 * Formats health for display and computes a bar's fill from it.
 */
#include "game/screens/HealthText.h"

#include <cmath>

#include <fmt/format.h>

std::string HealthText(float hp, float maxHp) {
    // Rounding up keeps a sliver of health from reading as zero: 0.2 of 100 gives "1/100".
    return fmt::format("{}/{}", static_cast<long long>(std::ceil(hp)),
                       static_cast<long long>(std::ceil(maxHp)));
}

float HealthFraction(float hp, float maxHp) {
    return maxHp > 0 ? hp / maxHp : 0;
}
