#pragma once
// The links file: {"Bundles": [bundle, ...]}. It is downloaded, so anything else in its place (not JSON,
// another shape, members of the wrong type) is refused with the reason rather than half read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/crosspromo/CrosspromoBundle.h"

struct CrosspromoResponseData {
    std::vector<CrosspromoBundle> Bundles;

    // The file's record, or nothing with `error` naming what is wrong and where. A missing or null
    // "Bundles" reads as an empty list.
    static std::optional<CrosspromoResponseData> Parse(std::string_view text, std::string& error);
};
