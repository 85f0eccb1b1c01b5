/*
 * The parts of Event<Args...> that do not depend on its argument types: error reporting,
 * subscription ids and the snapshot storage, plus the wording of argument kinds for messages.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Variant.h"
#include "engine/log/Debug.h"

namespace engine {
namespace detail {

void ReportHandlerException(const Object* owner, const char* what) {
    std::string who = "an event handler";
    if (auto* c = dynamic_cast<const Component*>(owner))
        who = "an event handler of " + c->DebugPath();
    else if (owner)
        who = "an event handler of '" + owner->name() + "'";
    Debug::LogError("{} failed: {}", who, what);
}

uint64_t NextSubscriptionId() {
    // Starts at 1 because an id of 0 means an empty SubscriptionId.
    static uint64_t next = 1;
    return next++;
}

std::vector<std::shared_ptr<void>>& SnapshotBuffer() {
    // One buffer serves events of every signature, hence the shared_ptr<void>; each raise shrinks
    // it back to the size it found.
    static std::vector<std::shared_ptr<void>> buffer;
    return buffer;
}

}  // namespace detail

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no value";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::String: return "a string";
        case ArgKind::Enum: return "an enum value";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

}  // namespace engine
