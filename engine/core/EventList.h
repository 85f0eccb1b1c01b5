#pragma once
// EventList<Args...>: a designer-bound event. Content lists entries of (target, handler name, argument);
// raising calls each entry's handler in order, then the listeners code added at run time.
//
// Content form:
//   "onClick": [
//     {"target": {"ref": "door"}, "handler": "Open"},                      // no argument
//     {"target": {"ref": "label"}, "handler": "SetValue", "arg": "dynamic"}, // the raised value
//     {"target": {"ref": "panel"}, "handler": "SetVisible", "arg": {"bool": true}}
//   ]
// Constants: {"bool": b}, {"int": i}, {"float": f}, {"string": s}, {"enum": "NAME"},
// {"object": <reference>}. The target names an object or component by id; the entry binds to the first
// of that object's components (or the object itself) whose class has the handler.
// A target destroyed at run time is logged and skipped.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Registration.h"
#include "engine/core/Variant.h"

namespace engine {

struct EventListEntry {
    enum class Mode { None, Dynamic, Constant };

    Ref<Object> target;
    const HandlerInfo* handler = nullptr;
    std::string handlerName;
    Mode mode = Mode::None;
    Variant constant;
};

class EventListBase {
public:
    std::vector<EventListEntry> entries;

    size_t persistentCount() const { return entries.size(); }
    // Calls every entry; `dynamic` is the raised value (nullptr for events without one).
    void InvokeEntries(const Variant* dynamic) const;

    // Reads the entries from content; `dynamicKind` describes the raised value, if any.
    static void LoadEntries(EventListBase& list, const ContentValue& v, LoadContext& ctx, const HandlerInfo& dynamicKind);
    static void CopyEntries(EventListBase& dst, const EventListBase& src, CloneContext& ctx);
};

template <class... Args>
class EventList : public EventListBase {
    static_assert(sizeof...(Args) <= 1, "event lists pass at most one value");

public:
    EventList() = default;
    EventList(const EventList& other) : EventListBase(other) {}
    EventList& operator=(const EventList& other) {
        entries = other.entries;
        return *this;
    }

    void Invoke(Args... args) const {
        if constexpr (sizeof...(Args) == 0) {
            InvokeEntries(nullptr);
        } else {
            Variant v = ToVariant(args...);
            InvokeEntries(&v);
        }
        listeners_.Invoke(args...);
    }

    SubscriptionId AddListener(std::function<void(Args...)> fn) { return listeners_.Subscribe(std::move(fn)); }
    SubscriptionId AddListener(const Object* owner, std::function<void(Args...)> fn) {
        return listeners_.Subscribe(owner, std::move(fn));
    }
    template <class T>
    void AddListener(T* obj, void (T::*fn)(Args...)) {
        listeners_.Add(obj, fn);
    }
    template <class T>
    void RemoveListener(T* obj, void (T::*fn)(Args...)) {
        listeners_.Remove(obj, fn);
    }
    void RemoveListener(SubscriptionId id) { listeners_.Unsubscribe(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t listenerCount() const { return listeners_.subscriberCount(); }

    // The kind of value this event raises, as a handler would take it.
    static const HandlerInfo& DynamicKind() {
        static const HandlerInfo info = [] {
            HandlerInfo h;
            if constexpr (sizeof...(Args) == 1) (detail::HandlerArg<Args>::Describe(h), ...);
            return h;
        }();
        return info;
    }

private:
    template <class A>
    static Variant ToVariant(A a) {
        using V = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<V, bool>)
            return a;
        else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>)
            return int(a);
        else if constexpr (std::is_floating_point_v<V>)
            return float(a);
        else if constexpr (std::is_same_v<V, std::string>)
            return a;
        else
            return Ref<Object>(const_cast<Object*>(detail::AsObject(a)));
    }

    Event<Args...> listeners_;
};

template <class... Args>
struct FieldTraits<EventList<Args...>> {
    static std::string Name() { return "event list"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        EventListBase::LoadEntries(*static_cast<EventList<Args...>*>(dst), v, ctx, EventList<Args...>::DynamicKind());
    }
    static void Copy(void* dst, const void* src, CloneContext& ctx) {
        EventListBase::CopyEntries(*static_cast<EventList<Args...>*>(dst), *static_cast<const EventList<Args...>*>(src),
                                   ctx);
    }
};

}  // namespace engine
