/*
 * Reads input action files into maps of action descriptions, checking them strictly on the way.
 * LoadAssetFile takes the file's text to FromText, which parses it and hands the tree to
 * FromContent; that walks maps, actions, bindings and interactions through the helpers above it.
 * The helpers report into one LoadContext and mostly carry on, so one load can show several
 * mistakes. Loading is all or nothing: one reported error means no asset.
 */
#include "engine/input/InputActionAsset.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <sstream>

#include "engine/content/ContentDatabase.h"
#include "engine/content/LoadContext.h"

namespace engine {

// These names are also the spellings accepted in files, since ReadEnum looks them up.
ENGINE_DEFINE_ENUM(InputActionType, "InputActionType", {{"Button", 0}, {"Value", 1}, {"PassThrough", 2}})
ENGINE_DEFINE_ENUM(InputValueType, "InputValueType", {{"Button", 0}, {"Axis", 1}, {"Vector2", 2}})

ENGINE_REGISTER(InputActionAsset, "InputActionAsset") {}

namespace {

// Reports each key outside the known list but returns nothing to the caller. The load still fails,
// because FromContent compares the error count at the end.
void RejectUnknown(const ContentValue& v, LoadContext& ctx, std::initializer_list<std::string_view> known,
                   const char* what) {
    for (const auto& [key, _] : v.members()) {
        bool ok = false;
        for (std::string_view k : known)
            ok = ok || key == k;
        if (ok) continue;
        std::string list;
        for (std::string_view k : known)
            list += (list.empty() ? "" : ", ") + std::string(k);
        // The scope adds the key to the error's place, so the message points at the key itself and
        // not at the object around it.
        PathScope p(ctx, key);
        ctx.Error(std::string("unknown key in ") + what + " (use " + list + ")");
    }
}

// A missing name, one that is not a string and an empty one are all refused with the same message.
std::optional<std::string> NeedName(const ContentValue& v, LoadContext& ctx, const char* what) {
    const ContentValue* name = v.Find("name");
    if (!name || !name->isString() || name->asString().empty()) {
        ctx.Error(std::string(what) + " needs a \"name\" string");
        return std::nullopt;
    }
    return name->asString();
}

// Passes the message from ControlPath::Parse on to the context, which adds the place in the file.
std::optional<ControlPath> ReadPath(const ContentValue& v, LoadContext& ctx) {
    if (!v.isString()) {
        ctx.Error(std::string("expected a control path string, found ") + v.kindName());
        return std::nullopt;
    }
    std::string error;
    auto path = ControlPath::Parse(v.asString(), error);
    if (!path) ctx.Error(error);
    return path;
}

// The message follows allowZero, so it states the same limit the check applies.
std::optional<float> ReadPositive(const ContentValue& v, LoadContext& ctx, bool allowZero) {
    if (!v.isNumber() || v.asNumber() < 0 || (!allowZero && v.asNumber() == 0)) {
        ctx.Error(allowZero ? "expected a number of at least 0" : "expected a number greater than 0");
        return std::nullopt;
    }
    return float(v.asNumber());
}

// Accepts a plain path string, an object with "path", or an object with "composite". The action's
// value type is needed because each composite fits just one of them.
std::optional<InputBinding> ReadBinding(const ContentValue& v, LoadContext& ctx, InputValueType valueType) {
    InputBinding b;
    // The short form fills only the control and leaves the other fields of the binding at their
    // defaults.
    if (v.isString()) {
        auto path = ReadPath(v, ctx);
        if (!path) return std::nullopt;
        b.control = std::move(*path);
        return b;
    }
    if (!v.isObject()) {
        ctx.Error(std::string("expected a binding: a control path or an object, found ") + v.kindName());
        return std::nullopt;
    }
    const ContentValue* composite = v.Find("composite");
    if (!composite) {
        RejectUnknown(v, ctx, {"path"}, "a binding");
        const ContentValue* path = v.Find("path");
        if (!path) {
            ctx.Error("a binding needs a \"path\" (or a \"composite\")");
            return std::nullopt;
        }
        PathScope p(ctx, "path");
        auto parsed = ReadPath(*path, ctx);
        if (!parsed) return std::nullopt;
        b.control = std::move(*parsed);
        return b;
    }
    // Checked before the keys are, since the list of allowed keys depends on which composite it
    // is.
    if (!composite->isString() ||
        (composite->asString() != "2DVector" && composite->asString() != "1DAxis")) {
        PathScope p(ctx, "composite");
        ctx.Error("unknown composite (use 2DVector or 1DAxis)");
        return std::nullopt;
    }
    // The value type must match what InputAction::Read builds: a 2DVector fills x and y, while a
    // 1DAxis fills x alone.
    const bool vector = composite->asString() == "2DVector";
    if (vector && valueType != InputValueType::Vector2) {
        ctx.Error("a 2DVector composite needs an action whose valueType is Vector2");
        return std::nullopt;
    }
    if (!vector && valueType != InputValueType::Axis) {
        ctx.Error("a 1DAxis composite needs an action whose valueType is Axis");
        return std::nullopt;
    }
    b.kind = vector ? InputBinding::Kind::Vector2Composite : InputBinding::Kind::AxisComposite;
    // The position in these lists becomes the index into b.parts, and InputAction::Read relies on
    // it: up 0, down 1, left 2, right 3, and negative 0, positive 1. Reordering a list would swap
    // directions without an error.
    static const char* const kVectorParts[] = {"up", "down", "left", "right"};
    static const char* const kAxisParts[] = {"negative", "positive"};
    const auto partNames =
        vector ? std::span<const char* const>(kVectorParts) : std::span<const char* const>(kAxisParts);
    if (vector)
        RejectUnknown(v, ctx, {"composite", "up", "down", "left", "right", "normalize"},
                      "a 2DVector composite");
    else
        RejectUnknown(v, ctx, {"composite", "negative", "positive"}, "a 1DAxis composite");
    // Parts may be left out, but at least one must be given. The loop goes on after a bad path, so
    // that the other parts are checked in the same load.
    bool any = false, ok = true;
    for (size_t i = 0; i < partNames.size(); ++i) {
        const ContentValue* part = v.Find(partNames[i]);
        if (!part) continue;
        PathScope p(ctx, partNames[i]);
        b.parts[i] = ReadPath(*part, ctx);
        ok = ok && b.parts[i].has_value();
        // Set even when the path was bad, so a wrong part does not also bring the message about
        // having no parts.
        any = true;
    }
    if (!any) ctx.Error(std::string("a ") + composite->asString() + " composite needs at least one part");
    if (const ContentValue* n = v.Find("normalize")) {
        PathScope p(ctx, "normalize");
        if (!n->isBool())
            ctx.Error("expected true or false");
        else
            b.normalize = n->asBool();
    }
    // A wrong "normalize" does not stop the binding here; its recorded error fails the whole load
    // later.
    if (!any || !ok) return std::nullopt;
    return b;
}

// Fills out as it goes, so out may be half set when this returns false. ReadAction then drops the
// whole action.
bool ReadInteraction(const ContentValue& v, LoadContext& ctx, InputInteraction& out) {
    if (!v.isObject()) {
        ctx.Error(
            std::string(
                "expected an interaction object such as {\"type\": \"hold\", \"duration\": 0.4}, found ") +
            v.kindName());
        return false;
    }
    const ContentValue* type = v.Find("type");
    if (!type || !type->isString() || (type->asString() != "press" && type->asString() != "hold")) {
        ctx.Error("an interaction needs a \"type\": press or hold");
        return false;
    }
    bool ok = true;
    if (type->asString() == "press") {
        out.type = InputInteraction::Type::Press;
        RejectUnknown(v, ctx, {"type", "pressPoint", "behavior"}, "a press interaction");
        // When "behavior" is absent, releaseOnly keeps its default.
        if (const ContentValue* b = v.Find("behavior")) {
            PathScope p(ctx, "behavior");
            if (b->isString() && (b->asString() == "pressOnly" || b->asString() == "releaseOnly")) {
                out.releaseOnly = b->asString() == "releaseOnly";
            } else {
                ctx.Error("expected pressOnly or releaseOnly");
                ok = false;
            }
        }
    } else {
        out.type = InputInteraction::Type::Hold;
        RejectUnknown(v, ctx, {"type", "pressPoint", "duration"}, "a hold interaction");
        // The duration must be above 0; when absent, the default in out stands.
        if (const ContentValue* d = v.Find("duration")) {
            PathScope p(ctx, "duration");
            auto seconds = ReadPositive(*d, ctx, false);
            ok = ok && seconds;
            if (seconds) out.duration = *seconds;
        }
    }
    // Shared by both types. At 0 a control at rest would count as pressed, since the test is
    // actuation >= pressPoint, and above 1 a single key, which reads 1, could not reach it.
    if (const ContentValue* pp = v.Find("pressPoint")) {
        PathScope p(ctx, "pressPoint");
        if (!pp->isNumber() || pp->asNumber() <= 0 || pp->asNumber() > 1) {
            ctx.Error("expected a press point above 0 and at most 1");
            ok = false;
        } else {
            out.pressPoint = float(pp->asNumber());
        }
    }
    return ok;
}

// E{} serves only to pick the right EnumInfo by type. A value that is not a string and an unknown
// name end in the same message, which lists the valid names.
template <class E>
std::optional<E> ReadEnum(const ContentValue& v, LoadContext& ctx) {
    const EnumInfo& info = EngineEnumInfo(E{});
    if (v.isString())
        if (auto value = info.ValueOf(v.asString())) return static_cast<E>(*value);
    ctx.Error("expected one of: " + info.Names());
    return std::nullopt;
}

// Keeps going after most mistakes and returns nothing at the end if ok was cleared, so an author
// sees the problems of an action together.
std::optional<InputActionDesc> ReadAction(const ContentValue& v, LoadContext& ctx) {
    if (!v.isObject()) {
        ctx.Error(std::string("expected an action object, found ") + v.kindName());
        return std::nullopt;
    }
    RejectUnknown(v, ctx, {"name", "type", "valueType", "interaction", "bindings"}, "an action");
    InputActionDesc a;
    bool ok = true;
    if (auto name = NeedName(v, ctx, "an action"))
        a.name = *name;
    else
        ok = false;
    // The type has to be read before "valueType" and "interaction", because the checks on both
    // depend on it.
    if (const ContentValue* t = v.Find("type")) {
        PathScope p(ctx, "type");
        auto type = ReadEnum<InputActionType>(*t, ctx);
        ok = ok && type;
        if (type) a.type = *type;
    }
    const ContentValue* vt = v.Find("valueType");
    if (vt) {
        PathScope p(ctx, "valueType");
        auto valueType = ReadEnum<InputValueType>(*vt, ctx);
        ok = ok && valueType;
        if (valueType) a.valueType = *valueType;
        // Runs inside the "valueType" scope, so the conflict is reported at that key. Type Button
        // with valueType Axis is refused; type Value with valueType Button passes.
        if (valueType && a.type == InputActionType::Button && *valueType != InputValueType::Button) {
            ctx.Error("a Button action has the valueType Button; use a Value action for axes and vectors");
            ok = false;
        }
    } else if (a.type != InputActionType::Button) {
        ctx.Error("a Value or PassThrough action needs a \"valueType\": Button, Axis or Vector2");
        ok = false;
    }
    if (const ContentValue* i = v.Find("interaction")) {
        PathScope p(ctx, "interaction");
        if (a.type == InputActionType::PassThrough) {
            ctx.Error("a PassThrough action takes no interaction: it passes every change on");
            ok = false;
        } else {
            // The call stands left of && so that it runs even when ok is already false; the other
            // way round, its errors would go unreported.
            ok = ReadInteraction(*i, ctx, a.interaction) && ok;
        }
    }
    const ContentValue* bindings = v.Find("bindings");
    // Without a list there is nothing more to check, so this returns at once. An empty list is
    // accepted.
    if (!bindings) {
        ctx.Error("an action needs \"bindings\": a list of control paths or composites");
        return std::nullopt;
    }
    PathScope pb(ctx, "bindings");
    if (!bindings->isArray()) {
        ctx.Error(std::string("expected a list of bindings, found ") + bindings->kindName());
        return std::nullopt;
    }
    // Needs a.valueType settled above, since ReadBinding checks composites against it. The index
    // scope makes errors name the binding's position.
    for (size_t i = 0; i < bindings->size(); ++i) {
        PathScope pi(ctx, i);
        auto b = ReadBinding(bindings->items()[i], ctx, a.valueType);
        if (b)
            a.bindings.push_back(std::move(*b));
        else
            ok = false;
    }
    if (!ok) return std::nullopt;
    return a;
}

// Loader called by the content database. It folds the separate errors into the one string this
// interface has room for.
std::unique_ptr<Object> LoadAssetFile(const std::string& fullPath, std::string& error) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "cannot be loaded: the file does not exist or cannot be opened";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    ContentErrors errors;
    const std::filesystem::path root = ContentDatabase::root();
    // Errors name the file relative to the content root with forward slashes: with root "content",
    // "content/ui/menu.inputactions.json" becomes "ui/menu.inputactions.json". Without a root the
    // full path is used.
    std::string name =
        root.empty() ? fullPath : std::filesystem::path(fullPath).lexically_relative(root).generic_string();
    auto asset = InputActionAsset::FromText(text.str(), name, errors);
    if (!asset) {
        error = "has " + std::to_string(errors.size()) + " problem(s):";
        for (const ContentError& e : errors)
            error += " " + (e.path.empty() ? "" : e.path + ": ") + e.message + ";";
        // Each entry ends in ";", so the last one is cut off.
        error.pop_back();
    }
    return asset;
}

// The constant exists to run the registration during static initialization, before the database is
// asked for such a file.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    ContentDatabase::RegisterAssetLoader("inputactions.json", &LoadAssetFile);
    return true;
}();

}  // namespace

