/*
 * Builds game objects from content entries. BuildObject clones a template or creates a plain
 * object with its components, then registers its id, applies the common settings and recurses into
 * the children. Components must come before the settings and children, because a component may
 * replace the transform those steps use. Most problems are reported to the context and building
 * goes on, so a single load can list several errors.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/Clone.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MathFields.h"
#include "engine/core/Transform.h"

namespace engine::detail {

using LA = LifecycleAccess;

// Walks the entry's members rather than the class's fields, so a misspelt key is reported and a
// field left out keeps its value.
void LoadFields(Object& target, const ContentValue& entry, LoadContext& ctx,
                std::initializer_list<std::string_view> reserved) {
    const ClassInfo& cls = target.GetClass();
    for (const auto& [key, value] : entry.members()) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        PathScope p(ctx, key);
        const FieldInfo* f = cls.FindField(key);
        if (!f) {
            ctx.Error(cls.name() + " has no field '" + key + "'");
            continue;
        }
        f->type->load(f->address(&target), value, ctx);
    }
}

namespace {

// True only when the key is present and loaded without an error, so callers can apply the value
// without a second check. A missing key is not an error.
template <class V>
bool Read(const ContentValue& entry, const char* key, V& out, LoadContext& ctx) {
    const ContentValue* v = entry.Find(key);
    if (!v) return false;
    PathScope p(ctx, key);
    // Load returns no result, so success is judged by whether the error count has grown.
    size_t before = ctx.errorCount();
    FieldTraits<V>::Load(&out, *v, ctx);
    return ctx.errorCount() == before;
}

void ApplyCommon(GameObject* go, const ContentValue& entry, LoadContext& ctx) {
    std::string name;
    if (Read(entry, "name", name, ctx)) go->SetName(name);
    bool active = true;
    if (Read(entry, "active", active, ctx)) LA::activeSelf(go) = active;
    std::string tag;
    if (Read(entry, "tag", tag, ctx)) {
        if (!Tags::IsDefined(tag)) {
            PathScope p(ctx, "tag");
            ctx.Error("the tag '" + tag + "' is not defined in project.json");
        } else {
            LA::tag(go) = tag;
        }
    }
    if (const ContentValue* layer = entry.Find("layer")) {
        PathScope p(ctx, "layer");
        // Starts out of range, so a layer of another kind, such as true or 2.5, falls through to
        // the same error as a bad number.
        int l = -1;
        if (layer->isString()) l = LayerMask::NameToLayer(layer->asString());
        if (layer->isInteger()) l = int(layer->asNumber());
        if (l < 0 || l > 31)
            ctx.Error("expected a layer name from project.json or a number 0..31");
        else
            LA::layer(go) = l;
    }
    // Fetched here because BuildComponents may have swapped the transform; a pointer taken before
    // that could be stale.
    Transform* t = go->transform();
    Vector3 v;
    Quaternion q;
    if (Read(entry, "position", v, ctx)) t->SetLocalPosition(v);
    if (Read(entry, "rotation", q, ctx)) t->SetLocalRotation(q);
    if (Read(entry, "scale", v, ctx)) t->SetLocalScale(v);
}

void BuildComponents(GameObject* go, const ContentValue& list, LoadContext& ctx) {
    PathScope p(ctx, "components");
    if (!list.isArray()) return ctx.Error(std::string("expected a list of components, found ") + list.kindName());
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope pi(ctx, i);
        const ContentValue& c = list.items()[i];
        const ContentValue* type = c.Find("type");
        // Find gives null on a non-object, so calling it before the isObject check is harmless.
        if (!c.isObject() || !type || !type->isString()) {
            ctx.Error("a component needs a \"type\"");
            continue;
        }
        const ClassInfo* cls = ClassDB::Find(type->asString());
        if (!cls) {
            ctx.Error("unknown component type '" + type->asString() + "'");
            continue;
        }
        // Plain Transform is refused, while its subclasses pass and are handled below.
        if (!cls->isComponent || cls->isAbstract() || cls == &Transform::StaticClass()) {
            ctx.Error("'" + type->asString() + "' cannot be added as a component here");
            continue;
        }
        Component* comp = nullptr;
        if (cls->IsA(Transform::StaticClass())) {
            // A transform subclass (a UI RectTransform) takes the place of the object's Transform.
            if (i != 0) {
                ctx.Error("'" + type->asString() + "' replaces the object's transform, so it must come first");
                continue;
            }
            comp = ReplaceTransform(go, *cls);
        } else {
            comp = AddComponentRaw(go, *cls);
        }
        // The id is registered before the fields are loaded. References to it resolve in the
        // deferred pass, so components may name each other in either order.
        if (const ContentValue* id = c.Find("id")) {
            if (!id->isString())
                ctx.Error("an id must be a string");
            else
                ctx.AddId(id->asString(), comp);
        }
        if (const ContentValue* enabled = c.Find("enabled")) {
            if (!enabled->isBool())
                ctx.Error("\"enabled\" must be true or false");
            else
                LA::enabled(comp) = enabled->asBool();
        }
        // These keys were dealt with above; without the list they would be looked up as fields of
        // the class.
        LoadFields(*comp, c, ctx, {"type", "id", "enabled"});
    }
}

constexpr std::string_view kObjectKeys[] = {"id",    "name",     "tag",   "layer",      "active",  "position",
                                            "rotation", "scale", "components", "children", "template"};

}  // namespace

GameObject* BuildObject(const ContentValue& entry, LoadContext& ctx, Transform* parent, int sceneHandle,
                        bool isTemplate) {
    if (!entry.isObject()) {
        ctx.Error(std::string("expected an object entry, found ") + entry.kindName());
        return nullptr;
    }
    // An unknown key is reported but does not stop the object from being built.
    for (const auto& [key, _] : entry.members())
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
            PathScope p(ctx, key);
            ctx.Error("unknown key in an object entry");
        }

    GameObject* go = nullptr;
    if (const ContentValue* tpl = entry.Find("template")) {
        // An instance of a template, with its own name and placement.
        PathScope p(ctx, "template");
        if (!tpl->isString()) {
            ctx.Error("a template is named by its path");
            // With no usable template there is nothing to clone, so the entry yields null and its
            // other keys are not applied.
            return nullptr;
        }
        std::string error;
        GameObject* prototype = ctx.FindTemplate(tpl->asString(), error);
        if (!prototype) {
            ctx.Error(error);
            return nullptr;
        }
        go = CloneObject(prototype, parent, sceneHandle, isTemplate, false);
        // Reported, then ignored: the clone keeps what it got from the template, and neither list
        // is read.
        if (entry.Find("components") || entry.Find("children"))
            ctx.Error("a template instance takes no components or children of its own");
    } else {
        go = CreateObject("GameObject", parent, sceneHandle, isTemplate);
        if (const ContentValue* comps = entry.Find("components")) BuildComponents(go, *comps, ctx);
    }
    // For a template instance the id names the root of the clone, not the prototype.
    if (const ContentValue* id = entry.Find("id")) {
        PathScope p(ctx, "id");
        if (!id->isString())
            ctx.Error("an id must be a string");
        else
            ctx.AddId(id->asString(), go);
    }
    // Runs after cloning, so a name, tag or position in the entry overrides the template's, while
    // keys left out keep the cloned values.
    ApplyCommon(go, entry, ctx);
    if (!entry.Find("template"))
        if (const ContentValue* children = entry.Find("children")) {
            PathScope p(ctx, "children");
            if (!children->isArray()) {
                ctx.Error(std::string("expected a list of objects, found ") + children->kindName());
            } else {
                for (size_t i = 0; i < children->size(); ++i) {
                    PathScope pi(ctx, i);
                    // The result is not needed, as the child is attached through the parent passed
                    // in. A child that fails returns null and its siblings are still built.
                    BuildObject(children->items()[i], ctx, go->transform(), sceneHandle, isTemplate);
                }
            }
        }
    return go;
}

}  // namespace engine::detail
