/*
 * Loads, copies and calls the handler lists that content binds to an input action. Loading checks
 * each entry's target and handler name and stores the resolved pair; Invoke later walks the
 * entries in order with the callback context. Accepts decides during loading which handler
 * signatures may be stored, so Invoke calls them without checking again. Copying a list redirects
 * its targets to the cloned objects.
 */
#include "engine/input/InputActionHandlers.h"

#include "engine/core/Component.h"
#include "engine/input/InputActionContext.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

std::string Describe(const Object* o) {
    // The cast of a null pointer gives null, so a null object falls through to "(none)".
    if (auto* c = dynamic_cast<const Component*>(o)) return c->DebugPath();
    return o ? "'" + o->name() + "'" : std::string("(none)");
}

}  // namespace

bool InputActionHandlers::Accepts(const HandlerInfo& h) {
    if (h.arg == ArgKind::None) return true;
    if (h.arg != ArgKind::Object) return false;
    const ClassInfo* parameter = ClassDB::Find(h.objectTypeName);
    // The context's class must be the parameter's class or derive from it, so a handler declared
    // with the base class Object can also fit.
    return parameter && InputActionContext::StaticClass().IsA(*parameter);
}

void InputActionHandlers::Invoke(const InputActionContext& context) const {
    for (const Entry& e : entries) {
        Object* target = e.target.get();
        if (!target || !e.handler) {
            Debug::LogWarning("Input handler '{}' for '{}' skipped: its target is missing", e.handlerName,
                              context.name());
            continue;
        }
        const Variant arg = Ref<Object>(const_cast<InputActionContext*>(&context));
        // Exceptions are caught per entry, so the remaining handlers still run.
        try {
            e.handler->invoke(*target, arg);
        } catch (const std::exception& ex) {
            Debug::LogError("Input handler '{}' of {} failed on '{}': {}", e.handlerName, Describe(target),
                            context.name(), ex.what());
        } catch (...) {
            Debug::LogError("Input handler '{}' of {} failed on '{}' with an unknown exception",
                            e.handlerName, Describe(target), context.name());
        }
    }
}

void FieldTraits<InputActionHandlers>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    auto& list = *static_cast<InputActionHandlers*>(dst);
    if (!v.isArray())
        return ctx.Error(std::string("expected a list of {\"target\", \"handler\"}, found ") + v.kindName());
    list.entries.clear();
    // Sized once up front because the callback given to LoadRef keeps a pointer to its entry,
    // which growing the vector would invalidate. An entry rejected below stays in place with no
    // target, and Invoke skips it with a warning.
    list.entries.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        PathScope p(ctx, i);
        const ContentValue& item = v.items()[i];
        if (!item.isObject()) {
            ctx.Error(std::string("expected {\"target\", \"handler\"}, found ") + item.kindName());
            continue;
        }
        for (const auto& [key, _] : item.members())
            if (key != "target" && key != "handler") {
                PathScope k(ctx, key);
                ctx.Error("unknown key in an input handler entry (use target, handler)");
            }
        const ContentValue* target = item.Find("target");
        const ContentValue* handler = item.Find("handler");
        if (!target || !handler || !handler->isString() || handler->asString().empty()) {
            ctx.Error("an input handler entry needs a target and a handler name");
            continue;
        }
        InputActionHandlers::Entry* entry = &list.entries[i];
        entry->handlerName = handler->asString();
        std::string name = entry->handlerName;
        PathScope t(ctx, "target");
        detail::LoadRef(
            *target, ctx,
            [entry, name](Object* o) {
                const HandlerInfo* h = o->GetClass().FindHandler(name);
                if (!h || !InputActionHandlers::Accepts(*h)) return false;
                entry->target = o;
                entry->handler = h;
                return true;
            },
            "handler '" + name + "' taking nothing or an InputActionContext*");
    }
}

void FieldTraits<InputActionHandlers>::Copy(void* dst, const void* src, CloneContext& ctx) {
    auto& d = *static_cast<InputActionHandlers*>(dst);
    // The copied targets still refer to the source's objects; those the clone context maps are
    // replaced, and the others stay shared with the source.
    d = *static_cast<const InputActionHandlers*>(src);
    for (auto& e : d.entries)
        if (Object* o = e.target.get())
            if (Object* mapped = ctx.Map(o)) e.target = mapped;
}

}  // namespace engine
