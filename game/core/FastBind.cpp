#include "game/core/FastBind.h"

#include "engine/input/Input.h"

using namespace engine;

ENGINE_REGISTER_RECORD(FastBind, "FastBind") {
    r.Field("keyCode", &FastBind::keyCode);
    r.Field("bindEvent", &FastBind::bindEvent);
    r.Field("isUsingCombination", &FastBind::isUsingCombination);
    r.Field("keyCodes", &FastBind::keyCodes);
    r.Field("anyKey", &FastBind::anyKey);
}

bool FastBind::Fires() const {
    if (anyKey && Input::anyKeyDown()) return true;
    if (!isUsingCombination) return Input::GetKeyDown(keyCode);
    if (keyCodes.empty()) return false;
    // Every key but the last is held, and the last one went down this frame.
    const size_t last = keyCodes.size() - 1;
    for (size_t i = 0; i < last; ++i)
        if (!Input::GetKey(keyCodes[i])) return false;
    return Input::GetKeyDown(keyCodes[last]);
}
