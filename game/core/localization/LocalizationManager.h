#pragma once
// Text lookup by key in the player's language: the saved language once the player chose one, else the
// device's; any language outside the nine reads English.

#include <array>
#include <string>
#include <string_view>

#include "game/core/localization/LocalizationData.h"

class LocalizationManager {
public:
    // English, Russian, French, German, Spanish, Arabic, Portuguese, Indonesian, Turkish.
    static constexpr std::array<int, 9> LanguageList{10, 30, 14, 15, 34, 1, 28, 20, 37};
    // Where the table lives, under the content folder.
    static constexpr const char* kResourcePath = "resources/LocalizationData.json";

    // The key's text in the current language. A key with no item logs an error and returns the key, so
    // the player sees something readable.
    static std::string GetText(std::string_view itemName);
    static int GetLanguage();
    // Replaces the loaded table and, when `writeFile`, rewrites the resource file (the import tool).
    static bool UpdateLocalizationData(LocalizationData data, bool writeFile, std::string* error = nullptr);
    static const LocalizationData& data();

    // The text field for a language code (English for any code outside the nine).
    static const std::string& TextFor(const TextItem& item, int language);
};
