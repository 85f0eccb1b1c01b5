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

// Size-class pools for engine objects. Built with AddressSanitizer the global allocator is used instead,
// so use-after-free of objects is still caught. Main thread only, like every object operation.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct SizePool {
    std::vector<void*> freeBlocks;
    char* cursor = nullptr;
    char* end = nullptr;
};

SizePool* Pools() {
    static SizePool* pools = new SizePool[kLargestPooled / kGranule];
    return pools;
}

}  // namespace

void* Object::operator new(std::size_t size) {
    if (!kPooled || size > kLargestPooled) return ::operator new(size);
    std::size_t blocks = (size + kGranule - 1) / kGranule;
    SizePool& pool = Pools()[blocks - 1];
    if (!pool.freeBlocks.empty()) {
        void* p = pool.freeBlocks.back();
        pool.freeBlocks.pop_back();
        return p;
    }
    std::size_t blockSize = blocks * kGranule;
    if (pool.cursor == nullptr || std::size_t(pool.end - pool.cursor) < blockSize) {
        // Chunks are never returned: the pools serve the whole run.
        pool.cursor = static_cast<char*>(::operator new(kChunkBytes, std::align_val_t{64}));
        pool.end = pool.cursor + kChunkBytes;
    }
    void* p = pool.cursor;
    pool.cursor += blockSize;
    return p;
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size > kLargestPooled) {
        ::operator delete(p);
        return;
    }
    Pools()[(size + kGranule - 1) / kGranule - 1].freeBlocks.push_back(p);
}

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
