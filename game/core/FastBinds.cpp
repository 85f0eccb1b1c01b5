/*
 * Invokes a firing bind's events before the next bind is checked.
 */
#include "game/core/FastBinds.h"

ENGINE_REGISTER(FastBinds, "FastBinds") {
    r.Field("binds", &FastBinds::binds);
}

void FastBinds::Update() {
    for (const FastBind& bind : binds)
        if (bind.Fires()) bind.ExecuteEvent();
}
