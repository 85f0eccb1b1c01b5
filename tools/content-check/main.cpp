// Checks every file under a content folder the way the game reads it at start-up, plus the game's own
// rules about its content. Prints one line per problem (file: path: problem) and exits 1 when any.
#include <cstdio>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/log/Debug.h"

int main(int argc, char** argv) {
    std::string root = argc > 1 ? argv[1] : engine::DefaultContentRoot();
    if (argc > 2 || (argc == 2 && std::string(argv[1]) == "--help")) {
        std::fprintf(stderr, "usage: content-check [CONTENT_DIR]\n");
        return 2;
    }
    engine::ContentErrors errors;
    engine::ContentDatabase::LoadDirectory(root, errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "content-check: %zu problem(s) in %s\n", errors.size(), root.c_str());
        return 1;
    }
    std::printf("content-check: %s is valid (%zu scenes)\n", root.c_str(), engine::ContentDatabase::SceneNames().size());
    return 0;
}
