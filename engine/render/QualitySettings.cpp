#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {

constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Very Low", 0.5f, 1, false, 5, false}, {"Low", 0.625f, 2, false, 5, false},
    {"Medium", 0.75f, 4, true, 7, true},    {"High", 0.875f, 8, true, 9, true},
    {"Very High", 1.0f, 8, true, 11, true}, {"Ultra", 1.0f, 8, true, 15, true},
};

}  // namespace

const QualityLevel& QualitySettings::Level(int index) {
    return kLevels[std::clamp(index, 0, kLevelCount - 1)];
}

}  // namespace engine
