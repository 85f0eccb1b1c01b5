#pragma once
// The lookup of a component that an NPC cannot work without: found on the owner's object on first use and
// cached. A template that lacks it is a content fault; the lookup then throws an error naming the object
// and the missing class, which the frame logs and which ends only the current step.

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"

template <class T>
T* RequiredCompanion(const engine::Component& owner, engine::Ref<T>& cache) {
    if (!cache) cache = owner.GetComponent<T>();
    if (T* found = cache.get()) return found;
    throw std::runtime_error(
        fmt::format("{} needs a {} on its object", owner.DebugPath(), engine::detail::ClassNameOf<T>()));
}
