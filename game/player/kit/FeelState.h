#pragma once
// The feel of one stance (standing, crouching, aiming or running): its offset, its sway and its jump,
// fall and landing curves. Any part may be absent, which silences the motion that reads it.

#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "game/player/kit/ACurves.h"
#include "game/player/kit/FeelStateOffset.h"
#include "game/player/kit/SwayData.h"

namespace Vellorin::Skelvane {

struct FeelState {
    ENGINE_RECORD(FeelState)

    engine::Ref<FeelStateOffset> offset;
    engine::Ref<Skelvane::SwayData> swayData;
    engine::Ref<ACurves> jumpingCurves;
    engine::Ref<ACurves> fallingCurves;
    engine::Ref<ACurves> landingCurves;

    FeelStateOffset* Offset() const { return offset.get(); }
    Skelvane::SwayData* SwayData() const { return swayData.get(); }
    ACurves* JumpingCurves() const { return jumpingCurves.get(); }
    ACurves* FallingCurves() const { return fallingCurves.get(); }
    ACurves* LandingCurves() const { return landingCurves.get(); }
};

}  // namespace Vellorin::Skelvane
