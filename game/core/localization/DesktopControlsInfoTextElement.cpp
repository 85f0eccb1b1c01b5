/*
 * Rebuilds the line from the label's own current text, so the label must already hold the caption
 * and divider when it is enabled.
 */
#include "game/core/localization/DesktopControlsInfoTextElement.h"

#include "engine/log/Debug.h"
#include "game/core/localization/LocalizationManager.h"

ENGINE_REGISTER(DesktopControlsInfoTextElement, "DesktopControlsInfoTextElement") {
    r.Field("_itemName", &DesktopControlsInfoTextElement::_itemName);
    r.Field("_divider", &DesktopControlsInfoTextElement::_divider);
    r.Field("_addSpace", &DesktopControlsInfoTextElement::_addSpace);
    r.Field("_text", &DesktopControlsInfoTextElement::_text);
}

void DesktopControlsInfoTextElement::OnEnable() {
    if (!_text) _text = GetComponent<engine::Text>();
    engine::Text* label = _text.get();
    if (!label) {
        engine::Debug::LogError("DesktopControlsInfoTextElement {} has no text label", DebugPath());
        return;
    }
    const std::string& old = label->text();
    // With the divider ":" the text "Jump: Space" gives 4, so "Jump:" is kept and _addSpace
    // supplies the blank before the new text. An empty divider is tested apart because rfind would
    // match it at the end and keep all the old text.
    const size_t at = _divider.empty() ? std::string::npos : old.rfind(_divider);
    std::string line = at == std::string::npos ? std::string() : old.substr(0, at + _divider.size());
    if (_addSpace) line += ' ';
    line += LocalizationManager::GetText(_itemName);
    label->SetText(std::move(line));
}
