/*
 * Writes log lines into a text field along two paths: frame lines gather in a buffer that replaces
 * the field's whole text, other lines are added to the text already there.
 */
#include "game/core/ui/DebugText.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

engine::Ref<DebugText> DebugText::Instance;

ENGINE_ON_TEST_RESET() {
    DebugText::Instance.reset();
}

ENGINE_REGISTER(DebugText, "DebugText") {
    r.Field("_dynamicMode", &DebugText::_dynamicMode);
    r.Field("_textField", &DebugText::_textField);
}

void DebugText::Awake() {
    Instance = this;
}

void DebugText::Log(const std::string& text, bool isFrame) {
    engine::Text* field = _textField.get();
    if (!field) {
        engine::Debug::LogError("DebugText {} has no text field assigned", DebugPath());
        return;
    }
    if (isFrame) {
        _frameText += text;
        _frameText += '\n';
        field->SetText(_frameText);
    } else {
        field->SetText(field->text() + text + '\n');
    }
}

void DebugText::LateUpdate() {
    // Only the buffer is emptied; the field keeps showing the old lines until the next frame line
    // overwrites it.
    if (_dynamicMode) _frameText.clear();
}
