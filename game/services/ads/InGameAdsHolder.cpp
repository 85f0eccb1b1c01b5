/*
 * On each tap, decides whether in-game ad surfaces may react, by checking what lies under the tap.
 * Enabling collects the surfaces and the interface layer once; Update then sets all surfaces
 * alike, and the setting holds until the next tap.
 */
#include "game/services/ads/InGameAdsHolder.h"

#include <optional>

#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"

using namespace engine;

ENGINE_REGISTER(InGameAdsHolder, "InGameAdsHolder") {}

void InGameAdsHolder::OnEnable() {
    // Enabling again must not append the same surfaces twice.
    if (_placementsFound) return;
    _placementsFound = true;
    _uiLayer = LayerMask::NameToLayer("UI");
    for (sdk::InGameAdSurface* surface : FindObjectsByType<sdk::InGameAdSurface>(true))
        adPlacements.emplace_back(surface);
}

void InGameAdsHolder::Update() {
    std::optional<Vector2> tap;
    // Only the frame in which the first touch begins counts; the mouse is asked when there is no
    // such touch.
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        tap = Input::GetTouch(0).position;
    else if (Input::GetMouseButtonDown(0))
        tap = Input::mousePosition();
    if (!tap || !_placementsFound) return;

    EventSystem::RaycastAll(*tap, _hits);
    bool onInterface = false;
    // A negative layer number matches no hit, so every tap would then count as outside the
    // interface.
    for (const RaycastResult& hit : _hits)
        if (_uiLayer >= 0 && hit.layer == _uiLayer) {
            onInterface = true;
            break;
        }
    for (const auto& placement : adPlacements)
        if (sdk::InGameAdSurface* surface = placement.get()) surface->SetClickable(!onInterface);
}
