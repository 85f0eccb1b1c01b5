/*
 * Binds a list entry to an info object and a callback, and routes the button's click to that
 * callback. The longer Init forms chain to the shortest one and add the icon or label. Start
 * subscribes to the button once, while the callback and object are looked up at each click, so
 * Init may come before or after Start and may be repeated. The setters for marks switch optional
 * child objects and log an error where a needed one is unassigned.
 */
#include "game/core/ui/SimpleListButtonUI.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(SimpleListButtonUI, "SimpleListButtonUI") {
    r.Field("_icon", &SimpleListButtonUI::_icon);
    r.Field("_btn", &SimpleListButtonUI::_btn);
    r.Field("_text", &SimpleListButtonUI::_text);
    r.Field("_selector", &SimpleListButtonUI::_selector);
    r.Field("_locker", &SimpleListButtonUI::_locker);
    r.Field("_hideOnLock", &SimpleListButtonUI::_hideOnLock);
    r.Field("_reward", &SimpleListButtonUI::_reward);
    r.Field("_rewardAvailableImg", &SimpleListButtonUI::_rewardAvailableImg);
    r.Field("_buttonIgnoresLock", &SimpleListButtonUI::_buttonIgnoresLock);
    r.Handler("Enable", &SimpleListButtonUI::Enable);
    r.Handler("SetSelected", &SimpleListButtonUI::SetSelected);
    r.Handler("SetLocked", &SimpleListButtonUI::SetLocked);
    r.Handler("SetRewardedIcon", &SimpleListButtonUI::SetRewardedIcon);
    r.Handler("SetRewardAvailable", &SimpleListButtonUI::SetRewardAvailable);
}

void SimpleListButtonUI::Init(engine::Object* linkedInfoObject, ClickCallback clickCallback) {
    _infoObject = linkedInfoObject;
    _clickCallback = std::move(clickCallback);
}

void SimpleListButtonUI::Init(engine::Object* linkedInfoObject, engine::Sprite* icon,
                              ClickCallback clickCallback) {
    // The link and callback are stored before the icon is touched, so an entry with no icon
    // assigned still answers clicks.
    Init(linkedInfoObject, std::move(clickCallback));
    if (engine::UIImage* image = _icon.get())
        image->SetSprite(icon);
    else
        ReportMissing(" has no icon assigned.");
}

void SimpleListButtonUI::Init(engine::Object* linkedInfoObject, const std::string& text,
                              ClickCallback clickCallback) {
    Init(linkedInfoObject, std::move(clickCallback));
    if (engine::Text* label = _text.get())
        label->SetText(text);
    else
        ReportMissing(" has no text assigned.");
}

void SimpleListButtonUI::Init(engine::Object* linkedInfoObject, engine::Sprite* icon, const std::string& text,
                              ClickCallback clickCallback) {
    // Reuses the icon form for the link, callback and icon; only the label is left to set here.
    Init(linkedInfoObject, icon, std::move(clickCallback));
    if (engine::Text* label = _text.get())
        label->SetText(text);
    else
        ReportMissing(" has no text assigned.");
}

void SimpleListButtonUI::Start() {
    engine::Button* button = _btn.get();
    if (!button) {
        ReportMissing(" has no button assigned.");
        return;
    }
    // Subscribed here and not in Init, since an entry that is initialised again would otherwise
    // gain a further listener and run its callback more than once per click.
    button->onClick.AddListener(this, &SimpleListButtonUI::HandleClick);
}

void SimpleListButtonUI::HandleClick() {
    // Calling an empty std::function throws, so a click on an entry that has no callback is
    // ignored.
    if (!_clickCallback) return;
    // A copy: the callback may initialise the entry again.
    const ClickCallback callback = _clickCallback;
    // The callback must accept null: that is what it gets when the entry was linked to no object.
    callback(_infoObject.get());
}

void SimpleListButtonUI::Enable(bool enable) {
    gameObject()->SetActive(enable);
}

void SimpleListButtonUI::SetSelected(bool selected) {
    if (engine::GameObject* selector = _selector.get())
        selector->SetActive(selected);
    else
        ReportMissing(" has no selector assigned.");
}

void SimpleListButtonUI::SetLocked(bool locked) {
    engine::GameObject* locker = _locker.get();
    if (!locker) {
        ReportMissing(" has no locker assigned.");
        return;
    }
    // Locking turns the lock mark on, the hidden-on-lock object off and the button
    // non-interactable; unlocking reverses all three.
    locker->SetActive(locked);
    if (engine::GameObject* hidden = _hideOnLock.get()) hidden->SetActive(!locked);
    // Applies in both directions: the button's interactable state is left as it is on unlocking
    // too.
    if (_buttonIgnoresLock) return;
    // A missing button is not logged here because Start already reports it.
    if (engine::Button* button = _btn.get()) button->SetInteractable(!locked);
}

void SimpleListButtonUI::SetRewardedIcon(bool rewarded) {
    if (engine::GameObject* reward = _reward.get())
        reward->SetActive(rewarded);
    else
        ReportMissing(" has no reward assigned.");
}

void SimpleListButtonUI::SetRewardAvailable(bool available) {
    if (engine::GameObject* mark = _rewardAvailableImg.get())
        mark->SetActive(available);
    else
        ReportMissing(" has no reward available image assigned.");
}

void SimpleListButtonUI::ReportMissing(const char* what) const {
    // No space separates the object's name from the message in the format, so each message brings
    // its own leading space.
    engine::Debug::LogError("{} {}{}", GetClass().name(), gameObject()->name(), what);
}
