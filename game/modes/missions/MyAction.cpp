/*
 * Runs lists of actions for their owners: PlayAll and StopAll differ only in the member function
 * they hand to RunAll, which keeps the skipping and error handling in one place.
 */
#include "game/modes/missions/MyAction.h"

#include <exception>

#include "engine/log/Debug.h"

namespace MyMissions {

ENGINE_REGISTER(MyAction, "MyMissions.MyAction") {
    r.Field("IgnoreStop", &MyAction::IgnoreStop);
    r.Handler("Play", &MyAction::Play);
    r.Handler("Stop", &MyAction::Stop);
}

namespace {

// The owner and listName serve only the log text for a missing entry. Calling through the member
// pointer still dispatches virtually, so &MyAction::Play reaches the derived Play.
void RunAll(const std::vector<engine::Ref<MyAction>>& actions, const engine::Component& owner,
            const char* listName, void (MyAction::*operation)()) {
    for (size_t i = 0; i < actions.size(); ++i) {
        MyAction* action = actions[i].get();
        if (!action) {
            engine::Debug::LogError("{}: {}[{}] is missing; skipped", owner.DebugPath(), listName, i);
            continue;
        }
        // Inside the loop, so a throw ends only that action; exceptions not derived from
        // std::exception still pass through to the caller.
        try {
            (action->*operation)();
        } catch (const std::exception& e) {
            engine::Debug::LogError("{}: {}", action->DebugPath(), e.what());
        }
    }
}

}  // namespace

void MyAction::PlayAll(const std::vector<engine::Ref<MyAction>>& actions, const engine::Component& owner,
                       const char* listName) {
    RunAll(actions, owner, listName, &MyAction::Play);
}

void MyAction::StopAll(const std::vector<engine::Ref<MyAction>>& actions, const engine::Component& owner,
                       const char* listName) {
    RunAll(actions, owner, listName, &MyAction::Stop);
}

}  // namespace MyMissions
