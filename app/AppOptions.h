#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<std::string> scene;
    uint64_t seed = 0x5EED;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> inputFile;
    std::optional<std::string> screenshotFile;
    int64_t screenshotFrame = 1;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();
// The user data folder: --data-dir, else $XDG_DATA_HOME/fps-sandbox, else ~/.local/share/fps-sandbox.
std::string ResolveDataDir(const AppOptions& options);
