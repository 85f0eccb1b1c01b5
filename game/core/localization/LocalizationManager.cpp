/*
 * Keeps one table in memory, read from the resource file on first need. GetText finds the key's
 * item there, and GetLanguage supplies the code by which TextFor picks the field.
 * UpdateLocalizationData swaps the table for a new one, after writing the file if asked. The
 * content rule at the end reads the file afresh and leaves the loaded table alone.
 */
#include "game/core/localization/LocalizationManager.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/content/ContentDatabase.h"
#include "engine/core/StaticReset.h"
#include "engine/io/SystemLanguage.h"
#include "engine/log/Debug.h"
#include "game/core/save/PlayerData.h"

namespace {

// An empty optional means not read yet, which differs from a table that was read and has no items.
std::optional<LocalizationData>& Loaded() {
    static std::optional<LocalizationData> data;
    return data;
}

std::string ResourceFile() { return engine::ContentDatabase::root() + "/" + LocalizationManager::kResourcePath; }

bool ReadTable(const std::string& path, LocalizationData& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LocalizationData::Parse(text.str(), out, error);
}

// Read once, on first use; a missing or bad table is reported and the game goes on with keys as texts.
const LocalizationData& Table() {
    auto& data = Loaded();
    if (!data) {
        // Set before reading, so a failed read leaves an empty table in place and is neither
        // retried nor reported again on each lookup.
        data.emplace();
        std::string error;
        if (!ReadTable(ResourceFile(), *data, error))
            engine::Debug::LogError("{}: {}", LocalizationManager::kResourcePath, error);
    }
    return *data;
}

}  // namespace

const LocalizationData& LocalizationManager::data() { return Table(); }

// The saved choice and the device language must use the same numbering, the one TextFor switches
// on.
int LocalizationManager::GetLanguage() {
    if (PlayerData::IsLanguageSelected()) return PlayerData::Language();
    return static_cast<int>(engine::Application::systemLanguage());
}

// A code added to LanguageList needs a case here too; without one it reads English, and the
// content rule would test the English text in its place. The reference is into item and lives no
// longer than it does.
const std::string& LocalizationManager::TextFor(const TextItem& item, int language) {
    switch (language) {
        case 1: return item.ArabText;
        case 14: return item.FrenchText;
        case 15: return item.GermanText;
        case 20: return item.IndonesiaText;
        case 28: return item.PortugueseText;
        case 30: return item.RuText;
        case 34: return item.SpanishText;
        case 37: return item.TurkishText;
        default: return item.EnText;
    }
}

std::string LocalizationManager::GetText(std::string_view itemName) {
    const TextItem* item = Table().GetLocalizationItem(itemName);
    if (!item) {
        engine::Debug::LogError("Localization Item with name {} not found!", itemName);
        return std::string(itemName);
    }
    // Returned as a copy, so the text outlives a later replacement of the table.
    return TextFor(*item, GetLanguage());
}

bool LocalizationManager::UpdateLocalizationData(LocalizationData data, bool writeFile, std::string* error) {
    if (writeFile) {
        // Written beside and renamed over, so a failed write never leaves half a table.
        std::string path = ResourceFile();
        std::string temp = path + ".tmp";
        std::error_code ec;
        // The result is not tested here: if the folder could not be made, opening the temporary
        // file fails and the check on the stream reports it.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        {
            // The inner scope closes the stream before the file is renamed.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << data.ToJson();
            if (!out) {
                if (error) *error = "cannot write " + temp;
                return false;
            }
        }
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            if (error) *error = "cannot replace " + path + ": " + ec.message();
            return false;
        }
    }
    // Reached only when no write was asked for or the write succeeded, so a failure keeps the old
    // table in use. Item pointers and text references taken from the old table must not be used
    // after this.
    Loaded() = std::move(data);
    return true;
}

// The next lookup reads the file again.
ENGINE_ON_TEST_RESET() { Loaded().reset(); }

// The table must parse, and no text of any language may be empty.
ENGINE_CONTENT_RULE() {
    std::string path = ResourceFile();
    // Content without the file raises no error here.
    if (!std::filesystem::exists(path)) return;
    LocalizationData data;
    std::string error;
    // Not Table(), which would only log a bad file, while the rule has to put the message in
    // errors.
    if (!ReadTable(path, data, error)) {
        errors.push_back({LocalizationManager::kResourcePath, "", error});
        return;
    }
    for (size_t i = 0; i < data.LocalizationItems.size(); ++i) {
        const TextItem& item = data.LocalizationItems[i];
        for (int language : LocalizationManager::LanguageList)
            if (LocalizationManager::TextFor(item, language).empty())
                errors.push_back({LocalizationManager::kResourcePath, "LocalizationItems[" + std::to_string(i) + "]",
                                  "'" + item.Name + "' has no text for language " + std::to_string(language)});
    }
}
