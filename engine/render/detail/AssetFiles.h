#pragma once
// Shared by the render module's content loaders: reading a file, naming it relative to the content root,
// and filling an asset's registered fields from a JSON file (materials, sprites), with every problem
// gathered into one message that names the field.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class ClassInfo;
}  // namespace engine

namespace engine::detail::render_files {

// The path under the content root ("textures/Crate.png"), or the full path for files outside it.
std::string ContentRelativePath(const std::string& fullPath);

// The whole file; false with `error` set to "cannot be loaded: ..." when it is missing or unreadable.
bool ReadContentFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes, std::string& error);

// Parses `fullPath` as a JSON object and loads each member into the field of that name of `object`
// (references to other assets resolve before this returns). Unknown keys and bad values are errors;
// false with every problem joined into `error`.
bool LoadAssetFields(Object& object, const ClassInfo& info, const std::string& fullPath, std::string& error);

}  // namespace engine::detail::render_files
