/*
 * Turns the player's state into the crosshair's size, scale and opacity and the centre dot's
 * opacity. Each Tick first works out targets from aiming, holstering, movement and current
 * actions, then eases the stored values toward them and writes the results to the UI. The eased
 * values and the size spring persist between ticks, so a change of state blends in instead of
 * jumping. If a UI reference or the character is missing, the tick ends early and the UI keeps its
 * last look.
 */
#include "game/player/kit/Crosshair.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationCurveField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/player/kit/Approach.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/MovementBehaviour.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(Crosshair, "Vellorin.Skelvane.Interface.Crosshair") {
    r.Field("crosshairCanvasGroup", &Crosshair::crosshairCanvasGroup);
    r.Field("dotCanvasGroup", &Crosshair::dotCanvasGroup);
    r.Field("mainRectTransform", &Crosshair::mainRectTransform);
    r.Field("defaultScale", &Crosshair::defaultScale);
    r.Field("minMaxScale", &Crosshair::minMaxScale);
    r.Field("interpolationSpeed", &Crosshair::interpolationSpeed);
    r.Field("interpolationSpeedDot", &Crosshair::interpolationSpeedDot);
    r.Field("interpolationSizeDelta", &Crosshair::interpolationSizeDelta);
    r.Field("jumpingScaleAddition", &Crosshair::jumpingScaleAddition);
    r.Field("crouchingScaleAddition", &Crosshair::crouchingScaleAddition);
    r.Field("movementScaleAddition", &Crosshair::movementScaleAddition);
    r.Field("disabledVisibility", &Crosshair::disabledVisibility);
    r.Field("runningScaleAddition", &Crosshair::runningScaleAddition);
    r.Field("spreadIncrease", &Crosshair::spreadIncrease);
}

void Crosshair::Tick() {
    CharacterBehaviour* character = characterBehaviour();
    if (!crosshairCanvasGroup || !dotCanvasGroup || !mainRectTransform || !character) return;
    // Looked up on first use and kept; a failed lookup is retried on the next tick.
    if (!_movement) _movement = character->GetComponent<MovementBehaviour>();
    if (!_movement) {
        Log::ReferenceError(this, gameObject());
        return;
    }

    float size = defaultScale + spreadIncrease.Evaluate(static_cast<float>(character->GetShotsFired()));
    // These zeros are the aiming case: the dot and crosshair fade out and the crosshair shrinks
    // away. A holstered weapon raises only the dot's target, leaving the dot without a crosshair.
    float dotTarget = 0.0f;
    float scaleTarget = 0.0f;
    float visibilityTarget = 0.0f;

    if (!character->IsAiming()) {
        const float verticalVelocity = _movement->GetVelocity().y;
        // Falling always counts fully; rising counts with its speed, up to 1 m/s.
        const float airborne = verticalVelocity < 0.0f ? 1.0f : std::min(std::abs(verticalVelocity), 1.0f);
        const bool grounded = _movement->IsGrounded();

        if (character->IsCrouching()) size += crouchingScaleAddition;
        dotTarget = 1.0f;

        if (!character->IsHolstered()) {
            if (character->IsRunning()) {
                // Rising at 0.4 m/s with a jumpingScaleAddition of 10 adds 4, and any fall adds
                // the full 10. On the ground vertical velocity is ignored, so small downward
                // speeds do not widen the crosshair.
                size += (grounded ? 0.0f : airborne * jumpingScaleAddition) + runningScaleAddition;
                visibilityTarget = disabledVisibility;
            } else {
                // The squared input makes gentle movement count for less: half input adds a
                // quarter of movementScaleAddition.
                size += grounded ? character->GetInputMovement().sqrMagnitude() * movementScaleAddition
                                 : airborne * jumpingScaleAddition;
                const bool busy = character->IsInspecting() || character->IsReloading() ||
                                  character->IsMeleeing() || character->IsThrowingGrenade() ||
                                  character->IsLowered();
                visibilityTarget = busy ? disabledVisibility : 1.0f;
            }
            scaleTarget = 1.0f;
        }
    }

    dotVisibility = Approach(dotVisibility, dotTarget, interpolationSpeedDot);
    crosshairLocalScale = Approach(crosshairLocalScale, scaleTarget, interpolationSpeed);
    crosshairVisibility =
        std::clamp(Approach(crosshairVisibility, visibilityTarget, interpolationSpeed), 0.0f, 1.0f);

    // The two limits may be entered in either order, and std::clamp is undefined when the low
    // bound exceeds the high one, so they are sorted first. Limits of (100, 20) and a size of 130
    // give 100.
    const float clamped =
        std::clamp(size, std::min(minMaxScale.x, minMaxScale.y), std::max(minMaxScale.x, minMaxScale.y));
    // The limits bind the spring's goal, not its output. All three components are equal, and x and
    // y become the width and height.
    springCrosshairSizeDelta.UpdateEndValue({clamped, clamped, clamped});
    const engine::Vector3 sizeDelta = springCrosshairSizeDelta.Evaluate(interpolationSizeDelta);

    mainRectTransform->SetSizeDelta({sizeDelta.x, sizeDelta.y});
    mainRectTransform->SetLocalScale({crosshairLocalScale, crosshairLocalScale, crosshairLocalScale});
    crosshairCanvasGroup->alpha = crosshairVisibility;
    dotCanvasGroup->alpha = dotVisibility;
}

}  // namespace Vellorin::Skelvane::Interface
