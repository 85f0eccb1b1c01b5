/*
 * Turns JSON content files into scenes, templates and data assets held in one process-wide
 * database, and answers lookups by name or path. Parsed files go to AddParsed, which sorts them
 * into maps by file ending; FinishLoading then builds templates, fills data asset fields, resolves
 * references and test-builds each new scene. Building is split from resolving so that objects may
 * refer to each other whatever the file order. Other files are loaded by FindAsset on first
 * request, through loaders that must be registered by then, and the outcome is cached.
 * LoadDirectory replaces the content, while AddFile adds to it.
 */
#include "engine/content/ContentDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// `root` stays null until the template is built, and also when building fails. `ctx` outlives the
// build because it holds the references still to be resolved; a null `ctx` beside a root means
// that work is done.
struct TemplateSource {
    ContentValue dom;
    Ref<GameObject> root;
    // True while BuildTemplate is at work on this entry. A lookup that finds it set has come back
    // to the template from inside itself.
    bool building = false;
    std::unique_ptr<LoadContext> ctx;
};

struct AssetSource {
    std::unique_ptr<Object> object;
    std::string error;  // a file asset that failed to load keeps its reason
    ContentValue dom;   // data assets: their fields, read once everything exists
    bool pendingFields = false;
};

// The maps use std::less<> so a string_view can be looked up without building a string. Inserting
// into a std::map does not move existing entries, which FindAsset needs: it holds a reference to
// one while a loader runs.
struct Database {
    std::string root;
    std::string firstScene;
    std::map<std::string, SceneSource, std::less<>> scenes;
    std::map<std::string, TemplateSource, std::less<>> templates;
    std::map<std::string, AssetSource, std::less<>> assets;
    std::map<std::string, ContentDatabase::AssetLoader, std::less<>> loaders;
    ContentErrors* errors = nullptr;  // where lazy loads report while loading
};

// Constructed on first call, so code that registers a loader during static initialisation finds it
// ready.
Database& Db() {
    static Database db;
    return db;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// What follows the first dot of the file name: "scene.json", "png".
std::string Ending(std::string_view path) {
    // Searches after the last slash, so a dot in a folder name does not count: "v1.2/hit.png"
    // gives "png".
    size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(file.substr(dot + 1));
}

// Cuts at the first dot, not the last, so "ui/Menu.scene.json" gives "Menu".
std::string Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(file.substr(0, file.find('.')));
}

// Returns false when the file cannot be opened, leaving `out` alone. An empty file counts as read
// and gives empty text.
bool ReadFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// A bad setting is reported and skipped, so one run lists the problems together and the valid
// settings still take effect.
void LoadProject(const std::string& file, const ContentValue& dom, ContentErrors& errors) {
    LoadContext ctx(file, errors);
    if (!dom.isObject()) return ctx.Error("project settings must be an object");
    for (const auto& [key, value] : dom.members()) {
        PathScope p(ctx, key);
        if (key == "firstScene") {
            if (!value.isString())
                ctx.Error("expected a scene name");
            else
                Db().firstScene = value.asString();
        } else if (key == "layers") {
            if (!value.isObject()) {
                ctx.Error("expected an object from layer number to name");
                continue;
            }
            for (const auto& [num, name] : value.members()) {
                PathScope pn(ctx, num);
                char* end = nullptr;
                long n = std::strtol(num.c_str(), &end, 10);
                // strtol stops at the first character it cannot use, so a non-zero *end rejects
                // "8x". The empty key needs its own test, because it would otherwise read as layer
                // 0.
                if (num.empty() || *end || n < 0 || n > 31 || !name.isString())
                    ctx.Error("a layer is a number 0..31 with a name");
                else
                    LayerMask::SetLayerName(int(n), name.asString());
            }
        } else if (key == "tags") {
            if (!value.isArray()) {
                ctx.Error("expected a list of tag names");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                PathScope pi(ctx, i);
                if (!value.items()[i].isString())
                    ctx.Error("a tag is a string");
                else
                    Tags::Define(value.items()[i].asString());
            }
        } else {
            ctx.Error("unknown project setting");
        }
    }
}

