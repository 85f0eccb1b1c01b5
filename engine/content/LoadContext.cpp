/*
 * Keeps the bookkeeping for loading and cloning. While a file is loaded, path segments are pushed
 * and popped so that errors can say where they arose, ids are collected, and fix-ups wait with a
 * copy of their path until RunDeferred. CloneContext pairs originals with copies and must be
 * sealed before it is searched.
 */
#include "engine/content/LoadContext.h"

#include <algorithm>

#include "engine/content/ContentDatabase.h"

namespace engine {

std::string ContentError::ToString() const {
    std::string s = file;
    if (!path.empty()) s += ": " + path;
    return s + ": " + message;
}

std::string LoadContext::path() const {
    std::string s;
    for (const std::string& p : path_) {
        // Index segments join without a dot: "objects", "[0]", "speed" become "objects[0].speed".
        if (!p.empty() && p[0] == '[')
            s += p;
        else
            s += (s.empty() ? "" : ".") + p;
    }
    return s;
}

void LoadContext::Push(std::string_view key) { path_.emplace_back(key); }
void LoadContext::Push(size_t index) {
    std::string segment = std::to_string(index);
    segment.insert(segment.begin(), '[');
    segment.push_back(']');
    path_.push_back(std::move(segment));
}

void LoadContext::Error(std::string message) { errors_.push_back({file_, path(), std::move(message)}); }

// The first object to claim an id keeps it; a duplicate is reported and dropped.
void LoadContext::AddId(const std::string& id, Object* object) {
    if (FindId(id)) {
        Error("the id '" + id + "' is used twice in this file");
        return;
    }
    ids_.emplace_back(id, object);
}

Object* LoadContext::FindId(std::string_view id) const {
    for (const auto& [k, o] : ids_)
        if (k == id) return o;
    return nullptr;
}

void LoadContext::Defer(std::function<void()> fixup) { deferred_.emplace_back(path_, std::move(fixup)); }

void LoadContext::RunDeferred() {
    // The queue is moved out first, so a fix-up may call Defer without disturbing this loop; what
    // it adds waits for another RunDeferred.
    auto work = std::move(deferred_);
    deferred_.clear();
    auto saved = path_;
    for (auto& [path, fn] : work) {
        path_ = path;
        fn();
    }
    path_ = saved;
}

Object* LoadContext::FindAsset(std::string_view path, std::string& error) const {
    return ContentDatabase::FindAsset(path, error);
}

GameObject* LoadContext::FindTemplate(std::string_view path, std::string& error) const {
    return ContentDatabase::FindTemplate(path, error);
}

void CloneContext::Seal() {
    std::sort(map_.begin(), map_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// The binary search relies on Seal's order. Null means the object has no copy in this map.
Object* CloneContext::Map(const Object* original) const {
    auto it = std::lower_bound(map_.begin(), map_.end(), original,
                               [](const auto& p, const Object* o) { return p.first < o; });
    return it != map_.end() && it->first == original ? it->second : nullptr;
}

}  // namespace engine
