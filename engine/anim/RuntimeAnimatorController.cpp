/*
 * Turns an animator controller into an asset that also holds a configured behaviour object for
 * each behaviour entry of a state. Create wraps a controller built in code and tolerates unknown
 * behaviour types, while Load reads the text twice, once into the controller and once into a plain
 * content tree for the behaviours' fields, and fails on any error. Both give the prototypes the
 * controller's own [layer][state][behaviour] shape, which BehaviourPrototype relies on. A static
 * initialiser registers the loader for controller files.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include "engine/anim/AnimationClipAsset.h"
#include "engine/anim/AnimationJson.h"
#include "engine/anim/detail/AnimationContentFile.h"
#include "engine/content/ContentDatabase.h"
#include "engine/log/Debug.h"

namespace engine {

ENGINE_REGISTER(RuntimeAnimatorController, "RuntimeAnimatorController") {}

namespace {

// A registered, constructible subclass of StateMachineBehaviour; null with a reason otherwise.
const ClassInfo* BehaviourClass(std::string_view type, std::string& problem) {
    const ClassInfo* cls = ClassDB::Find(type);
    if (!cls) {
        problem = "there is no class named '" + std::string(type) + "'";
        return nullptr;
    }
    // The class must be a kind of StateMachineBehaviour that can be instantiated on its own, so
    // abstract classes and components are refused with the same message.
    if (!cls->IsA(StateMachineBehaviour::StaticClass()) || cls->isAbstract() || cls->isComponent) {
        problem = "'" + std::string(type) + "' is not a state machine behaviour type";
        return nullptr;
    }
    return cls;
}

std::unique_ptr<StateMachineBehaviour> MakeBehaviour(const ClassInfo& cls) {
    std::unique_ptr<Object> obj = cls.factory();
    // Checked while the first pointer still owns the object, so one of the wrong type is destroyed
    // on return. Only after that is ownership released to the typed pointer.
    if (!dynamic_cast<StateMachineBehaviour*>(obj.get())) return nullptr;
    return std::unique_ptr<StateMachineBehaviour>(static_cast<StateMachineBehaviour*>(obj.release()));
}

// Reads the behaviours' fields from the same file the controller came from. The controller parser has
// already checked the structure, so only the behaviour entries are looked at here.
void ReadBehaviourFields(const AnimatorController& ctrl, const ContentValue& root, LoadContext& ctx,
                         std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>>& out) {
    const ContentValue* layers = root.Find("layers");
    // Sized from the controller, not from the tree, so the indices used with the controller are
    // also valid here.
    out.resize(ctrl.layers.size());
    for (size_t l = 0; l < ctrl.layers.size(); ++l) {
        const AnimatorLayer& layer = ctrl.layers[l];
        out[l].resize(layer.states.size());
        // The tree is matched to the controller by position. Where it has no entry the pointer
        // stays null, and so do the lookups that depend on it.
        const ContentValue* layerDom = layers && l < layers->size() ? &layers->items()[l] : nullptr;
        const ContentValue* states = layerDom ? layerDom->Find("states") : nullptr;
        // The nested scopes build up the JSON path of an error, for example layers, 0, states, 2,
        // behaviours, 1, and each one ends with its block.
        PathScope pl(ctx, "layers");
        PathScope pli(ctx, l);
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const ContentValue* stateDom = states && s < states->size() ? &states->items()[s] : nullptr;
            const ContentValue* entries = stateDom ? stateDom->Find("behaviours") : nullptr;
            PathScope ps(ctx, "states");
            PathScope psi(ctx, s);
            PathScope pb(ctx, "behaviours");
            for (size_t b = 0; b < layer.states[s].behaviours.size(); ++b) {
                PathScope pbi(ctx, b);
                const ContentValue* entry = entries && b < entries->size() ? &entries->items()[b] : nullptr;
                std::string problem;
                const ClassInfo* cls = BehaviourClass(layer.states[s].behaviours[b], problem);
                if (!cls) {
                    // An object entry names its class under "type", so the error path goes one
                    // step deeper; a plain string entry is itself the class name.
                    if (entry && entry->isObject()) {
                        PathScope pt(ctx, "type");
                        ctx.Error(problem);
                    } else {
                        ctx.Error(problem);
                    }
                    // The null keeps the place, so later behaviours of the state stay at the index
                    // the controller gives them.
                    out[l][s].push_back(nullptr);
                    continue;
                }
                std::unique_ptr<StateMachineBehaviour> behaviour = MakeBehaviour(*cls);
                // An entry given as a plain type name has no members to read, and its behaviour
                // keeps the default field values.
                if (entry && entry->isObject()) {
                    for (const auto& [key, value] : entry->members()) {
                        if (key == "type") continue;
                        PathScope pf(ctx, key);
                        const FieldInfo* f = cls->FindField(key);
                        if (!f) {
                            // Goes on to the next member, so one load reports every unknown field
                            // and not just the first.
                            ctx.Error(cls->name() + " has no field '" + key + "'");
                            continue;
                        }
                        // The field's own type reads the value straight into the new object, at an
                        // address worked out from its Object base.
                        f->type->load(f->address(static_cast<Object*>(behaviour.get())), value, ctx);
                    }
                }
                out[l][s].push_back(std::move(behaviour));
            }
        }
    }
}

std::unique_ptr<Object> LoadControllerFile(const std::string& fullPath, std::string& error) {
    std::string text;
    if (!detail::ReadAnimationFile(fullPath, text, error)) return nullptr;
    // The path is made relative to the content root first, because Load puts it in its error
    // messages.
    return RuntimeAnimatorController::Load(text, ContentDatabase::RelativePath(fullPath), error);
}

// The variable exists only so that the lambda runs during static initialisation, which makes the
// loader known without a call from elsewhere.
[[maybe_unused]] const bool kRegistered = [] {
    ContentDatabase::RegisterAssetLoader("controller.json", &LoadControllerFile);
    return true;
}();

}  // namespace

RuntimeAnimatorController::~RuntimeAnimatorController() = default;

std::unique_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Create(
    std::shared_ptr<const AnimatorController> controller) {
    std::unique_ptr<RuntimeAnimatorController> asset(new RuntimeAnimatorController());
    asset->controller_ = std::move(controller);
    // A null controller gives an asset with no prototypes, for which every BehaviourPrototype call
    // returns null.
    if (!asset->controller_) return asset;
    asset->SetName(asset->controller_->name);
    const AnimatorController& ctrl = *asset->controller_;
    asset->prototypes_.resize(ctrl.layers.size());
    for (size_t l = 0; l < ctrl.layers.size(); ++l) {
        asset->prototypes_[l].resize(ctrl.layers[l].states.size());
        for (size_t s = 0; s < ctrl.layers[l].states.size(); ++s) {
            for (const std::string& type : ctrl.layers[l].states[s].behaviours) {
                std::string problem;
                const ClassInfo* cls = BehaviourClass(type, problem);
                if (!cls)
                    Debug::LogError("Animator controller '{}': state '{}': {}", ctrl.name,
                                    ctrl.layers[l].states[s].name, problem);
                // An unknown type is logged but still takes a slot: with types A, unknown, B the
                // list is A, null, B, so B stays at index 2.
                asset->prototypes_[l][s].push_back(cls ? MakeBehaviour(*cls) : nullptr);
            }
        }
    }
    return asset;
}

std::unique_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Load(std::string_view text,
                                                                           const std::string& file,
                                                                           std::string& error) {
    // Clips by path: through the content database, which loads each clip file once.
    auto resolveClip = [](std::string_view path, std::string& why) -> std::shared_ptr<const AnimationClip> {
        Object* found = ContentDatabase::FindAsset(path, why);
        if (!found) {
            // Fills in a general reason only when the database gave none, so a more exact one is
            // kept.
            if (why.empty()) why = "the asset '" + std::string(path) + "' cannot be loaded";
            return nullptr;
        }
        auto* clip = dynamic_cast<AnimationClipAsset*>(found);
        if (!clip) {
            why = "'" + std::string(path) + "' is a " + found->GetClass().name() + ", not an animation clip";
            return nullptr;
        }
        return clip->clip();
    };
    AnimationLoadResult<AnimatorController> parsed = ParseAnimatorController(text, file, resolveClip);
    if (!parsed.ok()) {
        error = detail::JoinAnimationErrors("animator controller", parsed.errors);
        return nullptr;
    }

    ContentValue dom;
    std::string parseError;
    // The controller keeps only the behaviours' type names, so the text is parsed again to reach
    // their field values.
    if (!ParseContent(text, dom, parseError)) {
        error = "is not a valid animator controller: " + file + ": " + parseError;
        return nullptr;
    }
    ContentErrors errors;
    LoadContext ctx(file, errors);
    std::unique_ptr<RuntimeAnimatorController> asset(new RuntimeAnimatorController());
    // Must come before the behaviours are read, since ReadBehaviourFields takes its layer and
    // state counts from the controller.
    asset->controller_ = std::move(parsed.value);
    asset->SetName(asset->controller_->name);
    ReadBehaviourFields(*asset->controller_, dom, ctx, asset->prototypes_);
    // Runs before the errors are checked, so a problem that only shows up in the deferred work
    // also fails the load.
    ctx.RunDeferred();
    if (!errors.empty()) {
        error = "is not a valid animator controller: ";
        for (size_t i = 0; i < errors.size(); ++i)
            error += (i ? "; " : "") + errors[i].ToString();
        return nullptr;
    }
    return asset;
}

const StateMachineBehaviour* RuntimeAnimatorController::BehaviourPrototype(int layer, int state,
                                                                           int index) const {
    // Each index is tested for its sign before the cast to size_t. An index out of range gives
    // null just as an unknown behaviour type does, so callers cannot tell the two apart by the
    // result.
    if (layer < 0 || static_cast<size_t>(layer) >= prototypes_.size()) return nullptr;
    const auto& states = prototypes_[static_cast<size_t>(layer)];
    if (state < 0 || static_cast<size_t>(state) >= states.size()) return nullptr;
    const Prototypes& list = states[static_cast<size_t>(state)];
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace engine
