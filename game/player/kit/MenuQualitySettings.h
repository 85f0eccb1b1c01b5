#pragma once
// The quality menu of the kit's heads-up display: it slides in while the cursor is free (with depth of
// field blurring the scene behind it) and out once the cursor is locked again. Its buttons pick the
// engine's quality level, restart the scene or quit.

#include "engine/core/Ref.h"
#include "game/player/kit/Element.h"

namespace engine {
class Animation;
class AnimationClipAsset;
class GameObject;
class PostProcessVolume;
struct DepthOfField;
}  // namespace engine

namespace Vellorin::Skelvane::Interface {

class MenuQualitySettings : public Element {
    ENGINE_CLASS(MenuQualitySettings, Element)

  public:
    // The menu's canvas, faded in and out by its animation component.
    engine::Ref<engine::GameObject> animatedCanvas;
    engine::Ref<engine::AnimationClipAsset> animationShow;
    engine::Ref<engine::AnimationClipAsset> animationHide;
    bool menuIsEnabled = false;

    // Quality levels 0 to 5. The two lowest switch the post-processing volumes off, the others on.
    void SetQualityVeryLow();
    void SetQualityLow();
    void SetQualityMedium();
    void SetQualityHigh();
    void SetQualityVeryHigh();
    void SetQualityUltra();
    // Reloads the active scene.
    void Restart();
    void Quit();

    // The depth of field the menu switches: the one of the volume on "Post Processing Volume"; null
    // while that volume is missing.
    engine::DepthOfField* depthOfField() const;

  protected:
    void Start() override;
    void Tick() override;

  private:
    void SetQuality(int level);
    void SetPostProcessingState(bool state);
    void PlayClip(const engine::Ref<engine::AnimationClipAsset>& clip);

    engine::Ref<engine::Animation> animationComponent;
    engine::Ref<engine::PostProcessVolume> postProcessingVolume;
    engine::Ref<engine::PostProcessVolume> postProcessingVolumeScope;
};

}  // namespace Vellorin::Skelvane::Interface
