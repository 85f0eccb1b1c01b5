/*
 * Each formatter inherits the option parsing of fmt's own formatter for its component type, so the
 * options are parsed once and reused for each number. Its format method passes a name, which may
 * be empty, and the components to WriteList, which writes the punctuation itself and leaves the
 * numbers to the inherited formatter. The output position in the context is shared between these
 * writers, so each must store its own position there before the next one starts.
 */
#pragma once
// fmt support for the maths types: fmt::format("{}", v) gives "(1, 2, 3)"; float format options apply to
// every component, so "{:.2f}" gives "(1.00, 2.00, 3.00)". Colours print as "RGBA(r, g, b, a)",
// rects as "Rect(x, y, width, height)".

#include <fmt/format.h>

#include <initializer_list>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine::detail {

// Formats a list of components with one shared element formatter: prefix(a, b, ...).
template <class T>
struct ComponentFormatter : fmt::formatter<T> {
    // Options act on the single numbers and not on the whole text: a width of 5 pads each
    // component to five characters, while the brackets and commas stay as they are.
    template <class Context>
    auto WriteList(Context& ctx, const char* prefix, std::initializer_list<T> values) const {
        auto out = ctx.out();
        for (const char* p = prefix; *p; ++p)
            *out++ = *p;
        *out++ = '(';
        bool first = true;
        for (T v : values) {
            if (!first) {
                *out++ = ',';
                *out++ = ' ';
            }
            first = false;
            // The inherited formatter starts at the context's position, not at the local iterator,
            // so the punctuation written so far has to be recorded first.
            ctx.advance_to(out);
            out = fmt::formatter<T>::format(v, ctx);
        }
        *out++ = ')';
        // The position after ')' is only returned, not stored in the context; a caller that writes
        // more must store it.
        return out;
    }
};

}  // namespace engine::detail

template <>
struct fmt::formatter<engine::Vector2> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(engine::Vector2 v, Context& ctx) const {
        return WriteList(ctx, "", {v.x, v.y});
    }
};

template <>
struct fmt::formatter<engine::Vector3> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(engine::Vector3 v, Context& ctx) const {
        return WriteList(ctx, "", {v.x, v.y, v.z});
    }
};

template <>
struct fmt::formatter<engine::Vector4> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(engine::Vector4 v, Context& ctx) const {
        return WriteList(ctx, "", {v.x, v.y, v.z, v.w});
    }
};

template <>
struct fmt::formatter<engine::Quaternion> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(engine::Quaternion q, Context& ctx) const {
        // Raw components with w last, not Euler angles; without a prefix the text looks the same
        // as a Vector4.
        return WriteList(ctx, "", {q.x, q.y, q.z, q.w});
    }
};

template <>
struct fmt::formatter<engine::Color> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(engine::Color c, Context& ctx) const {
        return WriteList(ctx, "RGBA", {c.r, c.g, c.b, c.a});
    }
};

template <>
struct fmt::formatter<engine::Rect> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(engine::Rect r, Context& ctx) const {
        return WriteList(ctx, "Rect", {r.x, r.y, r.width, r.height});
    }
};

// "Center(x, y, z) Extents(x, y, z)".
template <>
struct fmt::formatter<engine::Bounds> : engine::detail::ComponentFormatter<float> {
    template <class Context>
    auto format(const engine::Bounds& b, Context& ctx) const {
        // Both the list's end and the space after it are stored in the context, because the second
        // WriteList starts from there.
        ctx.advance_to(WriteList(ctx, "Center", {b.center.x, b.center.y, b.center.z}));
        auto out = ctx.out();
        *out++ = ' ';
        ctx.advance_to(out);
        return WriteList(ctx, "Extents", {b.extents.x, b.extents.y, b.extents.z});
    }
};

// Integer components take integer options: "{:03}" gives "(001, 002)", but "{:.2f}" is an error
// here.
template <>
struct fmt::formatter<engine::Vector2Int> : engine::detail::ComponentFormatter<int> {
    template <class Context>
    auto format(engine::Vector2Int v, Context& ctx) const {
        return WriteList(ctx, "", {v.x, v.y});
    }
};

template <>
struct fmt::formatter<engine::Vector3Int> : engine::detail::ComponentFormatter<int> {
    template <class Context>
    auto format(engine::Vector3Int v, Context& ctx) const {
        return WriteList(ctx, "", {v.x, v.y, v.z});
    }
};
