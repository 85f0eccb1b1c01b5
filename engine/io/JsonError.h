#pragma once
// A problem found while reading JSON from outside (network replies, cache files): where and what.

#include <string>

namespace engine {

struct JsonError {
    std::string path;  // "Bundles[0].ImageLinks[2]"; empty for the whole document
    std::string message;

    // "Bundles[0].ID: expected a string, found a number"
    std::string ToString() const {
        return (path.empty() ? std::string("(document)") : path) + ": " + message;
    }
};

}  // namespace engine
