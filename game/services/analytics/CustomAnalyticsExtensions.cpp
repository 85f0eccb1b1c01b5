/*
 * Walks the parameter table once and builds one typed SDK parameter for each entry, in the table's
 * own iteration order.
 */
#include "game/services/analytics/CustomAnalyticsExtensions.h"

#include <type_traits>

using engine::sdk::AnalyticsParam;

std::vector<AnalyticsParam> CustomAnalyticsExtensions::ConvertToParameters(
    const AnalyticsParameterTable& table) {
    std::vector<AnalyticsParam> params;
    params.reserve(table.size());
    for (const auto& [key, value] : table) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The comparison needs the decayed type because the visitor sees its argument as a
                // const reference. Matches are exact, with no implicit widening: an int32_t 7
                // takes the integer branch and leaves as int64_t 7.
                if constexpr (std::is_same_v<V, std::string>)
                    params.push_back(AnalyticsParam::Text(key, v));
                else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                    params.push_back(AnalyticsParam::Int(key, int64_t(v)));
                else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                    params.push_back(AnalyticsParam::Double(key, double(v)));
                else
                    throw std::invalid_argument("Unsupported value type for key: " + key);
            },
            value);
    }
    return params;
}