// Builds a template's objects on first use, so templates may contain instances of other templates.
GameObject* BuildTemplate(const std::string& path, TemplateSource& t, ContentErrors& errors) {
    if (t.root) return t.root.get();
    // Null here means the template is being built further up the call stack; FindTemplate tests
    // for that first so it can give a proper error.
    if (t.building) return nullptr;
    t.building = true;
    t.ctx = std::make_unique<LoadContext>(path, errors);
    t.root = detail::BuildObject(t.dom, *t.ctx, nullptr, 0, true);
    // A template without a name of its own takes it from the file: "enemies/Bat.template.json"
    // becomes "Bat".
    if (t.root && !t.dom.Find("name")) t.root->SetName(Stem(path));
    t.building = false;
    return t.root.get();
}

// Files one parsed document under its kind and takes over its contents. Templates and scenes are
// just stored here; FinishLoading does the building. A path with any other ending is ignored.
void AddParsed(const std::string& path, ContentValue dom, ContentErrors& errors) {
    Database& db = Db();
    std::string ending = Ending(path);
    if (path == "project.json") {
        LoadProject(path, dom, errors);
    } else if (ending == "scene.json") {
        LoadContext ctx(path, errors);
        const ContentValue* name = dom.Find("name");
        if (!dom.isObject() || !name || !name->isString()) return ctx.Error("a scene needs a \"name\"");
        // Scenes are keyed by name, not by path, so two files can collide. The first one stays and
        // the later file is refused.
        if (db.scenes.count(name->asString())) {
            PathScope p(ctx, "name");
            return ctx.Error("another scene file is already named '" + name->asString() + "' (" +
                             db.scenes.find(name->asString())->second.file + ")");
        }
        // Unknown keys are reported, but the scene is still added, so its objects get checked in
        // the same run.
        for (const auto& [key, _] : dom.members())
            if (key != "name" && key != "objects") {
                PathScope p(ctx, key);
                ctx.Error("unknown key in a scene (use name, objects)");
            }
        db.scenes[name->asString()] = SceneSource{name->asString(), path, std::move(dom)};
    } else if (ending == "template.json") {
        db.templates[path].dom = std::move(dom);
    } else if (ending == "asset.json") {
        LoadContext ctx(path, errors);
        const ContentValue* type = dom.Find("type");
        if (!dom.isObject() || !type || !type->isString()) return ctx.Error("a data asset needs a \"type\"");
        const ClassInfo* cls = ClassDB::Find(type->asString());
        if (!cls || !cls->isAsset || cls->isAbstract()) {
            PathScope p(ctx, "type");
            return ctx.Error("'" + type->asString() + "' is not a data asset type");
        }
        // The object is created now and its fields are read later, so another asset or a template
        // can already point to it whatever the file order.
        auto obj = cls->factory();
        if (auto* so = dynamic_cast<ScriptableObject*>(obj.get())) so->SetName(Stem(path));
        AssetSource& a = db.assets[path];
        a.object = std::move(obj);
        a.dom = std::move(dom);
        a.pendingFields = true;
    }
}

