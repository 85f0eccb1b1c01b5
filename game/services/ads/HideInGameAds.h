#pragma once
// A content list of a level's in-game ad surface objects, for screens that hide them.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class HideInGameAds : public engine::Behaviour {
    ENGINE_CLASS(HideInGameAds, engine::Behaviour)

  public:
    std::vector<engine::Ref<engine::GameObject>> _inGameAdBanners;
};