// Builds the asset while collecting errors and decides at the end whether it may be returned.
std::unique_ptr<InputActionAsset> InputActionAsset::FromContent(const ContentValue& root,
                                                                const std::string& file,
                                                                ContentErrors& errors) {
    LoadContext ctx(file, errors);
    // The caller's list may already hold errors from elsewhere, so only growth during this call
    // counts as failure.
    const size_t before = errors.size();
    if (!root.isObject()) {
        ctx.Error(std::string("expected an object with \"maps\", found ") + root.kindName());
        return nullptr;
    }
    RejectUnknown(root, ctx, {"maps"}, "an input actions file");
    const ContentValue* maps = root.Find("maps");
    if (!maps) {
        ctx.Error("an input actions file needs \"maps\": a list of action maps");
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    PathScope pm(ctx, "maps");
    if (!maps->isArray()) {
        ctx.Error(std::string("expected a list of action maps, found ") + maps->kindName());
        return nullptr;
    }
    for (size_t m = 0; m < maps->size(); ++m) {
        PathScope pi(ctx, m);
        const ContentValue& mv = maps->items()[m];
        if (!mv.isObject()) {
            ctx.Error(std::string("expected an action map object, found ") + mv.kindName());
            continue;
        }
        RejectUnknown(mv, ctx, {"name", "actions"}, "an action map");
        InputActionMapDesc map;
        if (auto name = NeedName(mv, ctx, "an action map")) map.name = *name;
        // FindMap sees the maps added so far, so the second of two equal names is the one
        // reported. Its actions are still checked.
        if (!map.name.empty() && asset->FindMap(map.name))
            ctx.Error("a second action map named '" + map.name + "'");
        const ContentValue* actions = mv.Find("actions");
        if (!actions || !actions->isArray()) {
            ctx.Error("an action map needs \"actions\": a list of actions");
            continue;
        }
        PathScope pa(ctx, "actions");
        for (size_t a = 0; a < actions->size(); ++a) {
            PathScope pai(ctx, a);
            auto action = ReadAction(actions->items()[a], ctx);
            if (!action) continue;
            // Names must be unique within one map; two maps may each have a "Move". An action that
            // failed to read is not in the list and takes no part in this check.
            for (const InputActionDesc& other : map.actions)
                if (other.name == action->name)
                    ctx.Error("a second action named '" + action->name + "' in this map");
            map.actions.push_back(std::move(*action));
        }
        // InputAction keeps pointers to these descriptions, so the list must not grow or move once
        // actions have been made from it.
        asset->maps_.push_back(std::move(map));
    }
    // Also catches mistakes that no return value carried, such as unknown keys and duplicate
    // names.
    if (errors.size() != before) return nullptr;
    return asset;
}

// A syntax error leaves no tree to walk, so it is reported for the file with an empty path.
std::unique_ptr<InputActionAsset> InputActionAsset::FromText(std::string_view text, const std::string& file,
                                                             ContentErrors& errors) {
    ContentValue root;
    std::string error;
    if (!ParseContent(text, root, error)) {
        errors.push_back({file, "", error});
        return nullptr;
    }
    return FromContent(root, file, errors);
}

// The name must match exactly, including case. The pointer refers into maps_ and lasts no longer
// than the asset; nullptr means there is no such map.
const InputActionMapDesc* InputActionAsset::FindMap(std::string_view name) const {
    for (const InputActionMapDesc& m : maps_)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace engine
