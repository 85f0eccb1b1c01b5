#pragma once
// Enumerations that content names by value name ("HUMAN", "NEXTBOT", ...).
//
//   enum class GameMode { HUMAN, NEXTBOT };
//   ENGINE_DECLARE_ENUM(GameMode);                       // in the header, beside the enum
//   ENGINE_DEFINE_ENUM(GameMode, "GameMode", {{"HUMAN", 0}, {"NEXTBOT", 1}});  // in one .cpp

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
    bool flags = false;  // content may list several names, combined bitwise

    std::optional<int64_t> ValueOf(std::string_view valueName) const {
        for (const auto& [n, v] : values)
            if (n == valueName) return v;
        return std::nullopt;
    }
    const std::string* NameOf(int64_t value) const {
        for (const auto& [n, v] : values)
            if (v == value) return &n;
        return nullptr;
    }
    std::string Names() const {
        std::string s;
        for (const auto& [n, v] : values) s += (s.empty() ? "" : ", ") + n;
        return s;
    }
};

}  // namespace engine

// Found by argument-dependent lookup from the enum's own namespace.
#define ENGINE_DECLARE_ENUM(E) const ::engine::EnumInfo& EngineEnumInfo(E)
#define ENGINE_DEFINE_ENUM(E, NAME, ...)                                   \
    const ::engine::EnumInfo& EngineEnumInfo(E) {                          \
        static const ::engine::EnumInfo info{NAME, __VA_ARGS__, false};    \
        return info;                                                       \
    }
#define ENGINE_DEFINE_FLAGS(E, NAME, ...)                                  \
    const ::engine::EnumInfo& EngineEnumInfo(E) {                          \
        static const ::engine::EnumInfo info{NAME, __VA_ARGS__, true};     \
        return info;                                                       \
    }
