#include "engine/io/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::Application {
namespace {

std::string& Opener() {
    static std::string program = "xdg-open";
    return program;
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (char(url[i] | 0x20) != scheme[i]) return false;
    return true;
}

// The program's full path: exec after fork must not search PATH (that allocates).
std::string Resolve(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

std::string_view version() {
    return GAME_VERSION;
}

bool IsOpenableUrl(std::string_view url) {
    const bool scheme = HasScheme(url, "http://") || HasScheme(url, "https://") ||
                        HasScheme(url, "market://") || HasScheme(url, "itms-apps://");
    if (!scheme) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

void SetUrlOpener(std::string program) {
    Opener() = std::move(program);
}

bool OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogError("OpenURL: refused '{}': only http, https, market and itms-apps addresses are opened",
                        url);
        return false;
    }
    const std::string program = Resolve(Opener());
    if (program.empty()) {
        Debug::LogError("OpenURL: cannot open {}: '{}' was not found", url, Opener());
        return false;
    }
    // Everything the child needs is prepared before fork: between fork and exec only async-signal-safe
    // calls are allowed in a threaded program.
    const std::string arg(url);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(arg.c_str()), nullptr};
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t child = fork();
    if (child < 0) {
        if (devNull >= 0) close(devNull);
        Debug::LogError("OpenURL: cannot open {}: fork failed ({})", url, std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // The child starts the opener in a grandchild and leaves at once, so the opener is never our
        // zombie and we never wait for the browser.
        if (fork() == 0) {
            if (devNull >= 0) {
                dup2(devNull, 0);
                dup2(devNull, 1);
            }
            close_range(3, ~0u, 0);  // the browser must not inherit our database or sockets
            setsid();
            execv(argv[0], argv.data());
            _exit(127);
        }
        _exit(0);
    }
    if (devNull >= 0) close(devNull);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Debug::Log("OpenURL: opening {}", url);
    return true;
}

}  // namespace engine::Application
