#pragma once
// The notice sent after the remove-all button: "<prefix>: <count>", the prefix in the player's language.

#include <string>

#include "game/core/events/EventInfo.h"

// The message text for a prefix key and the number of objects removed.
std::string WandMeRemovedMessage(const std::string& prefixKey, int removedCount);
// Sends the message as a TextPayload on the event bus.
void SendWandMeRemovedMessage(EventInfo* eventInfo, const std::string& prefixKey, int removedCount);
