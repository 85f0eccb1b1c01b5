#pragma once
// Small steps the in-game panels share: wiring their content buttons on the first frame, switching their
// content objects, opening the pause panel and asking for a rewarded ad. A reference the content left
// empty is logged with the field's name and the panel's path, and the rest of the step goes on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/ads/IShowAd.h"

namespace screens {

inline void ReportMissing(const engine::Component* owner, const char* field) {
    engine::Debug::LogError("{} {} has no {} assigned", owner->GetClass().name(), owner->DebugPath(), field);
}

// Adds `fn` of `owner` to the button's click listeners (dropped when `owner` is destroyed).
template <class T>
void AddClick(const engine::Ref<engine::Button>& button, T* owner, void (T::*fn)(), const char* field) {
    if (engine::Button* b = button.get())
        b->onClick.AddListener(owner, fn);
    else
        ReportMissing(owner, field);
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active,
                      const engine::Component* owner, const char* field) {
    if (engine::GameObject* o = object.get())
        o->SetActive(active);
    else
        ReportMissing(owner, field);
}

// Opens the pause panel over the current one.
void ShowPausePanel();

// Asks the ads manager for a rewarded ad; the requester hears OnAdShown only when it is watched to the end.
void RequestRewardedAd(IShowAd* requester, AdPlacement placement);

// Hides any banner; nothing without an ads manager.
void HideBanner();

}  // namespace screens
