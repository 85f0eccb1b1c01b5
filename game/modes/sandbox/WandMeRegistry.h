#pragma once
// The bookkeeping of the objects the wand has spawned in a level: it counts them, forgets one when it is
// destroyed or reported dead, and removes them all (with the author-placed ones) on request, raising
// the count event after every change.
//
// TWandMe is the grab-target component: it has a `RemoveEvent` (an engine::Event raised when the object
// is destroyed) and a `Remove()` that takes the object out of the level. The registry belongs to one
// owner component; subscriptions to the objects are tied to that owner and dropped with it.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventInfo.h"
#include "game/modes/sandbox/WandMeRemovedMessage.h"

template <class TWandMe>
class WandMeRegistry {
  public:
    WandMeRegistry(const engine::Object* owner, engine::Event<int>& countChanged)
        : _owner(owner), _countChanged(countChanged) {}
    WandMeRegistry(const WandMeRegistry&) = delete;
    WandMeRegistry& operator=(const WandMeRegistry&) = delete;

    int Count() const { return static_cast<int>(_entries.size()); }

    bool Contains(const TWandMe* wandMe) const { return wandMe && Find(wandMe) != _entries.end(); }

    // Ignores an object already registered or already destroyed.
    void Register(TWandMe* wandMe) {
        if (!Alive(wandMe) || Contains(wandMe)) return;
        engine::Ref<TWandMe> ref(wandMe);
        const engine::SubscriptionId id =
            wandMe->RemoveEvent.Subscribe(_owner, [this, ref](auto&&...) { Unregister(ref.get()); });
        _entries.push_back(Entry{ref, id});
        _countChanged.Invoke(Count());
    }

    // Ignores an object not registered or already destroyed.
    void Unregister(TWandMe* wandMe) {
        if (!Alive(wandMe)) return;
        auto it = Find(wandMe);
        if (it == _entries.end()) return;
        const engine::SubscriptionId id = it->removeSubscription;
        _entries.erase(it);
        wandMe->RemoveEvent.Unsubscribe(id);
        _countChanged.Invoke(Count());
    }

    // Removes every registered object that still exists (unregistering each first, so the count event
    // follows it down) and every author-placed one that still exists; returns how many were removed.
    int RemoveAll(const std::vector<engine::Ref<TWandMe>>& authorPlaced) {
        std::vector<engine::Ref<TWandMe>> listed;
        listed.reserve(_entries.size());
        for (const Entry& e : _entries)
            listed.push_back(e.wandMe);
        int removed = 0;
        for (const engine::Ref<TWandMe>& ref : listed) {
            TWandMe* wandMe = ref.get();
            if (!wandMe) continue;
            Unregister(wandMe);
            // Removing one object may take others with it; each is checked again when its turn comes.
            if (TWandMe* still = ref.get()) still->Remove();
            ++removed;
        }
        _entries.clear();
        for (const engine::Ref<TWandMe>& ref : authorPlaced) {
            TWandMe* wandMe = ref.get();
            if (!wandMe) continue;
            wandMe->Remove();
            ++removed;
        }
        return removed;
    }

    // The remove-all button: removes everything as RemoveAll does, sends the removal message with the
    // number removed, then raises the count event with the count (0).
    void ClearAll(const std::vector<engine::Ref<TWandMe>>& authorPlaced, EventInfo* messageEvent,
                  const std::string& messagePrefixKey) {
        const int removed = RemoveAll(authorPlaced);
        SendWandMeRemovedMessage(messageEvent, messagePrefixKey, removed);
        _countChanged.Invoke(Count());
    }

  private:
    struct Entry {
        engine::Ref<TWandMe> wandMe;
        engine::SubscriptionId removeSubscription;
    };

    static bool Alive(const TWandMe* wandMe) { return wandMe && wandMe->IsAlive(); }

    typename std::vector<Entry>::iterator Find(const TWandMe* wandMe) {
        return std::find_if(_entries.begin(), _entries.end(),
                            [wandMe](const Entry& e) { return e.wandMe.get() == wandMe; });
    }
    typename std::vector<Entry>::const_iterator Find(const TWandMe* wandMe) const {
        return std::find_if(_entries.begin(), _entries.end(),
                            [wandMe](const Entry& e) { return e.wandMe.get() == wandMe; });
    }

    const engine::Object* _owner;
    engine::Event<int>& _countChanged;
    std::vector<Entry> _entries;
};
