#include "game/player/kit/DisplayAnimationName.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(DisplayAnimationName, "Vellorin.Skelvane.DisplayAnimationName") {
    r.Field("currentAnimationText", &DisplayAnimationName::currentAnimationText);
}

void DisplayAnimationName::Start() {
    cachedAnimator = engine::Ref(GetComponent<engine::Animator>());
}

void DisplayAnimationName::Update() {
    if (!cachedAnimator || !currentAnimationText) return;
    std::string_view clip = cachedAnimator->GetCurrentClipName(0);
    // The label keeps its text between clips; it is only rewritten when the name changes.
    if (clip.empty() || currentAnimationText->text() == clip) return;
    currentAnimationText->SetText(std::string(clip));
}

}  // namespace Vellorin::Skelvane
