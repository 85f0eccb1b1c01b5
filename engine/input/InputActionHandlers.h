#pragma once
// The handlers content binds to one input action: a list of (target, handler name). A handler either
// takes the callback context (`void OnTryFire(const InputActionContext*)`) or nothing (`void OnJump()`);
// both are registered with r.Handler. The content loader checks that each target has the handler and
// that it takes one of those, so a misspelt name is a content error, not a silent no-op.
//
//   "handlers": [{"target": {"ref": "character"}, "handler": "OnTryFire"}]

#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"

namespace engine {

class InputActionContext;

struct InputActionHandlers {
    struct Entry {
        Ref<Object> target;
        const HandlerInfo* handler = nullptr;
        std::string handlerName;
    };
    std::vector<Entry> entries;

    // Calls every entry in order; a missing target is logged and skipped, a throwing handler is logged.
    void Invoke(const InputActionContext& context) const;
    // Can a handler of this description receive an input callback?
    static bool Accepts(const HandlerInfo& handler);
};

template <>
struct FieldTraits<InputActionHandlers> {
    static std::string Name() { return "input action handlers"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* dst, const void* src, CloneContext& ctx);
};

}  // namespace engine
