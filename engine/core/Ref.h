#pragma once
// Ref<T>: the one way to keep a reference to an engine object across calls and frames.
//
// A Ref remembers the object's slot and generation; once the object is destroyed the generation no
// longer matches and the Ref reads as missing (`!ref`, `ref.get() == nullptr`). Dereferencing a missing
// Ref throws MissingReferenceError, which the frame dispatcher catches and logs, ending only the current
// step, instead of crashing the game. T may be an interface that is not itself an Object.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return p;
    else
        return dynamic_cast<const Object*>(p);
}
[[noreturn]] void ThrowMissingReference(const char* typeName);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        if (U* p = other.get()) Assign(p);
    }

    T* get() const { return (ptr_ && detail::SlotGeneration(slot_) == generation_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // The existence test: true while the object lives.
    bool exists() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Identity: two Refs are equal when they were made from the same object (alive or not).
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_ && a.ptr_ == b.ptr_;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* p) { return a.get() == p; }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    void Assign(T* p) {
        const Object* o = detail::AsObject(p);
        if (!o) return;
        ptr_ = p;
        slot_ = o->slot();
        generation_ = o->generation();
    }
    T* Checked() const {
        T* p = get();
        if (!p) detail::ThrowMissingReference(typeid(T).name());
        return p;
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The existence test for plain pointers and Refs alike.
template <class T>
bool Exists(const Ref<T>& r) {
    return r.exists();
}

}  // namespace engine
