#pragma once
// One of a set of views of the item being dealt with, known by its info's unique name.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/story/InteractableObjectInfo.h"

class ObjectView : public engine::Behaviour {
    ENGINE_CLASS(ObjectView, engine::Behaviour)

  public:
    // Content.
    engine::Ref<InteractableObjectInfo> info;

    // Empty for a view without info.
    const std::string& UniqueName() const;
    // A view without info carries no name, not even the empty one.
    bool Carries(const std::string& name) const { return info && info->uniqueName == name; }
    void Show(bool show);
};
