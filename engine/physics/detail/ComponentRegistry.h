#pragma once
// Maps the opaque user ids stored in the PhysicsWorld back to components. An id is a slot plus a
// generation, so an id of a component that has gone reads as missing instead of reaching a newer
// component in the same slot. Id 0 is never handed out.

#include <cstdint>
#include <vector>

namespace engine::detail {

template <class T>
class ComponentRegistry {
  public:
    std::uint64_t Add(T* item) {
        std::uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back({});
        }
        entries_[slot].item = item;
        return (std::uint64_t{entries_[slot].generation} << 32) | (slot + 1u);
    }

    void Remove(std::uint64_t id) {
        Entry* e = EntryOf(id);
        if (!e) return;
        e->item = nullptr;
        if (++e->generation == 0) e->generation = 1;
        free_.push_back(static_cast<std::uint32_t>((id & 0xFFFFFFFFu) - 1u));
    }

    T* Find(std::uint64_t id) const {
        const Entry* e = const_cast<ComponentRegistry*>(this)->EntryOf(id);
        return e ? e->item : nullptr;
    }

    void Clear() {
        entries_.clear();
        free_.clear();
    }

  private:
    struct Entry {
        T* item = nullptr;
        std::uint32_t generation = 1;
    };

    Entry* EntryOf(std::uint64_t id) {
        const std::uint64_t slot = (id & 0xFFFFFFFFu);
        if (slot == 0 || slot > entries_.size()) return nullptr;
        Entry& e = entries_[slot - 1];
        return e.item && e.generation == static_cast<std::uint32_t>(id >> 32) ? &e : nullptr;
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine::detail
