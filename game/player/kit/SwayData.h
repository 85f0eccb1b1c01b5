#pragma once
// The sway of one stance: how look and movement input sway the view, and the spring both sway springs
// follow with.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/SpringSettings.h"
#include "game/player/kit/SwayType.h"

namespace Vellorin::Skelvane {

class SwayData : public engine::ScriptableObject {
    ENGINE_CLASS(SwayData, engine::ScriptableObject)

  public:
    engine::Ref<Skelvane::SwayType> look;
    engine::Ref<Skelvane::SwayType> movement;
    Skelvane::SpringSettings springSettings;

    Skelvane::SwayType* Look() const { return look.get(); }
    Skelvane::SwayType* Movement() const { return movement.get(); }
    const Skelvane::SpringSettings& SpringSettings() const { return springSettings; }
};

}  // namespace Vellorin::Skelvane
