#pragma once
// Where the services keep their local files: the folder the app opened the preferences in, so the files
// sit beside them. Runs that chose no data folder (tools, tests) use the temporary folder rather than the
// player's.

#include <filesystem>

#include "engine/io/PreferenceStore.h"

inline std::filesystem::path ServicesDataFolder() {
    const auto& prefs = engine::PreferenceStore::Get().filePath();
    return prefs.empty() ? std::filesystem::temp_directory_path() / "fps-sandbox" : prefs.parent_path();
}
