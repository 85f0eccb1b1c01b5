#pragma once
// One typed parameter of an analytics event: text, 64-bit integer or double, as the SDK takes them.

#include <cstdint>
#include <string>
#include <variant>

namespace engine::sdk {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    static AnalyticsParam Text(std::string name, std::string value) {
        return {std::move(name), std::move(value)};
    }
    static AnalyticsParam Int(std::string name, int64_t value) { return {std::move(name), value}; }
    static AnalyticsParam Double(std::string name, double value) { return {std::move(name), value}; }

    // "text", "int64" or "double".
    const char* typeName() const;
};

}  // namespace engine::sdk
