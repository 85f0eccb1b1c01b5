/*
 * Writes the material's name into the label once, at start, so a material swapped in later is not
 * shown.
 */
#include "game/player/kit/DisplayMaterialName.h"

#include "engine/render/Material.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(DisplayMaterialName, "Vellorin.Skelvane.DisplayMaterialName") {
    r.Field("mesh", &DisplayMaterialName::mesh);
    r.Field("materialText", &DisplayMaterialName::materialText);
}

void DisplayMaterialName::Start() {
    if (!mesh || !materialText) return;
    // Without a material the label keeps its text.
    if (auto material = mesh->sharedMaterial()) materialText->SetText(material->name);
}

}  // namespace Vellorin::Skelvane
