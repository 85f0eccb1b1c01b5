#pragma once
// Turns the game's parameter table into the analytics SDK's typed parameters.

#include <stdexcept>
#include <vector>

#include "engine/sdk/analytics/AnalyticsParam.h"
#include "game/services/analytics/AnalyticsParameterTable.h"

class CustomAnalyticsExtensions {
  public:
    // Texts stay texts, 32- and 64-bit integers become 64-bit integers, floats and doubles become doubles.
    // Any other value throws std::invalid_argument "Unsupported value type for key: <key>".
    static std::vector<engine::sdk::AnalyticsParam> ConvertToParameters(const AnalyticsParameterTable& table);
};
