#pragma once
// The base of the level script's actions: a small component that does one thing to the level when played
// and undoes it when stopped. Missions and steps play and stop lists of them.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace MyMissions {

class MyAction : public engine::Behaviour {
    ENGINE_CLASS(MyAction, engine::Behaviour)

  public:
    virtual void Play() {}
    // Actions that honour IgnoreStop test it themselves; the base leaves that to them.
    virtual void Stop() {}

    // Plays or stops every action of a list in order. A missing entry is reported and skipped, and a
    // failing action is logged with its path, so one broken action never stalls the rest of the script.
    static void PlayAll(const std::vector<engine::Ref<MyAction>>& actions, const engine::Component& owner,
                        const char* listName);
    static void StopAll(const std::vector<engine::Ref<MyAction>>& actions, const engine::Component& owner,
                        const char* listName);

  protected:
    bool IgnoreStop = false;  // content: stay in the played state when stopped
};

}  // namespace MyMissions
