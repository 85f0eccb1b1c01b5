#pragma once
// A weapon scope attachment. Besides its aiming values it swaps one material of its mesh: the lens (or
// whatever `materialIndex` names) shows its own material while aiming and `materialHidden` otherwise.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "game/player/kit/ScopeBehaviour.h"

namespace engine {
class Material;
}

namespace Vellorin::Skelvane {

class Scope : public ScopeBehaviour {
    ENGINE_CLASS(Scope, ScopeBehaviour)

  public:
    float multiplierMouseSensitivity = 0.8f;
    float multiplierSpread = 0.1f;
    engine::Ref<engine::Sprite> sprite;
    float swayMultiplier = 1.0f;
    engine::Vector3 offsetAimingLocation;
    engine::Vector3 offsetAimingRotation;
    float fieldOfViewMultiplierAim = 0.9f;
    float fieldOfViewMultiplierAimWeapon = 0.7f;
    int materialIndex = 3;
    engine::Ref<engine::MaterialAsset> materialHidden;

    float GetMultiplierMouseSensitivity() override { return multiplierMouseSensitivity; }
    float GetMultiplierSpread() override { return multiplierSpread; }
    engine::Vector3 GetOffsetAimingLocation() override { return offsetAimingLocation; }
    engine::Vector3 GetOffsetAimingRotation() override { return offsetAimingRotation; }
    float GetFieldOfViewMultiplierAim() override { return fieldOfViewMultiplierAim; }
    float GetFieldOfViewMultiplierAimWeapon() override { return fieldOfViewMultiplierAimWeapon; }
    engine::Sprite* GetSprite() override { return sprite.get(); }
    float GetSwayMultiplier() override { return swayMultiplier; }
    // Puts the scope's own material back.
    void OnAim() override;
    // Puts the hidden material in its place.
    void OnAimStop() override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // A renderer exists and `materialIndex` lies within its materials.
    bool IsMaterialIndexValid() const;
    void SetMaterial(std::shared_ptr<engine::Material> material);

    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> materialDefault;
};

}  // namespace Vellorin::Skelvane
