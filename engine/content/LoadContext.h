#pragma once
// State shared while one content file is turned into objects: where in the file we are (for error
// messages), the ids seen so far, and the reference fix-ups that run once every object of the file
// exists. Also the copy context used when cloning objects.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class Object;
class GameObject;

class LoadContext {
public:
    LoadContext(std::string file, ContentErrors& errors) : file_(std::move(file)), errors_(errors) {}

    const std::string& file() const { return file_; }
    // "objects[0].components[1].speed"
    std::string path() const;
    void Push(std::string_view key);
    void Push(size_t index);
    void Pop() { path_.pop_back(); }

    void Error(std::string message);
    size_t errorCount() const { return errors_.size(); }

    // Content ids of this file.
    void AddId(const std::string& id, Object* object);
    Object* FindId(std::string_view id) const;

    // Runs `fixup` after every object of the file exists, with the path restored to where it was queued.
    void Defer(std::function<void()> fixup);
    void RunDeferred();

    // Assets and templates by path relative to the content root; nullptr and a message when missing.
    Object* FindAsset(std::string_view path, std::string& error) const;
    GameObject* FindTemplate(std::string_view path, std::string& error) const;

private:
    std::string file_;
    ContentErrors& errors_;
    std::vector<std::string> path_;
    std::vector<std::pair<std::string, Object*>> ids_;
    std::vector<std::pair<std::vector<std::string>, std::function<void()>>> deferred_;
};

// Scoped path segment: `PathScope p(ctx, "fields");`
class PathScope {
public:
    PathScope(LoadContext& ctx, std::string_view key) : ctx_(ctx) { ctx_.Push(key); }
    PathScope(LoadContext& ctx, size_t index) : ctx_(ctx) { ctx_.Push(index); }
    ~PathScope() { ctx_.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    LoadContext& ctx_;
};

// Maps the objects of a cloned hierarchy to their copies, so references inside it point into the copy.
class CloneContext {
public:
    void Add(const Object* original, Object* copy) { map_.emplace_back(original, copy); }
    void Seal();  // sorts for lookup; call once every pair is added
    Object* Map(const Object* original) const;

private:
    std::vector<std::pair<const Object*, Object*>> map_;
};

}  // namespace engine
