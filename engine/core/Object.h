#pragma once
// The root of everything the engine tracks by handle: game objects, components and assets.
//
// Every Object owns a slot in a process-wide table; the slot's generation changes when the object is
// destroyed, so every Ref<T> to it reads as missing from then on, even before its memory is freed.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class ClassInfo;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The registered class of the object's dynamic type (see ClassInfo.h).
    virtual const ClassInfo& GetClass() const = 0;
    static const ClassInfo& StaticClass();

    // Unique among live objects and never reused while a Ref could still confuse two objects.
    uint64_t GetInstanceID() const { return (uint64_t(generation_) << 32) | slot_; }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    // False once the object has been destroyed (after its OnDestroy), while its memory may linger.
    bool IsAlive() const;

    virtual const std::string& name() const = 0;

    // Objects of one size are carved from shared blocks, so the components a frame walks lie close
    // together in memory (see Object.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

protected:
    // Ends the object's existence for every Ref: called once, after OnDestroy has run.
    void Invalidate();

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool invalidated_ = false;
};

namespace detail {
// Current generation of a slot; a Ref whose generation differs points at a destroyed object.
uint32_t SlotGeneration(uint32_t slot);
}  // namespace detail

}  // namespace engine
