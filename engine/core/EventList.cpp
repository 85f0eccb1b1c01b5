/*
 * Loads, clones and raises lists of event entries that are written in content as a target, a
 * handler name and an optional argument. Loading runs in stages: the entry is parsed at once, its
 * target and handler are bound through a reference callback, and a deferred check then compares
 * the argument with the handler and converts it where needed. Raising relies on that work: it only
 * picks the raised value, the stored constant or an empty Variant and passes it to the handler.
 */
#include "engine/core/EventList.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

std::string TargetDescription(const Object* o) {
    if (auto* c = dynamic_cast<const Component*>(o)) return c->DebugPath();
    return o ? "'" + o->name() + "'" : std::string("(none)");
}

// Can a handler taking `h` receive the raised value described by `dyn`?
bool Compatible(const HandlerInfo& h, const HandlerInfo& dyn) {
    // Int widens to Float but not the reverse: a float handler accepts an event that raises an
    // int, while an int handler refuses a float.
    if (h.arg != dyn.arg) return h.arg == ArgKind::Float && dyn.arg == ArgKind::Int;
    // Compared by address, which works because each defined enum has a single static EnumInfo.
    if (h.arg == ArgKind::Enum) return h.enumInfo == dyn.enumInfo;
    return true;
}

// Parses the one-member form such as {"int": 3} by its own stated kind. The handler is not known
// yet, so whether the kind suits it is left to the deferred check in LoadEntries.
void LoadConstant(EventListEntry& e, const ContentValue& arg, LoadContext& ctx) {
    if (!arg.isObject() || arg.size() != 1) {
        ctx.Error("an argument is \"dynamic\" or one of {\"bool\": b}, {\"int\": i}, {\"float\": f}, {\"string\": s}, "
                  "{\"enum\": name}, {\"object\": reference}");
        return;
    }
    const auto& [kind, value] = arg.members()[0];
    PathScope p(ctx, kind);
    e.mode = EventListEntry::Mode::Constant;
    if (kind == "bool" && value.isBool()) {
        e.constant = value.asBool();
    } else if (kind == "int" && value.isInteger()) {
        e.constant = int(value.asNumber());
    } else if (kind == "float" && value.isNumber()) {
        e.constant = float(value.asNumber());
    } else if (kind == "string" && value.isString()) {
        e.constant = value.asString();
    } else if (kind == "enum" && value.isString()) {
        e.constant = value.asString();  // resolved against the handler's enum once the target is known
    } else if (kind == "object") {
        // An empty reference marks the constant as an object for the deferred type check;
        // LoadEntries fills in the real one through a separate LoadRef.
        e.constant = Ref<Object>();
    } else {
        ctx.Error("'" + kind + "' with " + value.kindName() + " is not a valid argument");
    }
}

}  // namespace

