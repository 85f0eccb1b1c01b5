#pragma once
// One keyboard shortcut of FastBinds: a single key, a combination (held keys first, trigger key last) or
// any key at all, and the designer-bound events it invokes.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/input/KeyCode.h"

struct FastBind {
    ENGINE_RECORD(FastBind)

    // Content, in this order.
    engine::KeyCode keyCode = engine::KeyCode::None;
    engine::EventList<> bindEvent;
    bool isUsingCombination = false;
    std::vector<engine::KeyCode> keyCodes;
    bool anyKey = false;

    engine::KeyCode GetKeyCode() const { return keyCode; }
    bool IsUsingCombination() const { return isUsingCombination; }
    const std::vector<engine::KeyCode>& GetCombinationKeyCodes() const { return keyCodes; }
    bool IsAnyKey() const { return anyKey; }
    void ExecuteEvent() const { bindEvent.Invoke(); }

    // The bind fires this frame: any key went down, or (when anyKey is not met) the combination or the
    // single key.
    bool Fires() const;
};
