#pragma once
// Showcase of a magazine change: hides the held magazine and drops a copy of it that disappears after a
// few seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace Vellorin::Skelvane {

class CharacterDemonstration : public engine::Behaviour {
    ENGINE_CLASS(CharacterDemonstration, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Transform> magazineTransform;
    engine::Ref<engine::GameObject> prefabMagazine;

    // Hides the held magazine and drops a copy when `drop`, shows it again otherwise.
    void DropMagazine(bool drop);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
};

}  // namespace Vellorin::Skelvane
