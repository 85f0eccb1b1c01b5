#include "engine/io/DataFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DefaultDataFolder(std::string_view appName) {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::temp_directory_path() / appName;
}

}  // namespace engine
