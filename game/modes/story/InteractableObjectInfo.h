#pragma once
// Names an interactable for the on-screen prompt: a unique name for the content to match, and a
// localisation key for what the player reads.

#include <string>

#include "engine/core/ScriptableObject.h"

class InteractableObjectInfo : public engine::ScriptableObject {
    ENGINE_CLASS(InteractableObjectInfo, engine::ScriptableObject)

  public:
    // Content.
    std::string uniqueName;
    std::string displayedName;

    const std::string& UniqueName() const { return uniqueName; }
    // The displayed name in the current language.
    std::string Name() const;
};
