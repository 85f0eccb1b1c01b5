#pragma once
// How each kind of field value is read from content and copied into a clone.
//
// FieldTraits<V> provides Name(), Load() and Copy() for a value type V; TypeOf<V>() wraps them as the
// TypeOps the class database stores. Supported here: bool, integers, float, double, std::string, enums
// registered with ENGINE_DEFINE_ENUM, records (ENGINE_RECORD), std::vector of any supported type, and
// Ref<T> to objects in the same file, assets and templates. Maths types are in MathFields.h; event lists
// in EventList.h; engine modules add their own specialisations beside their types.

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <typeinfo>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"

namespace engine {

template <class V, class Enable = void>
struct FieldTraits;

template <class V>
const TypeOps& TypeOf() {
    static const TypeOps ops{&FieldTraits<V>::Name, &FieldTraits<V>::Load, &FieldTraits<V>::Copy};
    return ops;
}

namespace detail {
void TypeMismatch(LoadContext& ctx, const char* expected, const ContentValue& v);
std::string DemangledName(const std::type_info& t);

template <class T>
std::string ClassNameOf() {
    if constexpr (requires { T::StaticClass(); })
        return T::StaticClass().name();
    else
        return DemangledName(typeid(T));
}

// Reads a reference: null, {"ref": id}, {"asset": path} or {"template": path}. `bind` tries to store a
// candidate object and says whether it fitted; the loader offers the named object, then the objects
// related to it (a game object's components, a component's game object).
void LoadRef(const ContentValue& v, LoadContext& ctx, std::function<bool(Object*)> bind, std::string typeName);

// Plain values copy by assignment.
template <class V>
void CopyAssign(void* dst, const void* src, CloneContext&) {
    *static_cast<V*>(dst) = *static_cast<const V*>(src);
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static std::string Name() { return "boolean"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        if (!v.isBool()) return detail::TypeMismatch(ctx, "a boolean", v);
        *static_cast<bool*>(dst) = v.asBool();
    }
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<bool>(d, s, c); }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::string Name() { return "integer"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        if (!v.isInteger()) return detail::TypeMismatch(ctx, "a whole number", v);
        double d = v.asNumber();
        if (d < double(std::numeric_limits<I>::min()) || d > double(std::numeric_limits<I>::max()))
            return ctx.Error("the number is out of range");
        *static_cast<I*>(dst) = static_cast<I>(d);
    }
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<I>(d, s, c); }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string Name() { return "number"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        if (!v.isNumber()) return detail::TypeMismatch(ctx, "a number", v);
        *static_cast<F*>(dst) = static_cast<F>(v.asNumber());
    }
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<F>(d, s, c); }
};

template <>
struct FieldTraits<std::string> {
    static std::string Name() { return "string"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        if (!v.isString()) return detail::TypeMismatch(ctx, "a string", v);
        *static_cast<std::string*>(dst) = v.asString();
    }
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<std::string>(d, s, c); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const EnumInfo& Info() { return EngineEnumInfo(E{}); }
    static std::string Name() { return Info().name; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        const EnumInfo& info = Info();
        auto one = [&](const ContentValue& item, int64_t& out) {
            if (!item.isString()) {
                detail::TypeMismatch(ctx, ("a " + info.name + " name").c_str(), item);
                return false;
            }
            auto value = info.ValueOf(item.asString());
            if (!value) {
                ctx.Error("'" + item.asString() + "' is not a " + info.name + " (one of: " + info.Names() + ")");
                return false;
            }
            out = *value;
            return true;
        };
        int64_t result = 0;
        if (info.flags && v.isArray()) {
            for (size_t i = 0; i < v.items().size(); ++i) {
                PathScope p(ctx, i);
                int64_t bit = 0;
                if (!one(v.items()[i], bit)) return;
                result |= bit;
            }
        } else if (!one(v, result)) {
            return;
        }
        *static_cast<E*>(dst) = static_cast<E>(result);
    }
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<E>(d, s, c); }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static std::string Name() { return "reference to " + detail::ClassNameOf<T>(); }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        auto* ref = static_cast<Ref<T>*>(dst);
        detail::LoadRef(
            v, ctx,
            [ref](Object* o) {
                T* t = dynamic_cast<T*>(o);
                if (!t) return false;
                *ref = t;
                return true;
            },
            detail::ClassNameOf<T>());
    }
    static void Copy(void* dst, const void* src, CloneContext& ctx) {
        const Ref<T>& s = *static_cast<const Ref<T>*>(src);
        Ref<T>& d = *static_cast<Ref<T>*>(dst);
        T* p = s.get();
        if (!p) {
            d = nullptr;
            return;
        }
        Object* mapped = ctx.Map(detail::AsObject(p));
        d = mapped ? dynamic_cast<T*>(mapped) : p;
    }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static std::string Name() { return "list of " + FieldTraits<V>::Name(); }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        if (!v.isArray()) return detail::TypeMismatch(ctx, "a list", v);
        auto& out = *static_cast<std::vector<V>*>(dst);
        out.clear();
        out.resize(v.items().size());
        for (size_t i = 0; i < v.items().size(); ++i) {
            PathScope p(ctx, i);
            FieldTraits<V>::Load(&out[i], v.items()[i], ctx);
        }
    }
    static void Copy(void* dst, const void* src, CloneContext& ctx) {
        const auto& s = *static_cast<const std::vector<V>*>(src);
        auto& d = *static_cast<std::vector<V>*>(dst);
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldTraits<V>::Copy(&d[i], &s[i], ctx);
    }
};

namespace detail {
// Records: plain structs registered with ENGINE_RECORD / ENGINE_REGISTER_RECORD.
void LoadRecord(void* dst, const ClassInfo& info, const ContentValue& v, LoadContext& ctx);
void CopyRecord(void* dst, const void* src, const ClassInfo& info, CloneContext& ctx);
template <class R>
concept Record = requires {
    { R::StaticClass() } -> std::same_as<const ClassInfo&>;
    typename R::EngineRecordTag;
};
}  // namespace detail

template <class R>
struct FieldTraits<R, std::enable_if_t<detail::Record<R>>> {
    static std::string Name() { return R::StaticClass().name(); }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        detail::LoadRecord(dst, R::StaticClass(), v, ctx);
    }
    static void Copy(void* dst, const void* src, CloneContext& ctx) {
        detail::CopyRecord(dst, src, R::StaticClass(), ctx);
    }
};

}  // namespace engine
