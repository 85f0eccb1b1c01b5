/*
 * Keeps a fixed table of levels and the index of the current one, which starts at the default and
 * returns to it on a test reset. Lookup and setter both clamp, so -1 selects row 0 and 9 selects
 * row 5, and the table is not read out of bounds.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

constexpr QualityLevel kLevels[QualitySettings::kLevelCount] = {
    {"Very Low", 0.5f, 1, false, 5, false}, {"Low", 0.625f, 2, false, 5, false},
    {"Medium", 0.75f, 4, true, 7, true},    {"High", 0.875f, 8, true, 9, true},
    {"Very High", 1.0f, 8, true, 11, true}, {"Ultra", 1.0f, 8, true, 15, true},
};

int& CurrentLevel() {
    static int level = QualitySettings::kDefaultLevel;
    return level;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    CurrentLevel() = QualitySettings::kDefaultLevel;
}

const QualityLevel& QualitySettings::Level(int index) {
    return kLevels[std::clamp(index, 0, kLevelCount - 1)];
}

void QualitySettings::SetQualityLevel(int level) {
    CurrentLevel() = std::clamp(level, 0, kLevelCount - 1);
}

int QualitySettings::GetQualityLevel() {
    return CurrentLevel();
}

const std::array<const char*, QualitySettings::kLevelCount>& QualitySettings::names() {
    // Filled from kLevels on the first call, so the names cannot drift from the table.
    static const std::array<const char*, kLevelCount> names = [] {
        std::array<const char*, kLevelCount> n{};
        for (int i = 0; i < kLevelCount; ++i)
            n[static_cast<std::size_t>(i)] = kLevels[i].name;
        return n;
    }();
    return names;
}

}  // namespace engine
