#include "game/player/kit/CanvasSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(CanvasSpawner, "Vellorin.Skelvane.Interface.CanvasSpawner") {
    r.Field("canvasPrefab", &CanvasSpawner::canvasPrefab);
    r.Field("qualitySettingsPrefab", &CanvasSpawner::qualitySettingsPrefab);
}

void CanvasSpawner::Awake() {
    // A missing template leaves its part out; the other one is still created.
    if (canvasPrefab) engine::Instantiate(canvasPrefab.get());
    if (qualitySettingsPrefab) engine::Instantiate(qualitySettingsPrefab.get());
}

}  // namespace Vellorin::Skelvane::Interface
