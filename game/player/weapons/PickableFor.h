#pragma once
// A pickup kind tied to the one handler component type that may collect it, so a handler only takes the
// pickups declared for it.

#include "engine/core/ClassInfo.h"
#include "game/player/weapons/Pickable.h"

template <class THandler>
class PickableFor : public Pickable {
  public:
    // Exactly the handler type: a handler derived from it does not count.
    static bool CanBePickedUpBy(const engine::ClassInfo& type) { return &type == &THandler::StaticClass(); }
};
