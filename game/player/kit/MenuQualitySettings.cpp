/*
 * Shows or hides the quality menu when the cursor lock changes, and carries out its button
 * actions. Start looks up the canvas animation and the two post-processing volumes; Tick compares
 * the cursor state with menuIsEnabled and acts on a difference. The quality buttons all go through
 * SetQuality, which sets the engine level and switches both volumes to match.
 */
#include "game/player/kit/MenuQualitySettings.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane::Interface {

ENGINE_REGISTER(MenuQualitySettings, "Vellorin.Skelvane.Interface.MenuQualitySettings") {
    r.Field("animatedCanvas", &MenuQualitySettings::animatedCanvas);
    r.Field("animationShow", &MenuQualitySettings::animationShow);
    r.Field("animationHide", &MenuQualitySettings::animationHide);
    r.Field("menuIsEnabled", &MenuQualitySettings::menuIsEnabled);
    r.Handler("SetQualityVeryLow", &MenuQualitySettings::SetQualityVeryLow);
    r.Handler("SetQualityLow", &MenuQualitySettings::SetQualityLow);
    r.Handler("SetQualityMedium", &MenuQualitySettings::SetQualityMedium);
    r.Handler("SetQualityHigh", &MenuQualitySettings::SetQualityHigh);
    r.Handler("SetQualityVeryHigh", &MenuQualitySettings::SetQualityVeryHigh);
    r.Handler("SetQualityUltra", &MenuQualitySettings::SetQualityUltra);
    r.Handler("Restart", &MenuQualitySettings::Restart);
    r.Handler("Quit", &MenuQualitySettings::Quit);
}

namespace {

// Gives null both when no object has that name and when the object carries no volume; callers
// check for it.
engine::PostProcessVolume* VolumeOn(const char* objectName) {
    engine::GameObject* found = engine::GameObject::Find(objectName);
    return found ? found->GetComponent<engine::PostProcessVolume>() : nullptr;
}

}  // namespace

void MenuQualitySettings::Start() {
    if (!animatedCanvas) {
        Log::ReferenceError(this, gameObject());
    } else {
        // Starts the menu fully transparent, so it stays unseen until the show clip plays.
        if (auto* group = animatedCanvas->GetComponent<engine::CanvasGroup>()) group->alpha = 0.0f;
        animationComponent = animatedCanvas->GetComponent<engine::Animation>();
    }
    // The volumes are found by exact object name, once. Renaming an object in the scene leaves its
    // reference null, and the code using it then does nothing.
    postProcessingVolume = VolumeOn("Post Processing Volume");
    postProcessingVolumeScope = VolumeOn("Post Processing Volume Scope");
}

// The pointer leads into the volume component itself, so fetch it again for each use rather than
// keeping it.
engine::DepthOfField* MenuQualitySettings::depthOfField() const {
    return postProcessingVolume ? &postProcessingVolume->depthOfField : nullptr;
}

void MenuQualitySettings::Tick() {
    const bool cursorLocked = characterBehaviour()->IsCursorLocked();
    // menuIsEnabled remembers the last state handled, so each clip starts once per change of the
    // lock and is not restarted on every tick.
    if (!cursorLocked && !menuIsEnabled) {
        PlayClip(animationShow);
        menuIsEnabled = true;
        if (engine::DepthOfField* dof = depthOfField()) dof->active = true;
    } else if (cursorLocked && menuIsEnabled) {
        PlayClip(animationHide);
        menuIsEnabled = false;
        if (engine::DepthOfField* dof = depthOfField()) dof->active = false;
    }
}

// Without an animation component or clip nothing plays, yet Tick still updates its flag and the
// depth of field.
void MenuQualitySettings::PlayClip(const engine::Ref<engine::AnimationClipAsset>& clip) {
    if (animationComponent && clip) animationComponent->Play(clip->clipName());
}

void MenuQualitySettings::SetQuality(int level) {
    engine::QualitySettings::SetQualityLevel(level);
    // Level 1 gives false and turns both volumes off; level 2 gives true and turns them on.
    SetPostProcessingState(level >= 2);
}

// Switches whole volumes; the depth of field's own active flag is left as Tick set it.
void MenuQualitySettings::SetPostProcessingState(bool state) {
    if (postProcessingVolume) postProcessingVolume->SetEnabled(state);
    if (postProcessingVolumeScope) postProcessingVolumeScope->SetEnabled(state);
}

void MenuQualitySettings::SetQualityVeryLow() {
    SetQuality(0);
}
void MenuQualitySettings::SetQualityLow() {
    SetQuality(1);
}
void MenuQualitySettings::SetQualityMedium() {
    SetQuality(2);
}
void MenuQualitySettings::SetQualityHigh() {
    SetQuality(3);
}
void MenuQualitySettings::SetQualityVeryHigh() {
    SetQuality(4);
}
void MenuQualitySettings::SetQualityUltra() {
    SetQuality(5);
}

void MenuQualitySettings::Restart() {
    // Loads by the active scene's name, asynchronously, so this call returns before the reload is
    // complete.
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().name());
}

void MenuQualitySettings::Quit() {
    engine::Engine::RequestQuit();
}

}  // namespace Vellorin::Skelvane::Interface
