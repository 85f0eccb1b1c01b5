#pragma once
// Showcase label: the name of a renderer's material.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/Text.h"

namespace Vellorin::Skelvane {

class DisplayMaterialName : public engine::Behaviour {
    ENGINE_CLASS(DisplayMaterialName, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::RendererComponent> mesh;
    engine::Ref<engine::Text> materialText;

  protected:
    void Start() override;
};

}  // namespace Vellorin::Skelvane
