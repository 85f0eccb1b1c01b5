/*
 * Reads a whole animation file into a string and joins a list of content errors into one message.
 */
#include "engine/anim/detail/AnimationContentFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentDatabase.h"

namespace engine::detail {

bool ReadAnimationFile(const std::string& fullPath, std::string& text, std::string& error) {
    std::error_code ec;
    // With the error code a failed query returns false instead of throwing, so it is reported like
    // a missing file, as is a directory.
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "does not exist";
        return false;
    }
    // Binary mode keeps the bytes as they are, without line ending conversion.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::string JoinAnimationErrors(const char* kind, const std::vector<AnimationContentError>& errors) {
    std::string out = std::string("is not a valid ") + kind + ": ";
    for (size_t i = 0; i < errors.size(); ++i) {
        if (i) out += "; ";
        out += errors[i].ToString();
    }
    return out;
}

}  // namespace engine::detail
