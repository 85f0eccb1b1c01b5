#pragma once
// Shows a banner at its content-set position each time it is enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::sdk {
// The banner position as a content field, by the names of its values ("TopCenter", "BottomCenter"...).
ENGINE_DECLARE_ENUM(BannerPosition);
}  // namespace engine::sdk

class BannerSceneController : public engine::Behaviour {
    ENGINE_CLASS(BannerSceneController, engine::Behaviour)

  public:
    // Content.
    engine::sdk::BannerPosition _adPosition = engine::sdk::BannerPosition::TopCenter;

  protected:
    void OnEnable() override;
};