// Builds what the files added since the last pass need: templates, data asset fields, references; then
// builds each new scene once, without running it, so its errors are found at start-up.
void FinishLoading(const std::vector<std::string>& newScenes, ContentErrors& errors) {
    Database& db = Db();
    // Lets lookups made during the load report into the caller's list. The pointer must be cleared
    // before returning, as the list belongs to the caller.
    db.errors = &errors;
    std::vector<LoadContext*> contexts;
    // Some templates may already have been built by FindTemplate on behalf of an earlier one,
    // hence the test on root.
    for (auto& [path, t] : db.templates)
        if (!t.root && !t.building) {
            BuildTemplate(path, t, errors);
        }
    for (auto& [path, t] : db.templates)
        if (t.ctx) contexts.push_back(t.ctx.get());
    // Owns the asset contexts until their deferred references have run; `contexts` holds bare
    // pointers to them and to the templates' contexts.
    std::vector<std::unique_ptr<LoadContext>> assetContexts;
    std::vector<ScriptableObject*> loaded;
    for (auto& [path, a] : db.assets) {
        if (!a.pendingFields) continue;
        a.pendingFields = false;
        auto ctx = std::make_unique<LoadContext>(path, errors);
        detail::LoadFields(*a.object, a.dom, *ctx, {"type"});
        contexts.push_back(ctx.get());
        assetContexts.push_back(std::move(ctx));
        if (auto* so = dynamic_cast<ScriptableObject*>(a.object.get())) loaded.push_back(so);
    }
    // Runs once the templates are built and the asset fields are read, so a reference can point in
    // either direction between files.
    for (LoadContext* ctx : contexts)
        ctx->RunDeferred();
    // Must wait until the loop above is done with these contexts.
    for (auto& [path, t] : db.templates)
        t.ctx.reset();
    // Comes last so that OnLoaded sees the fields and references of the other newly loaded assets
    // settled, not just its own.
    for (ScriptableObject* so : loaded)
        so->OnLoaded();

    // Each new scene is built into a temporary record with a fresh handle and then torn down, so
    // what remains is its errors. The objects are destroyed before the record they were built into
    // is erased.
    detail::World& w = detail::World::Get();
    for (const std::string& name : newScenes) {
        auto it = db.scenes.find(name);
        if (it == db.scenes.end()) continue;
        auto rec = std::make_unique<detail::SceneRecord>();
        rec->handle = w.nextSceneHandle++;
        rec->name = name;
        int handle = rec->handle;
        w.scenes.push_back(std::move(rec));
        ContentDatabase::BuildScene(it->second, handle, errors);
        std::vector<Object*> roots;
        for (Transform* t : detail::FindSceneRecord(handle)->roots)
            roots.push_back(t->gameObject());
        detail::DestroyNow(roots);
        std::erase_if(w.scenes, [&](auto& s) { return s->handle == handle; });
    }
    db.errors = nullptr;
}

// Accepts plain relative paths with '/' between the parts. "sounds/hit.wav" passes; "/hit.wav",
// "../hit.wav", "a//b" and "a/" are refused.
bool SafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The <= is needed for a trailing slash: after "a/" start equals the size of 2, and one more
    // pass sees the empty last part and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace

// The old content is dropped before the folder is checked, so a wrong root leaves the database
// empty. A bad file does not stop the others. Success means no new errors, so entries already in
// `errors` do not count against this call.
bool ContentDatabase::LoadDirectory(const std::string& root, ContentErrors& errors) {
    Clear();
    Database& db = Db();
    db.root = root;
    size_t before = errors.size();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        errors.push_back({root, "", "the content folder does not exist"});
        return false;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (EndsWith(rel, ".json")) files.push_back(rel);
    }
    // Directory order depends on the file system. Sorting fixes the order of the errors and which
    // of two scenes with the same name is kept.
    std::sort(files.begin(), files.end());
    // project.json first: layers and tags must be known before objects are read.
    std::stable_partition(files.begin(), files.end(),
                          [](const std::string& f) { return f == "project.json"; });
    std::vector<std::string> newScenes;
    for (const std::string& rel : files) {
        std::string ending = Ending(rel);
        bool ours = rel == "project.json" || ending == "scene.json" || ending == "template.json" ||
                    ending == "asset.json";
        if (!ours) continue;  // other JSON belongs to a module loader and is read on first reference
        std::string text;
        if (!ReadFile(fs::path(root) / rel, text)) {
            errors.push_back({rel, "", "cannot be read"});
            continue;
        }
        ContentValue dom;
        std::string error;
        if (!ParseContent(text, dom, error)) {
            errors.push_back({rel, "", error});
            continue;
        }
        // AddParsed returns nothing, so a larger map is the sign that a scene was accepted. Its
        // name is then found through the file, since the map is keyed by name.
        size_t scenesBefore = db.scenes.size();
        AddParsed(rel, std::move(dom), errors);
        if (db.scenes.size() != scenesBefore)
            for (auto& [name, src] : db.scenes)
                if (src.file == rel) newScenes.push_back(name);
    }
    FinishLoading(newScenes, errors);
    // Can be checked no earlier: project.json is read first, when no scene is known yet.
    if (!db.firstScene.empty() && !db.scenes.count(db.firstScene))
        errors.push_back({"project.json", "firstScene", "there is no scene named '" + db.firstScene + "'"});
    RunRules(errors);
    return errors.size() == before;
}

