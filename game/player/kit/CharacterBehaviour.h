#pragma once
// The abstract first-person character. Kit components, the game's player controllers and its triggers see
// the player only through this base; `Character` is its one concrete class.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClipAsset;
class Camera;
}  // namespace engine

namespace Vellorin::Skelvane {

class InventoryBehaviour;

class CharacterBehaviour : public engine::Behaviour {
    ENGINE_CLASS(CharacterBehaviour, engine::Behaviour)

  public:
    using AudioClips = std::vector<engine::Ref<engine::AudioClipAsset>>;

    // Shots fired since the fire button was last pressed or released.
    virtual int GetShotsFired() = 0;
    virtual bool IsLowered() = 0;
    virtual engine::Camera* GetCameraWorld() = 0;
    virtual engine::Camera* GetCameraDepth() = 0;
    virtual InventoryBehaviour* GetInventory() = 0;
    virtual int GetGrenadesCurrent() = 0;
    virtual int GetGrenadesTotal() = 0;
    virtual bool IsRunning() = 0;
    virtual bool IsHolstered() = 0;
    virtual bool IsCrouching() = 0;
    virtual bool IsReloading() = 0;
    virtual bool IsThrowingGrenade() = 0;
    virtual bool IsMeleeing() = 0;
    virtual bool IsAiming() = 0;
    // The input gate: while false the character ignores action input and reads movement and look as zero.
    virtual bool IsCursorLocked() = 0;
    virtual bool IsTutorialTextVisible() = 0;
    virtual engine::Vector2 GetInputMovement() = 0;
    virtual engine::Vector2 GetInputLook() = 0;
    virtual const AudioClips& GetAudioClipsGrenadeThrow() = 0;
    virtual const AudioClips& GetAudioClipsMelee() = 0;
    virtual bool IsInspecting() = 0;
    virtual bool IsHoldingButtonFire() = 0;

    // Called from the arms' animation events.
    virtual void EjectCasing() = 0;
    virtual void FillAmmunition(int amount) = 0;
    virtual void Grenade() = 0;
    virtual void SetActiveMagazine(int active) = 0;
    virtual void AnimationEndedBolt() = 0;
    virtual void AnimationEndedReload() = 0;
    virtual void AnimationEndedGrenadeThrow() = 0;
    virtual void AnimationEndedMelee() = 0;
    virtual void AnimationEndedInspect() = 0;
    virtual void AnimationEndedHolster() = 0;
    virtual void SetSlideBack(int back) = 0;
    virtual void SetActiveKnife(int active) = 0;

  protected:
    // Creation, first-frame and per-frame steps; the concrete character overrides all three.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

}  // namespace Vellorin::Skelvane
