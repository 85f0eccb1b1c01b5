// Every clip and controller file under the content root is loaded once after the content, so a file no
// scene refers to yet is still checked (by the game at start-up and by the content checker).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"

namespace engine {
namespace {

bool IsAnimationFile(const std::string& name) {
    for (const char* ending : {".anim.json", ".clip.json", ".controller.json"}) {
        const std::string e(ending);
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

}  // namespace

ENGINE_CONTENT_RULE() {
    namespace fs = std::filesystem;
    const std::string& root = ContentDatabase::root();
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (IsAnimationFile(rel)) files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::string error;
        if (!ContentDatabase::FindAsset(file, error)) errors.push_back({file, "", error});
    }
}

}  // namespace engine
