#pragma once
// Event<Args...>: a multicast callback list.
//
// Raising calls the subscribers in subscription order, over the list as it stood when the raise began:
// handlers may raise, subscribe or unsubscribe re-entrantly. Duplicates are allowed; removing removes one.
// Member-function subscriptions (Add/Remove) compare by object and function, like delegates; a
// subscription whose owner is an engine Object is skipped and dropped once that object is destroyed, so
// subscriptions that are never removed stay safe. A handler that throws is logged and the raise goes on.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct SubscriptionId {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// Logs an exception thrown by an event handler (the owner may be null).
void ReportHandlerException(const Object* owner, const char* what);
uint64_t NextSubscriptionId();
// One reused buffer for raise snapshots, used as a stack by nested raises, so raising does not allocate.
std::vector<std::shared_ptr<void>>& SnapshotBuffer();
}  // namespace detail

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A callable; remove it with the returned id.
    SubscriptionId Subscribe(std::function<void(Args...)> fn) { return Push(nullptr, std::move(fn), {}, nullptr); }
    // A callable tied to an engine object: dropped automatically when the object is destroyed.
    SubscriptionId Subscribe(const Object* owner, std::function<void(Args...)> fn) {
        return Push(owner, std::move(fn), {}, nullptr);
    }
    void Unsubscribe(SubscriptionId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id.id) {
                entries_.erase(it);
                return;
            }
    }

    // obj->fn(args...), removable with Remove(obj, fn).
    template <class T>
    void Add(T* obj, void (T::*fn)(Args...)) {
        Key key = MakeKey(obj, fn);
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) owner = obj;
        Push(owner, [obj, fn](Args... a) { (obj->*fn)(a...); }, key, obj);
    }
    template <class T>
    void Remove(T* obj, void (T::*fn)(Args...)) {
        RemoveKey(MakeKey(obj, fn), obj);
    }
    void Add(void (*fn)(Args...)) { Push(nullptr, fn, MakeKey(fn), reinterpret_cast<const void*>(fn)); }
    void Remove(void (*fn)(Args...)) { RemoveKey(MakeKey(fn), reinterpret_cast<const void*>(fn)); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto& snapshot = detail::SnapshotBuffer();
        size_t base = snapshot.size();
        for (const auto& e : entries_) snapshot.push_back(e);
        size_t end = snapshot.size();
        for (size_t i = base; i < end; ++i) {
            auto* e = static_cast<Entry*>(snapshot[i].get());
            if (e->owned && detail::SlotGeneration(e->ownerSlot) != e->ownerGeneration) continue;
            try {
                e->fn(args...);
            } catch (const std::exception& ex) {
                detail::ReportHandlerException(e->owned ? e->owner : nullptr, ex.what());
            } catch (...) {
                detail::ReportHandlerException(e->owned ? e->owner : nullptr, "unknown exception");
            }
        }
        snapshot.resize(base);
        const_cast<Event*>(this)->PruneDead();
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool HasSubscribers() const { return !entries_.empty(); }
    size_t subscriberCount() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        uint64_t id;
        std::function<void(Args...)> fn;
        Key key{};
        const void* keyObject = nullptr;
        bool owned = false;
        const Object* owner = nullptr;
        uint32_t ownerSlot = 0;
        uint32_t ownerGeneration = 0;
    };

    template <class F>
    static Key MakeKey(F f) {
        static_assert(sizeof(F) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &f, sizeof(F));
        return k;
    }
    template <class T, class F>
    static Key MakeKey(T*, F f) {
        return MakeKey(f);
    }

    SubscriptionId Push(const Object* owner, std::function<void(Args...)> fn, Key key, const void* keyObject) {
        auto e = std::make_shared<Entry>();
        e->id = detail::NextSubscriptionId();
        e->fn = std::move(fn);
        e->key = key;
        e->keyObject = keyObject;
        if (owner) {
            e->owned = true;
            e->owner = owner;
            e->ownerSlot = owner->slot();
            e->ownerGeneration = owner->generation();
        }
        PruneDead();
        entries_.push_back(std::move(e));
        return {entries_.back()->id};
    }
    void RemoveKey(const Key& key, const void* obj) {
        // Removes the most recent matching subscription, like removing a delegate.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->keyObject == obj && (*it)->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    void PruneDead() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            return e->owned && detail::SlotGeneration(e->ownerSlot) != e->ownerGeneration;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
