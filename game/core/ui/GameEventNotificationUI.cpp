/*
 * Passes the text of an event payload on to a text block, with the show time and blink setting
 * from content. A payload of the wrong type, or a missing block, ends in an error log with nothing
 * shown.
 */
#include "game/core/ui/GameEventNotificationUI.h"

#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/log/Debug.h"
#include "game/core/ui/TextPayload.h"

ENGINE_REGISTER(GameEventNotificationUI, "GameEventNotificationUI") {
    r.Field("_textBlock", &GameEventNotificationUI::_textBlock);
    r.Field("_showTime", &GameEventNotificationUI::_showTime);
    r.Field("_isBlink", &GameEventNotificationUI::_isBlink);
    r.Handler("HandleGameEvent", &GameEventNotificationUI::HandleGameEvent);
}

void GameEventNotificationUI::HandleGameEvent(engine::Object* payload) {
    // The cast yields null both for a null payload and for an object of another class, so one
    // branch handles both.
    const auto* message = dynamic_cast<const TextPayload*>(payload);
    if (!message) {
        // An absent payload prints as nothing; another object as its name and class.
        std::string shown;
        if (payload) shown = payload->name() + " (" + payload->GetClass().name() + ")";
        engine::Debug::LogError("Game notification event payload is not string. Payload: {}", shown);
        return;
    }
    TextBlock* block = _textBlock.get();
    if (!block) {
        engine::Debug::LogError("GameEventNotificationUI {} has no text block assigned; '{}' is not shown",
                                DebugPath(), message->text());
        return;
    }
    block->Show(message->text(), _showTime, true, _isBlink);
}

void GameEventNotificationUI::OnDisable() {
    // The reference can be empty or its block already destroyed, hence the check.
    if (TextBlock* block = _textBlock.get()) block->Hide();
}
