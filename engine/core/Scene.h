#pragma once
// A handle to a loaded (or once loaded) scene. Two scenes of one name can be loaded at once; each has
// its own handle.

#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
    int handle = 0;

    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(Scene a, Scene b) { return a.handle == b.handle; }
};

}  // namespace engine
