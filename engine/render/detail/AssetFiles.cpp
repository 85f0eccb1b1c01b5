/*
 * Loads an asset from disk in stages: bytes are read whole, parsed into a ContentValue tree, then
 * stored field by field through the ClassInfo, and the first stage that fails ends the load with
 * its message. Only the field stage gathers several errors, so one run can report them together.
 * The object may already be partly filled when a load fails.
 */
#include "engine/render/detail/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "engine/core/ClassInfo.h"

namespace engine::detail::render_files {

std::string ContentRelativePath(const std::string& fullPath) {
    const std::filesystem::path root = ContentDatabase::root();
    if (root.empty()) return fullPath;
    std::string relative = std::filesystem::path(fullPath).lexically_relative(root).generic_string();
    // A file beside the root, such as /game/b.png for root /game/content, gives "../b.png" and
    // keeps its full path; an empty result means no relative path exists.
    return relative.empty() || relative.starts_with("..") ? fullPath : relative;
}

bool ReadContentFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "cannot be loaded: the file does not exist";
        return false;
    }
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) {
        error = "cannot be loaded: the file cannot be opened";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "cannot be loaded: the file cannot be read";
        return false;
    }
    return true;
}

bool LoadAssetFields(Object& object, const ClassInfo& info, const std::string& fullPath, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadContentFile(fullPath, bytes, error)) return false;
    ContentValue dom;
    std::string parseError;
    if (!ParseContent(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), dom,
                      parseError)) {
        error = "cannot be loaded: " + parseError;
        return false;
    }
    if (!dom.isObject()) {
        error = std::string("cannot be loaded: expected a JSON object, found ") + dom.kindName();
        return false;
    }
    ContentErrors errors;
    LoadContext ctx(ContentRelativePath(fullPath), errors);
    for (const auto& [key, value] : dom.members()) {
        PathScope scope(ctx, key);
        const FieldInfo* field = info.FindField(key);
        if (!field) {
            ctx.Error(info.name() + " has no field '" + key + "'");
            continue;
        }
        field->type->load(field->address(&object), value, ctx);
    }
    // Deferred work can still add errors, so it runs before the list is tested.
    ctx.RunDeferred();
    if (errors.empty()) return true;
    error = "cannot be loaded:";
    for (const ContentError& e : errors)
        error += " " + (e.path.empty() ? "" : e.path + ": ") + e.message + ";";
    // Each error ends in ';', so with at least one present this drops the last separator.
    error.pop_back();
    return false;
}

}  // namespace engine::detail::render_files
