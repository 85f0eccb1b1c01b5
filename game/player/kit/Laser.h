#pragma once
// A weapon laser attachment. Every frame its beam is stretched along the beam parent's forward axis to the
// first collider within `beamMaxDistance` (the beam mesh is a fifth of a metre long at scale 1), or to
// `beamMaxDistance` when nothing is hit. The laser toggle input switches it on and off and hides it while
// aiming or running.

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/player/kit/AudioSettings.h"
#include "game/player/kit/LaserBehaviour.h"

namespace Vellorin::Skelvane {

class Laser : public LaserBehaviour {
    ENGINE_CLASS(Laser, LaserBehaviour)

  public:
    engine::Ref<engine::Sprite> sprite;
    bool active = true;
    bool turnOffWhileRunning = true;
    bool turnOffWhileAiming = true;
    engine::Ref<engine::AudioClipAsset> toggleClip;
    AudioSettings toggleAudioSettings;
    engine::Ref<engine::Transform> laserTransform;
    float beamThickness = 1.2f;
    float beamMaxDistance = 500.0f;

    engine::Sprite* GetSprite() override { return sprite.get(); }
    bool GetTurnOffWhileRunning() override { return turnOffWhileRunning; }
    bool GetTurnOffWhileAiming() override { return turnOffWhileAiming; }
    void Toggle() override;
    void Reapply() override;
    void Hide() override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Transform> beamParent;
};

}  // namespace Vellorin::Skelvane
