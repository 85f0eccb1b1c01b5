#pragma once
// One kind of game event (an NPC died, a boost was taken, the game is over), as a data asset. Events match
// by identifier text, not by asset, so two assets with the same identifier are the same event.

#include <string>

#include "engine/core/ScriptableObject.h"

class EventInfo : public engine::ScriptableObject {
    ENGINE_CLASS(EventInfo, engine::ScriptableObject)

  public:
    const std::string& Id() const { return _id; }

    std::string _id;
};
