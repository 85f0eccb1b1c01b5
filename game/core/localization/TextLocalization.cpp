/*
 * Shows a key's localized text on one label. Enabling the component and the registered UpdateView
 * handler take the same path: find the labels once, fetch the text from LocalizationManager,
 * capitalize it if asked, and set it.
 */
#include "game/core/localization/TextLocalization.h"

#include "engine/log/Debug.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextCase.h"

ENGINE_REGISTER(TextLocalization, "TextLocalization") {
    r.Field("_itemName", &TextLocalization::_itemName);
    r.Field("_isUpperCase", &TextLocalization::_isUpperCase);
    r.Field("_text", &TextLocalization::_text);
    r.Field("_textLabel", &TextLocalization::_textLabel);
    r.Handler("UpdateView", &TextLocalization::UpdateView);
}

void TextLocalization::OnEnable() {
    UpdateView();
}

void TextLocalization::FindLabels() {
    if (_searched) return;
    // Set even if the search finds nothing, so later updates don't repeat it; a label component
    // added afterwards is not picked up.
    _searched = true;
    if (!_text) {
        // A rich label is also a Text; the basic widget is the component that is only a Text.
        for (engine::Text* text : GetComponents<engine::Text>())
            if (!dynamic_cast<engine::TextLabel*>(text)) {
                _text = text;
                break;
            }
    }
    // Looked up even when a basic label was found: UpdateView falls back to it if the basic
    // reference is empty by then.
    if (!_textLabel) _textLabel = GetComponent<engine::TextLabel>();
}

void TextLocalization::UpdateView() {
    FindLabels();
    std::string text = LocalizationManager::GetText(_itemName);
    if (_isUpperCase) text = ToUpperText(text);
    if (engine::Text* basic = _text.get())
        basic->SetText(std::move(text));
    else if (engine::TextLabel* rich = _textLabel.get())
        rich->SetText(std::move(text));
    else
        engine::Debug::LogError("TextLocalization {} has no label to show '{}' on", DebugPath(), _itemName);
}
