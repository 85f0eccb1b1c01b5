#pragma once
// Storage for records addressed by PhysicsHandle: removed slots are reused with a higher generation, so
// an old handle never reaches the new occupant.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsIds.h"

namespace engine::detail {

template <class Handle, class T>
class SlotMap {
  public:
    Handle Insert(T&& value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.value.emplace(std::move(value));
        ++count_;
        return Handle{index, s.generation};
    }

    T* Get(Handle h) {
        if (!h.valid() || h.index >= slots_.size()) return nullptr;
        Slot& s = slots_[h.index];
        return s.value && s.generation == h.generation ? &*s.value : nullptr;
    }
    const T* Get(Handle h) const { return const_cast<SlotMap*>(this)->Get(h); }

    // The live handle in a slot (Bullet objects remember only the slot index).
    Handle HandleAt(std::uint32_t index) const {
        if (index >= slots_.size() || !slots_[index].value) return {};
        return Handle{index, slots_[index].generation};
    }

    void Erase(Handle h) {
        if (!Get(h)) return;
        Slot& s = slots_[h.index];
        s.value.reset();
        if (++s.generation == 0) s.generation = 1;
        free_.push_back(h.index);
        --count_;
    }

    template <class F>
    void ForEach(F&& f) {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].value) f(Handle{i, slots_[i].generation}, *slots_[i].value);
        }
    }

    std::size_t size() const { return count_; }

  private:
    struct Slot {
        std::optional<T> value;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t count_ = 0;
};

}  // namespace engine::detail