// `dynamicKind` describes the value the event raises. Its address is kept for the deferred check,
// so it must outlive the load, and so must `list`, whose entries are captured by pointer.
void EventListBase::LoadEntries(EventListBase& list, const ContentValue& v, LoadContext& ctx,
                                const HandlerInfo& dynamicKind) {
    if (!v.isArray()) return ctx.Error(std::string("expected a list of event entries, found ") + v.kindName());
    list.entries.clear();
    // Sized once up front because the callbacks below hold pointers to the elements; growing the
    // list entry by entry would move them.
    list.entries.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        PathScope p(ctx, i);
        const ContentValue& item = v.items()[i];
        if (!item.isObject()) {
            ctx.Error(std::string("expected an event entry object, found ") + item.kindName());
            // The slot stays in the list without a target, so InvokeEntries skips it with a
            // warning. The same holds for the other early exits of this loop.
            continue;
        }
        EventListEntry& e = list.entries[i];
        const ContentValue* target = item.Find("target");
        const ContentValue* handler = item.Find("handler");
        const ContentValue* arg = item.Find("arg");
        // An unknown key is reported, but the entry still loads from the keys it does have.
        for (const auto& [key, _] : item.members())
            if (key != "target" && key != "handler" && key != "arg") {
                PathScope k(ctx, key);
                ctx.Error("unknown key in an event entry (use target, handler, arg)");
            }
        if (!target || !handler || !handler->isString()) {
            ctx.Error("an event entry needs a target and a handler name");
            continue;
        }
        e.handlerName = handler->asString();
        const ContentValue* objectArg = nullptr;
        if (arg) {
            PathScope a(ctx, "arg");
            if (arg->isString() && arg->asString() == "dynamic") {
                if (dynamicKind.arg == ArgKind::None) {
                    ctx.Error("this event raises no value, so an entry cannot take it (\"dynamic\")");
                    continue;
                }
                e.mode = EventListEntry::Mode::Dynamic;
            } else {
                LoadConstant(e, *arg, ctx);
                // Remembered rather than bound here, because the check on the object needs the
                // handler, which comes from the target.
                if (arg->isObject() && arg->Find("object")) objectArg = arg->Find("object");
            }
        }
        // Bind the target once every object of the file exists; then check the handler fits.
        EventListEntry* entry = &e;
        std::string handlerName = e.handlerName;
        PathScope t(ctx, "target");
        detail::LoadRef(
            *target, ctx,
            [entry, handlerName](Object* o) {
                // Returning false refuses an object whose class, bases included, has no such
                // handler. Target and handler are set together, so a non-null handler means the
                // target was bound too.
                const HandlerInfo* h = o->GetClass().FindHandler(handlerName);
                if (!h) return false;
                entry->target = o;
                entry->handler = h;
                return true;
            },
            "handler '" + handlerName + "'");
        const HandlerInfo* dyn = &dynamicKind;
        ctx.Defer([&ctx, entry, dyn] {
            const HandlerInfo* h = entry->handler;
            if (!h) return;  // the reference already reported why
            switch (entry->mode) {
                case EventListEntry::Mode::None:
                    // Leaving out "arg" is right only for a handler that takes nothing.
                    if (h->arg != ArgKind::None)
                        ctx.Error("handler '" + h->name + "' takes " + ArgKindName(h->arg) + "; give an \"arg\"");
                    break;
                case EventListEntry::Mode::Dynamic:
                    if (!Compatible(*h, *dyn))
                        ctx.Error("handler '" + h->name + "' takes " + ArgKindName(h->arg) + " but the event raises " +
                                  ArgKindName(dyn->arg));
                    break;
                case EventListEntry::Mode::Constant: {
                    const Variant& c = entry->constant;
                    bool ok = false;
                    switch (h->arg) {
                        case ArgKind::Bool: ok = std::holds_alternative<bool>(c); break;
                        case ArgKind::Int: ok = std::holds_alternative<int>(c); break;
                        case ArgKind::Float:
                            ok = std::holds_alternative<float>(c) || std::holds_alternative<int>(c);
                            // An int constant is rewritten as a float, so {"int": 3} reaches a
                            // float handler as 3.0f and the handler sees one type.
                            if (ok && std::holds_alternative<int>(c)) entry->constant = float(std::get<int>(c));
                            break;
                        case ArgKind::String: ok = std::holds_alternative<std::string>(c); break;
                        case ArgKind::Enum:
                            if (std::holds_alternative<std::string>(c)) {
                                // Turns the name into its number: with HUMAN = 0 and NEXTBOT = 1,
                                // the string "NEXTBOT" becomes the int 1. An unknown name returns
                                // early, so the general mismatch message below is not added to
                                // this one.
                                auto value = h->enumInfo->ValueOf(std::get<std::string>(c));
                                if (!value) {
                                    ctx.Error("'" + std::get<std::string>(c) + "' is not a " + h->enumInfo->name +
                                              " (one of: " + h->enumInfo->Names() + ")");
                                    return;
                                }
                                entry->constant = int(*value);
                                ok = true;
                            }
                            break;
                        case ArgKind::Object: ok = std::holds_alternative<Ref<Object>>(c); break;
                        // A handler without a parameter refuses a constant of any kind.
                        case ArgKind::None: ok = false; break;
                    }
                    if (!ok) ctx.Error("handler '" + h->name + "' takes " + ArgKindName(h->arg) + ", not this argument");
                    break;
                }
            }
        });
        // Bound after the target so that acceptsObject of the chosen handler can be asked. If no
        // handler was found, any object is accepted here, which has no effect because the entry is
        // skipped when raised.
        if (objectArg) {
            PathScope a(ctx, "arg");
            PathScope o(ctx, "object");
            detail::LoadRef(
                *objectArg, ctx,
                [entry](Object* o) {
                    if (entry->handler && entry->handler->acceptsObject && !entry->handler->acceptsObject(o)) return false;
                    entry->constant = Ref<Object>(o);
                    return true;
                },
                "object");
        }
    }
}

// Copies the entries, then redirects targets and object constants that lie inside the cloned
// hierarchy to their copies. Map gives null for an object that was not cloned, and that reference
// is kept. The handler pointer needs no change, since a copy has the same class as its source.
void EventListBase::CopyEntries(EventListBase& dst, const EventListBase& src, CloneContext& ctx) {
    dst.entries = src.entries;
    for (EventListEntry& e : dst.entries) {
        if (Object* o = e.target.get())
            if (Object* mapped = ctx.Map(o)) e.target = mapped;
        if (auto* r = std::get_if<Ref<Object>>(&e.constant))
            if (Object* o = r->get())
                if (Object* mapped = ctx.Map(o)) *r = mapped;
    }
}

// `dynamic` may be null; an entry in Dynamic mode then receives the empty Variant.
void EventListBase::InvokeEntries(const Variant* dynamic) const {
    for (const EventListEntry& e : entries) {
        Object* target = e.target.get();
        if (!target || !e.handler) {
            Debug::LogWarning("Event entry '{}' skipped: its target is missing", e.handlerName);
            continue;
        }
        static const Variant none;
        // All three choices are const lvalues, so `arg` refers to the chosen value without copying
        // it.
        const Variant& arg = e.mode == EventListEntry::Mode::Dynamic && dynamic ? *dynamic
                             : e.mode == EventListEntry::Mode::Constant       ? e.constant
                                                                              : none;
        // Caught per entry, so one failing handler does not keep the later ones from running.
        try {
            e.handler->invoke(*target, arg);
        } catch (const std::exception& ex) {
            Debug::LogError("Event handler '{}' of {} failed: {}", e.handlerName, TargetDescription(target), ex.what());
        } catch (...) {
            Debug::LogError("Event handler '{}' of {} failed with an unknown exception", e.handlerName,
                            TargetDescription(target));
        }
    }
}

}  // namespace engine
