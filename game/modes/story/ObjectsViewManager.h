#pragma once
// Shows one named view out of the ObjectView components below it (inactive ones included), hiding the rest.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/story/ObjectView.h"

class ObjectsViewManager : public engine::Behaviour {
    ENGINE_CLASS(ObjectsViewManager, engine::Behaviour)

  public:
    // Every ObjectView among the children, in hierarchy order, gathered when the manager is created.
    std::vector<engine::Ref<ObjectView>> views;

    void HideAll();
    // The first view with exactly this unique name, or null.
    ObjectView* GetObjectView(const std::string& name) const;
    // Hides every view, then shows each one carrying the name (none when no view carries it).
    void ShowObjectView(const std::string& name);

  protected:
    void Awake() override;
};
