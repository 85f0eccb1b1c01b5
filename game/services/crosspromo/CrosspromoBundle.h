#pragma once
// One promoted app as the links file and the bundle text give it: {"ID": "...", "AppLink": "...",
// "ImageLinks": ["...", ...]}. The text comes from the network, so reading it checks every member's type.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonDocument.h"

struct CrosspromoBundle {
    std::string ID;
    std::string AppLink;
    std::vector<std::string> ImageLinks;

    // Members missing or null read as empty; a member of the wrong type, or `value` not being an
    // object, gives nothing with `error` naming the JSON path.
    static std::optional<CrosspromoBundle> FromJson(const engine::JsonValue& value, std::string& error);

    // Bundle text: nothing with an empty `error` for empty text or a JSON null (no bundle given); nothing
    // with `error` set for text that is not a bundle.
    static std::optional<CrosspromoBundle> Parse(std::string_view text, std::string& error);
};
