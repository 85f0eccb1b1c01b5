#pragma once
// Internal: what the animation asset loaders share. The content database hands a loader the file's full
// path; messages name the path relative to the content root, as every other content error does.

#include <string>
#include <vector>

#include "engine/anim/AnimationJson.h"

namespace engine::detail {

// False with a reason when the file cannot be read.
bool ReadAnimationFile(const std::string& fullPath, std::string& text, std::string& error);
// "<kind>: file: path: problem; file: path: problem".
std::string JoinAnimationErrors(const char* kind, const std::vector<AnimationContentError>& errors);

}  // namespace engine::detail
