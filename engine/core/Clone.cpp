/*
 * Clones an object hierarchy in two passes. The first builds every object and component and
 * records each source with its copy in a CloneContext; the second copies the registered fields, by
 * which time a reference to any copied object can be mapped, even one later in the tree.
 */
#include "engine/core/Clone.h"

#include "engine/content/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace engine::detail {

using LA = LifecycleAccess;

namespace {

GameObject* CopyTree(GameObject* src, Transform* parent, int sceneHandle, bool isTemplate, CloneContext& ctx,
                     std::vector<std::pair<Component*, Component*>>& pairs) {
    GameObject* go = CreateObject(src->name(), parent, sceneHandle, isTemplate);
    // The transform's class has to be settled before `t` is read below, since `t` is what gets
    // filled, mapped and used as the children's parent.
    if (&src->transform()->GetClass() != &Transform::StaticClass())
        ReplaceTransform(go, src->transform()->GetClass());
    LA::activeSelf(go) = src->activeSelf();
    LA::layer(go) = src->layer();
    LA::tag(go) = src->tag();
    Transform* st = src->transform();
    Transform* t = go->transform();
    t->SetLocalPosition(st->localPosition());
    t->SetLocalRotation(st->localRotation());
    t->SetLocalScale(st->localScale());
    ctx.Add(src, go);
    ctx.Add(st, t);
    // A plain Transform is complete after the three setters; a subclass may have registered
    // fields, so it joins the second pass.
    if (t != st && &t->GetClass() != &Transform::StaticClass()) pairs.emplace_back(st, t);
    for (const auto& c : src->components()) {
        // The transform sits in the component list too and was handled above.
        if (c.get() == st || !c->IsAlive()) continue;
        Component* copy = AddComponentRaw(go, c->GetClass());
        LA::enabled(copy) = LA::enabled(c.get());
        ctx.Add(c.get(), copy);
        pairs.emplace_back(c.get(), copy);
    }
    for (Transform* child : st->children()) CopyTree(child->gameObject(), t, sceneHandle, isTemplate, ctx, pairs);
    return go;
}

}  // namespace

GameObject* CloneObject(GameObject* src, Transform* parent, int sceneHandle, bool isTemplate, bool cloneSuffix) {
    CloneContext ctx;
    std::vector<std::pair<Component*, Component*>> pairs;
    GameObject* root = CopyTree(src, parent, sceneHandle, isTemplate, ctx, pairs);
    if (cloneSuffix) root->SetName(src->name() + "(Clone)");
    ctx.Seal();
    // Both sides have the same class, so one FieldInfo finds the field in each.
    for (auto& [from, to] : pairs)
        for (const FieldInfo* f : from->GetClass().AllFields())
            f->type->copy(f->address(static_cast<Object*>(to)), f->address(static_cast<Object*>(from)), ctx);
    return root;
}

}  // namespace engine::detail
