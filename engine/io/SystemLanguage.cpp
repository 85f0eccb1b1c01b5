/*
 * Works out the user's language from the locale environment variables and maps it to a
 * SystemLanguage value. systemLanguage returns the override at once if one is set; otherwise it
 * hands the variables in turn to LanguageFromLocale, which splits the text into language and
 * region and looks the language up in kCodes. The override is the only state kept between calls,
 * and the reset hook at the end clears it.
 */
#include "engine/io/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct Code {
    const char* iso;
    SystemLanguage language;
};
// Codes are lower case because LanguageFromLocale folds its input before an exact compare. Several
// codes may share one language, as nb, nn and no do. Chinese is absent because it needs the region
// as well.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},  {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},    {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},   {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::optional<SystemLanguage>& Override() {
    static std::optional<SystemLanguage> language;
    return language;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "zh_CN.UTF-8@x" → language "zh", region "CN"; LANGUAGE may list several ("ru:en"): take the first.
    locale = locale.substr(0, locale.find(':'));
    std::string lang, region;
    size_t i = 0;
    // The cast is needed because isalpha is undefined for a negative char. For "pt_BR.UTF-8" this
    // loop stops at '_' with "pt"; the next one takes "BR" and stops at the dot.
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        lang += char(std::tolower(static_cast<unsigned char>(locale[i++])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
            region += char(std::toupper(static_cast<unsigned char>(locale[i++])));
    }
    // Only TW and HK select the traditional script; a bare "zh" gives simplified.
    if (lang == "zh") return region == "TW" || region == "HK" ? SystemLanguage::ChineseTraditional
                                                             : SystemLanguage::ChineseSimplified;
    for (const Code& c : kCodes)
        if (lang == c.iso) return c.language;
    return SystemLanguage::Unknown;
}

namespace Application {

SystemLanguage systemLanguage() {
    if (Override()) return *Override();
    // The first variable that yields a known language wins. With LC_ALL="C" and
    // LANG="de_DE.UTF-8", "c" matches no code, so LANG is read next and gives German.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        SystemLanguage l = LanguageFromLocale(value);
        // "C" and "POSIX" name no language; keep looking.
        if (l != SystemLanguage::Unknown) return l;
    }
    return SystemLanguage::Unknown;
}

void SetSystemLanguageForTests(SystemLanguage language) { Override() = language; }

}  // namespace Application
}  // namespace engine

ENGINE_ON_TEST_RESET() { engine::Override().reset(); }
