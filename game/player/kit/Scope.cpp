/*
 * Swaps one material slot of the scope's mesh between its original material and the hidden one.
 * Awake remembers the original, Start puts the scope in its not-aiming look, and the aim hooks
 * switch between the two through SetMaterial.
 */
#include "game/player/kit/Scope.h"

#include <vector>

namespace Vellorin::Skelvane {

// The original must be read here, before Start replaces it; read later, it would be the hidden
// material and aiming could not bring the lens back.
void Scope::Awake() {
    meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
    if (IsMaterialIndexValid())
        materialDefault = meshRenderer->sharedMaterials()[static_cast<std::size_t>(materialIndex)];
}

void Scope::Start() {
    OnAimStop();
}

void Scope::OnAim() {
    SetMaterial(materialDefault);
}

void Scope::OnAimStop() {
    // With no hidden material set, the slot is given a null material.
    SetMaterial(materialHidden ? materialHidden->material() : nullptr);
}

bool Scope::IsMaterialIndexValid() const {
    // The default index 3 needs a mesh with at least four materials; with fewer, the swaps do
    // nothing.
    return meshRenderer && materialIndex >= 0 && materialIndex < meshRenderer->materialCount();
}

void Scope::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (!IsMaterialIndexValid()) return;
    auto shared = meshRenderer->sharedMaterials();
    // Copies the whole list so that the other slots keep their materials when it is handed back.
    std::vector<std::shared_ptr<engine::Material>> materials(shared.begin(), shared.end());
    materials[static_cast<std::size_t>(materialIndex)] = std::move(material);
    meshRenderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Scope, "Vellorin.Skelvane.Scope") {
    using Vellorin::Skelvane::Scope;
    r.Field("multiplierMouseSensitivity", &Scope::multiplierMouseSensitivity);
    r.Field("multiplierSpread", &Scope::multiplierSpread);
    r.Field("sprite", &Scope::sprite);
    r.Field("swayMultiplier", &Scope::swayMultiplier);
    r.Field("offsetAimingLocation", &Scope::offsetAimingLocation);
    r.Field("offsetAimingRotation", &Scope::offsetAimingRotation);
    r.Field("fieldOfViewMultiplierAim", &Scope::fieldOfViewMultiplierAim);
    r.Field("fieldOfViewMultiplierAimWeapon", &Scope::fieldOfViewMultiplierAimWeapon);
    r.Field("materialIndex", &Scope::materialIndex);
    r.Field("materialHidden", &Scope::materialHidden);
}
