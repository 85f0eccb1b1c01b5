#pragma once
// Enables an input-action asset for its object and delivers each action's phase changes (started,
// performed, canceled) to the handlers content names for that action, at the start of every frame.
//
//   {"type": "InputActionsReceiver", "actions": {"asset": "input/Player.inputactions.json"},
//    "defaultMap": "Player",
//    "actionEvents": [
//      {"action": "Fire", "handlers": [{"target": {"ref": "character"}, "handler": "OnTryFire"}]},
//      {"action": "Player/Move", "handlers": [{"target": {"ref": "character"}, "handler": "OnMove"}]}]}
//
// Actions are named "Action" (the first map that has it) or "Map/Action". Each receiver has its own
// action state, so two receivers of one asset do not disturb each other. Disabling the receiver drops
// the actions' state without callbacks; enabling it again starts them from the controls' state then.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionContext.h"
#include "engine/input/InputActionHandlers.h"

namespace engine {

struct InputActionEvent {
    ENGINE_RECORD(InputActionEvent)
    std::string action;
    InputActionHandlers handlers;
};

class InputActionsReceiver : public Behaviour {
    ENGINE_CLASS(InputActionsReceiver, Behaviour)

  public:
    Ref<InputActionAsset> actions;
    // The map enabled at start; empty enables every map of the asset.
    std::string defaultMap;
    std::vector<InputActionEvent> actionEvents;

    // Every phase change of every enabled action, after the content-bound handlers.
    Event<const InputActionContext*> onActionTriggered;

    // "Fire" or "Player/Fire"; null when the enabled asset has no such action.
    InputAction* FindAction(std::string_view name);
    // Enables only `mapName` (false and an error logged when the asset has no such map).
    bool SwitchCurrentActionMap(std::string_view mapName);
    const std::string& currentActionMap() const { return currentMap_; }

    // Called by the input system once per frame while enabled.
    void ProcessInput(double now);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Runtime {
        InputAction action;
        std::vector<const InputActionHandlers*> handlers;
    };

    void Build();
    void EnableMaps();
    int FindActionIndex(std::string_view name) const;

    const InputActionAsset* built_ = nullptr;
    std::vector<Runtime> runtime_;
    std::string currentMap_;
    std::unique_ptr<InputActionContext> context_;
};

}  // namespace engine
