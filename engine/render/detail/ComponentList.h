#pragma once
// The enabled components of one kind that the frame walks (renderers, cameras, lights). A component
// adds itself in OnEnable and removes itself in OnDisable and its destructor, so every entry is live and
// both changes take constant time. Kinds whose order matters (cameras) keep enable order instead of
// swapping the last entry into the hole.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::detail {

template <class T>
class ComponentList {
  public:
    explicit ComponentList(bool keepOrder = false) : keepOrder_(keepOrder) {}

    // `slot` lives in the component: its index here, -1 when absent.
    void Add(T& item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back({&item, &slot});
    }
    void Remove(int& slot) {
        if (slot < 0 || slot >= static_cast<int>(items_.size())) return;
        const std::size_t index = static_cast<std::size_t>(slot);
        if (keepOrder_) {
            items_.erase(items_.begin() + slot);
            for (std::size_t i = index; i < items_.size(); ++i)
                *items_[i].slot = static_cast<int>(i);
        } else {
            items_[index] = items_.back();
            *items_[index].slot = slot;
            items_.pop_back();
        }
        slot = -1;
    }
    void Clear() {
        for (Entry& e : items_)
            *e.slot = -1;
        items_.clear();
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t i) const { return items_[i].item; }

    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            f(*items_[i].item);
    }

  private:
    struct Entry {
        T* item;
        int* slot;
    };
    std::vector<Entry> items_;
    bool keepOrder_;
};

}  // namespace engine::detail
