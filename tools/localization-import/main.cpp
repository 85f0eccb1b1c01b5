// Authoring tool: fills content/resources/LocalizationData.json from the localization spreadsheet.
//
//   GAME_SHEETS_API_KEY=... localization-import --sheet SHEET_ID [--host URL] [--content DIR]
//
// The key comes only from the environment (or --key-file), never from content, and is never printed.
// A failed request or a broken or empty reply leaves the table on disk as it was.
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/io/HttpRequest.h"
#include "engine/log/Debug.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/SpreadsheetImport.h"

using namespace engine;

int main(int argc, char** argv) {
    std::string sheet, host = "https://sheets.googleapis.com", contentDir = DefaultContentRoot(), keyFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = (a == "--sheet" && next(sheet)) || (a == "--host" && next(host)) ||
                  (a == "--content" && next(contentDir)) || (a == "--key-file" && next(keyFile));
        if (!ok) {
            std::fprintf(stderr, "usage: localization-import --sheet ID [--host URL] [--content DIR] [--key-file F]\n");
            return 2;
        }
    }
    std::string key;
    if (!keyFile.empty()) {
        std::ifstream in(keyFile);
        std::getline(in, key);
    } else if (const char* env = std::getenv("GAME_SHEETS_API_KEY")) {
        key = env;
    }
    if (sheet.empty() || key.empty()) {
        std::fprintf(stderr, "localization-import: needs --sheet and a key in GAME_SHEETS_API_KEY or --key-file\n");
        return 2;
    }
    ContentErrors errors;
    ContentDatabase::LoadDirectory(contentDir, errors);  // only the root is needed; problems are the checker's

    bool done = false;
    int result = 1;
    HttpRequest::Get(SpreadsheetImport::RequestUrl(host, sheet), {{SpreadsheetImport::kKeyHeader, key}},
                     [&](HttpRequest& r) {
                         done = true;
                         if (!r.ok()) {
                             Debug::LogError("network error: {}", r.error());
                             return;
                         }
                         LocalizationData data;
                         std::string error;
                         if (!SpreadsheetImport::ParseReply(r.text(), data, error)) {
                             Debug::LogError("Response is broken. {}", error);
                             return;
                         }
                         if (!LocalizationManager::UpdateLocalizationData(std::move(data), true, &error)) {
                             Debug::LogError("{}", error);
                             return;
                         }
                         Debug::Log("Localization data downloaded and set.");
                         result = 0;
                     });
    Engine::Init(EngineOptions{});
    while (!done) Engine::Step();
    Engine::Shutdown();
    return result;
}
