#pragma once
// An entry of a list of choices (levels, items, skins): a button with an icon and a label, linked to an
// info object that its click hands to the list's callback, with marks for selected, locked, rewarded
// and reward available.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {
class Sprite;
}

class SimpleListButtonUI : public engine::Behaviour {
    ENGINE_CLASS(SimpleListButtonUI, engine::Behaviour)

  public:
    using ClickCallback = std::function<void(engine::Object*)>;

    // Content.
    engine::Ref<engine::UIImage> _icon;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _selector;    // optional
    engine::Ref<engine::GameObject> _locker;      // optional
    engine::Ref<engine::GameObject> _hideOnLock;  // optional
    engine::Ref<engine::GameObject> _reward;      // optional
    engine::Ref<engine::GameObject> _rewardAvailableImg;
    bool _buttonIgnoresLock = false;

    // What the entry stands for; handed to the click callback.
    engine::Object* InfoObject() const { return _infoObject.get(); }

    void Init(engine::Object* linkedInfoObject, ClickCallback clickCallback);
    void Init(engine::Object* linkedInfoObject, engine::Sprite* icon, ClickCallback clickCallback);
    void Init(engine::Object* linkedInfoObject, const std::string& text, ClickCallback clickCallback);
    void Init(engine::Object* linkedInfoObject, engine::Sprite* icon, const std::string& text,
              ClickCallback clickCallback);

    void Enable(bool enable);
    void SetSelected(bool selected);
    // Shows the lock mark, hides `_hideOnLock` while locked and, unless `_buttonIgnoresLock`, makes the
    // button non-interactable while locked. Without a lock mark nothing changes.
    virtual void SetLocked(bool locked);
    virtual void SetRewardedIcon(bool rewarded);
    void SetRewardAvailable(bool available);

  protected:
    // Subscribes the click; overrides that replace the click call the base or subscribe their own.
    void Start() override;
    void HandleClick();

  private:
    void ReportMissing(const char* what) const;

    engine::Ref<engine::Object> _infoObject;
    ClickCallback _clickCallback;
};
