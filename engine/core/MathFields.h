#pragma once
// Content forms of the maths types: vectors as [x, y(, z(, w))], rotations as Euler angles [x, y, z] in
// degrees (or [x, y, z, w] for a raw quaternion), colours as [r, g, b(, a)] or "#RRGGBB(AA)", rectangles
// as [x, y, width, height], layer masks as a list of layer names or a number.

#include "engine/core/FieldTraits.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace detail {
// Reads `count` numbers (or `minCount`..`count`) from a list into `out`; false after reporting an error.
bool LoadNumbers(const ContentValue& v, LoadContext& ctx, float* out, int minCount, int count, const char* what);
}  // namespace detail

#define ENGINE_NUMBERS_FIELD(Type, N, What, ...)                                                 \
    template <>                                                                                  \
    struct FieldTraits<Type> {                                                                   \
        static std::string Name() { return What; }                                               \
        static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {                   \
            float f[N];                                                                          \
            if (!detail::LoadNumbers(v, ctx, f, N, N, "a list of " #N " numbers")) return;       \
            *static_cast<Type*>(dst) = __VA_ARGS__;                                              \
        }                                                                                        \
        static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<Type>(d, s, c); } \
    };

ENGINE_NUMBERS_FIELD(Vector2, 2, "Vector2", Vector2{f[0], f[1]})
ENGINE_NUMBERS_FIELD(Vector3, 3, "Vector3", Vector3{f[0], f[1], f[2]})
ENGINE_NUMBERS_FIELD(Vector4, 4, "Vector4", Vector4{f[0], f[1], f[2], f[3]})
ENGINE_NUMBERS_FIELD(Vector2Int, 2, "Vector2Int", Vector2Int{int(f[0]), int(f[1])})
ENGINE_NUMBERS_FIELD(Vector3Int, 3, "Vector3Int", Vector3Int{int(f[0]), int(f[1]), int(f[2])})
ENGINE_NUMBERS_FIELD(Rect, 4, "Rect", Rect{f[0], f[1], f[2], f[3]})
#undef ENGINE_NUMBERS_FIELD

template <>
struct FieldTraits<Quaternion> {
    static std::string Name() { return "rotation"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx) {
        float f[4] = {0, 0, 0, 1};
        if (!detail::LoadNumbers(v, ctx, f, 3, 4, "Euler angles [x, y, z] or a quaternion [x, y, z, w]")) return;
        auto& q = *static_cast<Quaternion*>(dst);
        q = v.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion{f[0], f[1], f[2], f[3]}.normalized();
    }
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<Quaternion>(d, s, c); }
};

template <>
struct FieldTraits<Color> {
    static std::string Name() { return "colour"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<Color>(d, s, c); }
};

template <>
struct FieldTraits<LayerMask> {
    static std::string Name() { return "layer mask"; }
    static void Load(void* dst, const ContentValue& v, LoadContext& ctx);
    static void Copy(void* d, const void* s, CloneContext& c) { detail::CopyAssign<LayerMask>(d, s, c); }
};

}  // namespace engine
