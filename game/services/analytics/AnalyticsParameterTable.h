#pragma once
// An event's parameters as the game builds them: names with values of whatever type the caller has, in
// order. Only texts, integers and floating-point numbers can be sent (see CustomAnalyticsExtensions);
// the other kinds exist so that a wrong value is refused by name rather than silently converted.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// No value, or an enumeration value (its number).
struct AnalyticsEnumValue {
    int64_t value = 0;
};

using AnalyticsValue =
    std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, AnalyticsEnumValue>;

using AnalyticsParameterTable = std::vector<std::pair<std::string, AnalyticsValue>>;
