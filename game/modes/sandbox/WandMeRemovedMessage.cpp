#include "game/modes/sandbox/WandMeRemovedMessage.h"

#include <fmt/format.h>

#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/TextPayload.h"

std::string WandMeRemovedMessage(const std::string& prefixKey, int removedCount) {
    // The translated prefix is an argument, never the format, so braces in a translation stay text.
    return fmt::format("{0}: {1}", LocalizationManager::GetText(prefixKey), removedCount);
}

void SendWandMeRemovedMessage(EventInfo* eventInfo, const std::string& prefixKey, int removedCount) {
    TextPayload payload(WandMeRemovedMessage(prefixKey, removedCount));
    EventManager::SendEvent(eventInfo, &payload);
}
