#pragma once
// A data asset: tuning and catalog data read from a "*.asset.json" file, shared by everything that refers
// to it. Assets live as long as the content.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Registration.h"

namespace engine {

class ScriptableObject : public Object {
    ENGINE_CLASS(ScriptableObject, Object)

public:
    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Called once every asset and template of the content exists, references resolved.
    virtual void OnLoaded() {}

private:
    std::string name_;
};

// Assets that are files rather than JSON (images, sounds) derive from Asset.
class Asset : public Object {
    ENGINE_CLASS(Asset, Object)

public:
    const std::string& name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

}  // namespace engine
