// Reading field values from content: references, records, numbers, colours and layer masks.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathFields.h"

namespace engine::detail {

void TypeMismatch(LoadContext& ctx, const char* expected, const ContentValue& v) {
    ctx.Error(std::string("expected ") + expected + ", found " + v.kindName());
}

// __cxa_demangle returns a malloc'd buffer that the caller owns, hence the free deleter. If
// demangling fails, the raw type name is used.
std::string DemangledName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(d.get()) : std::string(t.name());
}

namespace {
// The named object first, then the objects related to it: a game object's components in order, or a
// component's game object and then that object's components.
bool BindCandidates(Object* found, const std::function<bool(Object*)>& bind) {
    // The order decides which object wins: bind returns true when it accepts a candidate, and the
    // search stops there.
    if (bind(found)) return true;
    GameObject* go = dynamic_cast<GameObject*>(found);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(found)) {
            go = c->gameObject();
            if (bind(go)) return true;
        }
    // The named component was already tried first, so it is skipped here.
    if (go)
        for (auto& c : go->components())
            if (c.get() != found && bind(c.get())) return true;
    return false;
}
}  // namespace

// Checks the form of the reference now but looks up its target later, through Defer, because the
// object may come further down the file. A null reference returns without calling bind, so the
// field keeps what it held.
void LoadRef(const ContentValue& v, LoadContext& ctx, std::function<bool(Object*)> bind, std::string typeName) {
    if (v.isNull()) return;
    // Exactly one member is allowed, since its key is the kind and its value the target.
    if (!v.isObject() || v.size() != 1)
        return ctx.Error("expected a reference: null, {\"ref\": id}, {\"asset\": path} or {\"template\": path}, found " +
                         std::string(v.kindName()));
    const auto& [kind, target] = v.members()[0];
    if (!target.isString()) return ctx.Error("the " + kind + " of a reference must be a string");
    std::string name = target.asString();
    if (kind == "ref") {
        // The name is copied, but ctx is captured by reference, so the context must live until
        // RunDeferred has run. Errors raised inside carry the path of the reference, which
        // RunDeferred restores.
        ctx.Defer([&ctx, name, bind = std::move(bind), typeName] {
            Object* found = ctx.FindId(name);
            if (!found) return ctx.Error("no object or component with id '" + name + "' in this file");
            if (!BindCandidates(found, bind))
                ctx.Error("'" + name + "' is a " + found->GetClass().name() + ", which is not (and has no) " + typeName);
        });
    } else if (kind == "asset" || kind == "template") {
        ctx.Defer([&ctx, kind, name, bind = std::move(bind), typeName] {
            std::string error;
            Object* found = kind == "asset" ? ctx.FindAsset(name, error) : ctx.FindTemplate(name, error);
            if (!found) return ctx.Error(error);
            if (!BindCandidates(found, bind))
                ctx.Error("the " + kind + " '" + name + "' is a " + found->GetClass().name() + ", which is not (and has no) " +
                          typeName);
        });
    } else {
        ctx.Error("unknown reference kind '" + kind + "' (use ref, asset or template)");
    }
}

// Fields the record does not mention keep their values, and one bad key or value does not stop the
// rest from loading.
void LoadRecord(void* dst, const ClassInfo& info, const ContentValue& v, LoadContext& ctx) {
    if (!v.isObject()) return TypeMismatch(ctx, ("a " + info.name() + " record").c_str(), v);
    for (const auto& [key, value] : v.members()) {
        PathScope p(ctx, key);
        const FieldInfo* f = info.FindField(key);
        if (!f) {
            ctx.Error(info.name() + " has no field '" + key + "'");
            continue;
        }
        f->type->load(f->address(dst), value, ctx);
    }
}

// Copies field by field through each type's own copy function, passing ctx along. The const_cast
// is there because address takes a non-const pointer.
void CopyRecord(void* dst, const void* src, const ClassInfo& info, CloneContext& ctx) {
    for (const FieldInfo* f : info.AllFields())
        f->type->copy(f->address(dst), f->address(const_cast<void*>(src)), ctx);
}

// Accepts between minCount and count numbers. Slots past the end of the list are not written, so
// callers put defaults there first. A wrong element stops the loop with the earlier ones already
// stored, so on false the contents of out must not be used.
bool LoadNumbers(const ContentValue& v, LoadContext& ctx, float* out, int minCount, int count, const char* what) {
    if (!v.isArray() || int(v.size()) < minCount || int(v.size()) > count) {
        ctx.Error(std::string("expected ") + what + ", found " +
                  (v.isArray() ? "a list of " + std::to_string(v.size()) : std::string(v.kindName())));
        return false;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v.items()[i].isNumber()) {
            PathScope p(ctx, i);
            TypeMismatch(ctx, "a number", v.items()[i]);
            return false;
        }
        out[i] = float(v.items()[i].asNumber());
    }
    return true;
}

}  // namespace engine::detail

namespace engine {

void FieldTraits<Color>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    auto& c = *static_cast<Color*>(dst);
    if (v.isString()) {
        auto parsed = Color::FromHex(v.asString());
        if (!parsed) return ctx.Error("'" + v.asString() + "' is not a colour (use #RRGGBB or #RRGGBBAA)");
        c = *parsed;
        return;
    }
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red. Loading into a local array leaves the
    // colour untouched when the list is rejected.
    float f[4] = {0, 0, 0, 1};
    if (!detail::LoadNumbers(v, ctx, f, 3, 4, "a colour [r, g, b(, a)] or \"#RRGGBB(AA)\"")) return;
    c = Color{f[0], f[1], f[2], f[3]};
}

void FieldTraits<LayerMask>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    auto& m = *static_cast<LayerMask*>(dst);
    if (v.isInteger()) {
        // Going through int64_t lets a negative number wrap to its bit pattern: -1 becomes
        // 0xFFFFFFFF, which selects all 32 layers.
        m.value = uint32_t(int64_t(v.asNumber()));
        return;
    }
    if (!v.isArray()) return detail::TypeMismatch(ctx, "a list of layer names", v);
    LayerMask result;
    for (size_t i = 0; i < v.size(); ++i) {
        PathScope p(ctx, i);
        const ContentValue& item = v.items()[i];
        if (!item.isString()) return detail::TypeMismatch(ctx, "a layer name", item);
        int layer = LayerMask::NameToLayer(item.asString());
        if (layer < 0) return ctx.Error("there is no layer named '" + item.asString() + "'");
        // Each name sets one bit: layers 3 and 5 give 8 | 32 = 40. The mask is assigned after the
        // loop, so one bad name leaves the field as it was.
        result.value |= 1u << layer;
    }
    m = result;
}

}  // namespace engine
