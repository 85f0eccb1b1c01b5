#pragma once
// A light ("lightType" in content): directional (shines along its transform's forward from infinitely far,
// like the sun) or point (shines in every direction from its position, fading to nothing at `range`). Colour
// times intensity is what reaches a surface facing it.

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

namespace engine {

ENGINE_DECLARE_ENUM(LightType);

class Light : public Behaviour {
    ENGINE_CLASS(Light, Behaviour)

  public:
    ~Light() override;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights

    RenderLight ToRenderLight() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listSlot_ = -1;
};

}  // namespace engine
