#pragma once
// One mark of a row of level marks: the objects shown for a level done, still closed, or the current one.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MissionProgressUI : public engine::Behaviour {
    ENGINE_CLASS(MissionProgressUI, engine::Behaviour)

  public:
    // Content.
    std::vector<engine::Ref<engine::GameObject>> completeUI;
    std::vector<engine::Ref<engine::GameObject>> closedUI;
    std::vector<engine::Ref<engine::GameObject>> currentUI;

    void MarkAsComplete();
    void MarkAsClosed();
    // Turns the current objects on and leaves the others as they are.
    void MarkAsCurrent();
};
