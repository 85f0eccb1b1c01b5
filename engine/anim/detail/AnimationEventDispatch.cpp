/*
 * Delivers an animation event in two passes: it first records the living components that handle
 * the function name, then calls them one by one with the event's argument. The records lie on one
 * static stack, where each call works above what it finds and cuts the stack back at the end. The
 * stack has no lock, so events must be sent from one thread at a time.
 */
#include "engine/anim/detail/AnimationEventDispatch.h"

#include <algorithm>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Variant.h"
#include "engine/log/Debug.h"

namespace engine::detail {

namespace {

Variant ArgumentOf(const AnimationEvent& e) {
    switch (e.argument) {
        case AnimationEventArgument::Int:
            return e.intParameter;
        case AnimationEventArgument::Float:
            return e.floatParameter;
        case AnimationEventArgument::String:
            return e.stringParameter;
        case AnimationEventArgument::None:
            break;
    }
    // An event without an argument still passes a value to the handler, an empty Variant.
    return std::monostate{};
}

// Components are taken as handles before any handler runs, so handlers may add or destroy components.
// Used as a stack, so an event sent from inside a handler gets its own range.
std::vector<Ref<Component>>& Snapshot() {
    static std::vector<Ref<Component>> buffer;
    return buffer;
}

}  // namespace

void SendAnimationEvent(const Component& source, const AnimationEvent& event, std::vector<int32_t>& warned) {
    GameObject* go = source.gameObject();
    if (!go) return;
    std::vector<Ref<Component>>& snapshot = Snapshot();
    const size_t base = snapshot.size();
    for (const auto& c : go->components())
        if (c->IsAlive() && c->GetClass().FindHandler(event.functionName)) snapshot.emplace_back(c.get());
    const size_t end = snapshot.size();
    if (end == base) {
        const int32_t hash = AnimatorStringToHash(event.functionName);
        // The caller owns the list of hashes and must keep it between events, or the warning would
        // repeat each time.
        if (std::find(warned.begin(), warned.end(), hash) == warned.end()) {
            warned.push_back(hash);
            Debug::LogWarning(
                "{}: the animation event '{}' has no receiver: no component of the object has a "
                "handler of that name",
                source.DebugPath(), event.functionName);
        }
        return;
    }
    const Variant arg = ArgumentOf(event);
    for (size_t i = base; i < end; ++i) {
        // Read by index because a nested send may grow the vector and move its storage. With
        // entries 0 and 1 here, a nested send starts at 2 and shrinks back to 2 before this loop
        // goes on.
        Component* c = snapshot[i].get();
        // An earlier handler may have destroyed this component, which leaves its handle empty.
        if (!c) continue;
        const HandlerInfo* h = c->GetClass().FindHandler(event.functionName);
        if (!h) continue;
        try {
            h->invoke(*c, arg);
        } catch (const std::exception& ex) {
            Debug::LogError("The animation event '{}' failed in {}: {}", event.functionName, c->DebugPath(),
                            ex.what());
        } catch (...) {
            Debug::LogError("The animation event '{}' failed in {} with an unknown exception",
                            event.functionName, c->DebugPath());
        }
    }
    // Reached even when handlers throw, since both catches stay inside the loop; entries left
    // behind would pile up on the shared stack.
    snapshot.resize(base);
}

}  // namespace engine::detail
