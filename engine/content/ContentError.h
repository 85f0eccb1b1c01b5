#pragma once
// One problem found in content: which file, where in it, and what is wrong.

#include <string>
#include <vector>

namespace engine {

struct ContentError {
    std::string file;
    std::string path;
    std::string message;

    // "content/scenes/Menu.scene.json: objects[0].components[1].speed: expected a number, found a string"
    std::string ToString() const;
};

using ContentErrors = std::vector<ContentError>;

}  // namespace engine
