#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Slot 0 is never handed out, so a default Ref (slot 0, generation 0, no pointer) can never match.
struct SlotTable {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;

    uint32_t Acquire() {
        if (!freeSlots.empty()) {
            uint32_t s = freeSlots.back();
            freeSlots.pop_back();
            return s;
        }
        generations.push_back(1);
        return uint32_t(generations.size() - 1);
    }
    // Bumps the generation so that every Ref made so far reads as missing.
    void Retire(uint32_t slot) {
        uint32_t& g = generations[slot];
        if (++g == 0) g = 1;
    }
    void Release(uint32_t slot) { freeSlots.push_back(slot); }
};

// Never destroyed: objects still alive while statics are torn down at exit must find it.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

namespace detail {
uint32_t SlotGeneration(uint32_t slot) {
    const auto& g = Table().generations;
    return slot < g.size() ? g[slot] : 0;
}

void ThrowMissingReference(const char* typeName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(typeName, nullptr, nullptr, &status),
                                                          &std::free);
    throw MissingReferenceError(std::string("The object of type ") + (status == 0 ? demangled.get() : typeName) +
                                " has been destroyed or was never assigned, but it is still being accessed.");
}
}  // namespace detail

Object::Object() {
    slot_ = Table().Acquire();
    generation_ = Table().generations[slot_];
}

Object::~Object() {
    if (!invalidated_) Table().Retire(slot_);
    Table().Release(slot_);
}

bool Object::IsAlive() const { return !invalidated_; }

void Object::Invalidate() {
    if (invalidated_) return;
    invalidated_ = true;
    Table().Retire(slot_);
}

}  // namespace engine
