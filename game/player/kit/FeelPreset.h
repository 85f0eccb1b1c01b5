#pragma once
// A complete feel: one for the camera and one for the arms and weapon.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/Feel.h"
#include "game/player/kit/MotionType.h"

namespace Vellorin::Skelvane {

class FeelPreset : public engine::ScriptableObject {
    ENGINE_CLASS(FeelPreset, engine::ScriptableObject)

  public:
    engine::Ref<Feel> cameraFeel;
    engine::Ref<Feel> itemFeel;

    Feel* CameraFeel() const { return cameraFeel.get(); }
    Feel* ItemFeel() const { return itemFeel.get(); }

    // The feel the motion type reads; absent when the preset lacks it.
    Feel* GetFeel(MotionType motionType) const;
};

}  // namespace Vellorin::Skelvane
