/*
 * Turns the argument list into an AppOptions in one pass from left to right, and picks the user
 * data folder from those options and the environment. Options that take a value fetch it through a
 * shared lambda that advances the loop index, and numbers then go through ParseNumber. The first
 * problem ends the parse with nullopt and a message in `error`. Callers must pass `error` in
 * empty, because the numeric branches keep text that is already there.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    // from_chars stops at the first character that does not fit, so the check on `end` is what
    // rejects "12x". An empty string or a number out of T's range fails through `ec`.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

const char* AppUsage() {
    return "usage: game [--headless] [--frames N] [--scene NAME] [--seed S] [--data-dir DIR] [--content DIR]\n"
           "            [--input FILE] [--screenshot FILE --screenshot-frame N]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Holds `i` by reference, so taking a value also moves the loop past it: with {"--frames",
        // "10"}, `i` goes from 0 to 1 and the next pass starts at 2.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) {
                // A missing value has already set its own message in value(), which this check
                // keeps.
                if (error.empty()) error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) {
                if (error.empty()) error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--content") {
            if (!value(v)) return std::nullopt;
            o.contentDir = v;
        } else if (a == "--input") {
            if (!value(v)) return std::nullopt;
            o.inputFile = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshotFile = v;
        } else if (a == "--screenshot-frame") {
            if (!value(v) || !ParseNumber(v, o.screenshotFrame) || o.screenshotFrame < 0) {
                if (error.empty()) error = "--screenshot-frame needs a frame number, not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string ResolveDataDir(const AppOptions& options) {
    if (options.dataDir) return *options.dataDir;
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fps-sandbox";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fps-sandbox";
    return "fps-sandbox-data";
}