// Keeps the content already loaded. Unlike LoadDirectory it neither runs the content rules nor
// checks firstScene, so a caller who wants the rules must call RunRules.
bool ContentDatabase::AddFile(const std::string& path, std::string_view text, ContentErrors& errors) {
    size_t before = errors.size();
    ContentValue dom;
    std::string error;
    if (!ParseContent(text, dom, error)) {
        errors.push_back({path, "", error});
        return false;
    }
    Database& db = Db();
    size_t scenesBefore = db.scenes.size();
    AddParsed(path, std::move(dom), errors);
    std::vector<std::string> newScenes;
    if (db.scenes.size() != scenesBefore)
        for (auto& [name, src] : db.scenes)
            if (src.file == path) newScenes.push_back(name);
    FinishLoading(newScenes, errors);
    return errors.size() == before;
}

// Template hierarchies are destroyed while their entries still exist; assets go with their map.
// Pointers handed out by FindTemplate, FindAsset and FindScene dangle afterwards. Registered
// loaders and rules are kept, so content can be loaded again at once.
void ContentDatabase::Clear() {
    Database& db = Db();
    std::vector<Object*> roots;
    for (auto& [path, t] : db.templates)
        if (t.root) roots.push_back(t.root.get());
    detail::DestroyNow(roots);
    db.templates.clear();
    db.assets.clear();
    db.scenes.clear();
    db.firstScene.clear();
    db.root.clear();
}

const std::string& ContentDatabase::root() {
    return Db().root;
}

// Works on the text of the paths without touching the disk. With root "/g/content",
// "/g/content/audio/shot.wav" gives "audio/shot.wav", while "/g/other/x.wav" would give
// "../other/x.wav" and so comes back unchanged.
std::string ContentDatabase::RelativePath(const std::string& fullPath) {
    const std::string& root = Db().root;
    if (root.empty()) return fullPath;
    std::string relative = fs::path(fullPath).lexically_relative(root).generic_string();
    return relative.empty() || relative.starts_with("..") ? fullPath : relative;
}
const std::string& ContentDatabase::firstScene() {
    return Db().firstScene;
}
bool ContentDatabase::HasScene(std::string_view name) {
    return Db().scenes.count(name) > 0;
}

const SceneSource* ContentDatabase::FindScene(std::string_view name) {
    auto& scenes = Db().scenes;
    auto it = scenes.find(name);
    return it == scenes.end() ? nullptr : &it->second;
}

std::vector<std::string> ContentDatabase::SceneNames() {
    std::vector<std::string> names;
    for (auto& [name, _] : Db().scenes)
        names.push_back(name);
    return names;
}

// Returns the shared template object, building it if needed, or null with `error` set. The object
// belongs to the database.
GameObject* ContentDatabase::FindTemplate(std::string_view path, std::string& error) {
    Database& db = Db();
    auto it = db.templates.find(path);
    if (it == db.templates.end()) {
        error = "there is no template '" + std::string(path) + "'";
        return nullptr;
    }
    if (!it->second.root) {
        // Catches longer cycles too: if A contains B and B contains A, building A asks for B,
        // which asks for A while A is still marked as building.
        if (it->second.building) {
            error = "the template '" + std::string(path) + "' contains itself";
            return nullptr;
        }
        // During a load the errors go to that load's list and `local` stays empty. Outside one
        // nobody is collecting them, so they are logged here.
        ContentErrors local;
        BuildTemplate(it->first, it->second, db.errors ? *db.errors : local);
        for (const auto& e : local)
            Debug::LogError("{}", e.ToString());
    }
    // A template about to be copied into another one must have its inner references resolved first, or
    // the copy keeps them unresolved; during a bulk load that would otherwise happen only at its end.
    if (it->second.root && it->second.ctx) it->second.ctx->RunDeferred();
    if (!it->second.root) error = "the template '" + std::string(path) + "' could not be built";
    return it->second.root.get();
}

