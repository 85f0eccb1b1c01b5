/*
 * Hands out value slots for control paths in order of first use. Reset restarts the numbering at
 * 0, so slots obtained earlier must not be used afterwards.
 */
#include "engine/input/detail/ControlTable.h"

namespace engine::detail {

ControlTable& Controls() {
    static ControlTable table;
    return table;
}

int ControlTable::Slot(std::string_view path) {
    auto it = slots_.find(std::string(path));
    if (it != slots_.end()) return it->second;
    const int slot = int(values_.size());
    slots_.emplace(std::string(path), slot);
    values_.push_back({});
    return slot;
}

void ControlTable::Reset() {
    slots_.clear();
    values_.clear();
}

}  // namespace engine::detail
