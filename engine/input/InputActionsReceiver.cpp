/*
 * Turns an input action asset into live actions and delivers their phase changes. Build makes one
 * runtime entry per action and attaches the handler lists that actionEvents names; EnableMaps then
 * switches entries on or off according to currentMap_. While the receiver is registered with
 * InputSystem, ProcessInput evaluates the entries in asset order and passes each change on through
 * one shared context, which OnEnable must have created first.
 */
#include "engine/input/InputActionsReceiver.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace engine {

ENGINE_REGISTER_RECORD(InputActionEvent, "InputActionEvent") {
    r.Field("action", &InputActionEvent::action);
    r.Field("handlers", &InputActionEvent::handlers);
}

ENGINE_REGISTER(InputActionsReceiver, "InputActionsReceiver") {
    r.Field("actions", &InputActionsReceiver::actions);
    r.Field("defaultMap", &InputActionsReceiver::defaultMap);
    r.Field("actionEvents", &InputActionsReceiver::actionEvents);
}

int InputActionsReceiver::FindActionIndex(std::string_view name) const {
    // "Player/Move" splits at the first slash into map "Player" and action "Move"; "Fire" leaves
    // the map empty, so the first map that has the action wins.
    const size_t slash = name.find('/');
    const std::string_view map = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    const std::string_view action = slash == std::string_view::npos ? name : name.substr(slash + 1);
    for (size_t i = 0; i < runtime_.size(); ++i) {
        const InputAction& a = runtime_[i].action;
        if (a.name() == action && (map.empty() || a.mapName() == map)) return int(i);
    }
    return -1;
}

void InputActionsReceiver::Build() {
    const InputActionAsset* asset = actions.get();
    // With the same asset the entries are kept, so action state and pointers returned by
    // FindAction survive repeated calls.
    if (asset == built_ && !runtime_.empty()) return;
    built_ = asset;
    runtime_.clear();
    if (!asset) return;
    for (const InputActionMapDesc& map : asset->maps())
        for (const InputActionDesc& desc : map.actions)
            runtime_.push_back({InputAction(map, desc), {}});
    for (size_t i = 0; i < actionEvents.size(); ++i) {
        const InputActionEvent& e = actionEvents[i];
        const int index = FindActionIndex(e.action);
        if (index < 0) {
            Debug::LogError("{}: actionEvents[{}] names the action '{}', which '{}' does not have",
                            DebugPath(), i, e.action, asset->name());
            continue;
        }
        // Events naming the same action add up in list order. The stored pointer refers into
        // actionEvents, so its elements must stay in place while runtime_ uses them.
        runtime_[size_t(index)].handlers.push_back(&e.handlers);
    }
}

void InputActionsReceiver::EnableMaps() {
    for (Runtime& r : runtime_) {
        const bool on = currentMap_.empty() || r.action.mapName() == currentMap_;
        // An action that is on both before and after a map switch is left alone.
        if (on && !r.action.enabled()) r.action.Enable();
        if (!on && r.action.enabled()) r.action.Disable();
    }
}

void InputActionsReceiver::OnEnable() {
    if (!context_) context_ = std::make_unique<InputActionContext>();
    if (!actions) Debug::LogError("{}: no input actions asset is set, so it receives nothing", DebugPath());
    Build();
    currentMap_ = defaultMap;
    if (!currentMap_.empty() && built_ && !built_->FindMap(currentMap_)) {
        Debug::LogError("{}: defaultMap '{}' is not a map of '{}'; every map is enabled", DebugPath(),
                        currentMap_, built_->name());
        currentMap_.clear();
    }
    EnableMaps();
    // Registered last, once the context, entries and maps are ready for ProcessInput.
    InputSystem::AddReceiver(this);
}

void InputActionsReceiver::OnDisable() {
    InputSystem::RemoveReceiver(this);
    for (Runtime& r : runtime_)
        r.action.Disable();
}

InputAction* InputActionsReceiver::FindAction(std::string_view name) {
    Build();
    const int index = FindActionIndex(name);
    return index < 0 ? nullptr : &runtime_[size_t(index)].action;
}

bool InputActionsReceiver::SwitchCurrentActionMap(std::string_view mapName) {
    Build();
    if (!built_ || !built_->FindMap(mapName)) {
        Debug::LogError("{}: there is no action map '{}' to switch to", DebugPath(), mapName);
        return false;
    }
    currentMap_ = std::string(mapName);
    if (isActiveAndEnabled()) EnableMaps();
    return true;
}

void InputActionsReceiver::ProcessInput(double now) {
    // Handlers may disable this receiver or switch maps; stop as soon as it no longer receives.
    for (size_t i = 0; i < runtime_.size() && isActiveAndEnabled(); ++i) {
        Runtime& r = runtime_[i];
        const InputAction::Changes& changes = r.action.Evaluate(now);
        // A default Button press reports started and then performed, so this loop runs twice. The
        // check falls between changes: all handlers of one change and onActionTriggered run even
        // if one of them disables the receiver.
        for (int c = 0; c < changes.count && isActiveAndEnabled(); ++c) {
            const InputAction::Change& change = changes.items[size_t(c)];
            context_->Set(r.action, change.phase, change.value, now);
            for (const InputActionHandlers* h : r.handlers)
                h->Invoke(*context_);
            onActionTriggered.Invoke(context_.get());
        }
    }
}

}  // namespace engine