// An entry in the map settles the answer, including a failed one: its stored error is returned
// again and the loader is not rerun.
Object* ContentDatabase::FindAsset(std::string_view path, std::string& error) {
    Database& db = Db();
    auto it = db.assets.find(path);
    if (it != db.assets.end()) {
        if (!it->second.object) error = it->second.error;
        return it->second.object.get();
    }
    // Checked before the path is joined to the root, so a reference in content cannot make a
    // loader open a file elsewhere by way of "..".
    if (!SafeRelativePath(path)) {
        error = "'" + std::string(path) + "' is not a path inside the content folder";
        return nullptr;
    }
    std::string ending = Ending(path);
    auto loader = db.loaders.find(ending);
    if (loader == db.loaders.end()) {
        error = "there is no asset '" + std::string(path) + "' (no loader for '." + ending + "' files)";
        return nullptr;
    }
    std::string full = (fs::path(db.root) / std::string(path)).string();
    // The entry is created before the loader runs, so the loader writes its reason straight into
    // it and a failure is cached like a success.
    AssetSource& a = db.assets[std::string(path)];
    a.object = loader->second(full, a.error);
    if (!a.object) {
        if (a.error.empty()) a.error = "cannot be loaded";
        // The loader's text becomes the end of a sentence, as in "the asset 'a.png' cannot be
        // loaded", so loaders should word their errors to fit.
        a.error = "the asset '" + std::string(path) + "' " + a.error;
        error = a.error;
        return nullptr;
    }
    if (auto* asset = dynamic_cast<Asset*>(a.object.get())) asset->SetName(Stem(path));
    return a.object.get();
}

namespace {
// A function-local static because ENGINE_CONTENT_RULE adds rules during static initialisation,
// whose order across files is not fixed.
std::vector<ContentDatabase::Rule>& Rules() {
    static std::vector<ContentDatabase::Rule> rules;
    return rules;
}
}  // namespace

void ContentDatabase::AddRule(Rule rule) {
    Rules().push_back(rule);
}
void ContentDatabase::RunRules(ContentErrors& errors) {
    for (Rule r : Rules())
        r(errors);
}

// The ending is given without its leading dot, to match what Ending returns. A second registration
// for the same ending replaces the first, but assets already loaded stay as they are.
void ContentDatabase::RegisterAssetLoader(std::string ending, AssetLoader loader) {
    Db().loaders[std::move(ending)] = std::move(loader);
}

void ContentDatabase::BuildScene(const SceneSource& scene, int sceneHandle, ContentErrors& errors) {
    LoadContext ctx(scene.file, errors);
    Database& db = Db();
    // FinishLoading calls this with its own list already set. Restoring the old pointer, not null,
    // keeps the rest of that load reporting to the same place.
    ContentErrors* saved = db.errors;
    db.errors = &errors;
    if (const ContentValue* objects = scene.dom.Find("objects")) {
        PathScope p(ctx, "objects");
        if (!objects->isArray()) {
            ctx.Error("expected a list of objects");
        } else {
            for (size_t i = 0; i < objects->size(); ++i) {
                PathScope pi(ctx, i);
                detail::BuildObject(objects->items()[i], ctx, nullptr, sceneHandle, false);
            }
        }
    }
    // Runs after the whole list is built, so the first object can refer to the last.
    ctx.RunDeferred();
    db.errors = saved;
}

std::string DefaultContentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return std::string(GAME_SOURCE_DIR) + "/content";
}

}  // namespace engine

ENGINE_ON_TEST_RESET() {
    engine::ContentDatabase::Clear();
}
