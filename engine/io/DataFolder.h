#pragma once
// Where the game keeps the user's data (preferences, logs, caches): $XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>. The app's --data-dir flag overrides it.

#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path DefaultDataFolder(std::string_view appName);

}  // namespace engine
