// Text lookup by key and language, the resource table and the spreadsheet import rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentDatabase.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemLanguage.h"
#include "engine/log/LogCapture.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/SpreadsheetImport.h"

using namespace engine;

namespace {

// Feeds small tables and replies into the localization code and compares the text, the errors or
// the table that comes out. A lookup goes from the key to an entry and from the saved or device
// language to one of its nine texts; the same table also travels through JSON and the content
// loader, or is built from a spreadsheet reply. This table lists "Hello" twice, so a lookup that
// took the later entry would show. The manager is reached through static calls, so the tests that
// look up a key install a table first.
LocalizationData Table() {
    LocalizationData d;
    d.LocalizationItems.push_back({"Hello", "Hello", "Привет", "Bonjour", "Hallo", "Hola", "مرحبا", "Olá", "Halo", "Merhaba"});
    d.LocalizationItems.push_back({"Hello", "second", "второй", "x", "x", "x", "x", "x", "x", "x"});
    return d;
}

}  // namespace

TEST(Localization, LanguageComesFromTheSavedChoiceElseTheDevice) {
    PreferenceStore::Get().Close();  // in memory: nothing of a real player is touched
    LocalizationManager::UpdateLocalizationData(Table(), false);
    struct Row {
        int selected;  // "IsLanguageSelected"
        int saved;     // "Language"
        SystemLanguage device;
        const char* text;
    };
    const Row rows[] = {
        {0, 30, SystemLanguage::Japanese, "Hello"},  // not chosen: the device; Japanese is not one of the nine
        {0, 30, SystemLanguage::Turkish, "Merhaba"},
        {1, 30, SystemLanguage::Japanese, "Привет"},
        {1, 1, SystemLanguage::English, "مرحبا"},
        {2, 30, SystemLanguage::German, "Hallo"},  // only exactly 1 counts as chosen
        {1, 99, SystemLanguage::German, "Hello"},  // a saved code outside the nine reads English
    };
    // The table is installed once, before the loop, so each lookup has to read the preferences and
    // the device language anew.
    for (const Row& row : rows) {
        PreferenceStore::Get().SetInt("IsLanguageSelected", row.selected);
        PreferenceStore::Get().SetInt("Language", row.saved);
        Application::SetSystemLanguageForTests(row.device);
        EXPECT_EQ(LocalizationManager::GetText("Hello"), row.text);
    }
}

TEST(Localization, AMissingKeyIsReportedAndReadsAsItself) {
    LocalizationManager::UpdateLocalizationData(Table(), false);
    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    // The caller gets the key back instead of an empty string, so a label still shows something
    // that points to the absent entry.
    EXPECT_EQ(LocalizationManager::GetText("Nope"), "Nope");
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Localization Item with name Nope not found!"));
}

TEST(Localization, DeviceLocales) {
    // The language part decides, and region and encoding are dropped, except that "TW" selects
    // traditional Chinese. In a list such as "ar:en" the first entry counts.
    const std::pair<const char*, SystemLanguage> rows[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian}, {"pt_BR", SystemLanguage::Portuguese},
        {"ar:en", SystemLanguage::Arabic},        {"C", SystemLanguage::Unknown},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"id_ID", SystemLanguage::Indonesian},
    };
    for (auto [locale, language] : rows) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(Localization, TheResourceRoundTripsAndTheContentRuleFindsEmptyTexts) {
    // The process id keeps test runs at the same time out of each other's directory.
    auto root = std::filesystem::temp_directory_path() / ("loc-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "resources");
    LocalizationData table = Table();
    // One hole in an otherwise full table must give exactly one error. It names index 1, because
    // the key "Hello" alone would fit both entries, and 37, the code of the language cleared here.
    table.LocalizationItems[1].TurkishText.clear();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader reads it.
    std::ofstream(root / LocalizationManager::kResourcePath) << table.ToJson();
    ContentErrors errors;
    ContentDatabase::LoadDirectory(root.string(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "resources/LocalizationData.json: LocalizationItems[1]: 'Hello' has no text for language 37");
    // An empty text is reported but does not keep the table from being used.
    EXPECT_EQ(LocalizationManager::data().LocalizationItems.size(), 2u);
    EXPECT_EQ(LocalizationManager::data().GetLocalizationItem("Hello")->EnText, "Hello") << "the first one wins";
    std::filesystem::remove_all(root);
}

TEST(Localization, SpreadsheetRepliesBecomeTablesOrAreRefused) {
    // The range starts at the second row and spans ten columns, one for the key and nine for the
    // texts.
    EXPECT_EQ(SpreadsheetImport::RequestUrl("https://host/", "abc"), "https://host/v4/spreadsheets/abc/values/A2:J");
    LocalizationData data;
    std::string error;
    // The service drops empty cells at the end of a row: the row is padded, not lost.
    ASSERT_TRUE(SpreadsheetImport::ParseReply(
        R"({"range": "A2:J3", "values": [["Yes", "Yes", "Да"], ["", "no key"], ["No","No","Нет","Non","Nein","No","لا","Não","Tidak","Hayır"]]})",
        data, error))
        << error;
    // Three rows go in and two come out, since a row with an empty key is dropped. The "Yes" row
    // has only three cells, so its remaining languages read as empty.
    ASSERT_EQ(data.LocalizationItems.size(), 2u);
    EXPECT_EQ(data.LocalizationItems[0].RuText, "Да");
    EXPECT_EQ(data.LocalizationItems[0].TurkishText, "");
    EXPECT_EQ(data.LocalizationItems[1].TurkishText, "Hayır");
    for (const char* broken : {"not json", R"({"values": []})", R"({"error": {"code": 403}})", R"({"values": [[1, 2]]})"}) {
        SCOPED_TRACE(broken);
        // The target starts with two entries, so a parser that cleared it before finding the
        // mistake would be noticed.
        LocalizationData untouched = Table();
        EXPECT_FALSE(SpreadsheetImport::ParseReply(broken, untouched, error));
        EXPECT_EQ(untouched.LocalizationItems.size(), 2u) << "a refused reply changes nothing";
    }
}
