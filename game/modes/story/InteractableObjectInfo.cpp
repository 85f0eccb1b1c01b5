/*
 * Registers both names and looks the displayed one up on each call to Name, so no translated text
 * is cached here.
 */
#include "game/modes/story/InteractableObjectInfo.h"

#include "game/core/localization/LocalizationManager.h"

ENGINE_REGISTER(InteractableObjectInfo, "InteractableObjectInfo") {
    r.Field("uniqueName", &InteractableObjectInfo::uniqueName);
    r.Field("displayedName", &InteractableObjectInfo::displayedName);
}

std::string InteractableObjectInfo::Name() const {
    return LocalizationManager::GetText(displayedName);
}
