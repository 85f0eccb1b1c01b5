/*
 * Swaps a held magazine for a dropped one and back. Awake caches the held magazine's renderer, and
 * DropMagazine(true) hides the magazine, spawns the template at its position and rotation and
 * copies the cached look onto it. DropMagazine(false) just shows the held magazine again and
 * spawns nothing.
 */
#include "game/player/kit/CharacterDemonstration.h"

#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(CharacterDemonstration, "Vellorin.Skelvane.CharacterDemonstration") {
    r.Field("magazineTransform", &CharacterDemonstration::magazineTransform);
    r.Field("prefabMagazine", &CharacterDemonstration::prefabMagazine);
    r.Handler("DropMagazine", &CharacterDemonstration::DropMagazine);
}

namespace {
// How long a dropped magazine lies around.
constexpr float kDroppedLifetime = 5;
}  // namespace

void CharacterDemonstration::Awake() {
    if (magazineTransform)
        meshRenderer = engine::Ref(magazineTransform->GetComponent<engine::MeshRenderer>());
}

void CharacterDemonstration::DropMagazine(bool drop) {
    if (!magazineTransform) {
        engine::Debug::LogError("CharacterDemonstration '{}': no magazine transform", gameObject()->name());
        return;
    }
    magazineTransform->gameObject()->SetActive(!drop);
    if (!drop) return;
    // The held magazine is already hidden at this point, so without a template it stays hidden
    // until a call with false.
    if (!prefabMagazine) {
        engine::Debug::LogError("CharacterDemonstration '{}': no dropped magazine template",
                                gameObject()->name());
        return;
    }
    engine::GameObject* copy = engine::Instantiate(prefabMagazine.get(), magazineTransform->position(),
                                                   magazineTransform->rotation());
    // Copying mesh and materials lets one template match the magazine in hand. If either side has
    // no renderer, the copy keeps the template's own look.
    if (meshRenderer) {
        if (auto* renderer = copy->GetComponent<engine::MeshRenderer>()) {
            auto shared = meshRenderer->sharedMaterials();
            renderer->SetSharedMaterials(std::vector(shared.begin(), shared.end()));
            renderer->SetSharedMesh(meshRenderer->sharedMesh());
        }
    }
    engine::Destroy(copy, kDroppedLifetime);
}

}  // namespace Vellorin::Skelvane
