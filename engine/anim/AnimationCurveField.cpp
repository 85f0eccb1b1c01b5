/*
 * Turns a content value holding a list of curve keys into an AnimationCurve and writes the
 * destination only when the whole list could be read. Load passes each element to the list or the
 * object reader, which fills a ParsedKey and notes which slopes were left out. A second pass
 * computes those slopes from the neighbouring keys, so it has to wait until the list is complete.
 * A bad key does not end the loop, so one load reports problems in later keys too.
 */
#include "engine/anim/AnimationCurveField.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

// A finite number, or "step" as an infinite tangent; nullopt after reporting the problem.
std::optional<float> ReadTangent(const ContentValue& v, LoadContext& ctx) {
    if (v.isString() && v.asString() == "step") return std::numeric_limits<float>::infinity();
    if (v.isNumber() && std::isfinite(v.asNumber())) return static_cast<float>(v.asNumber());
    ctx.Error(std::string("expected a tangent (a number or \"step\"), found ") + v.kindName());
    return std::nullopt;
}

std::optional<float> ReadFinite(const ContentValue& v, LoadContext& ctx, const char* what) {
    if (v.isNumber() && std::isfinite(v.asNumber())) return static_cast<float>(v.asNumber());
    ctx.Error(std::string("expected ") + what + " (a number), found " + v.kindName());
    return std::nullopt;
}

// The two flags start as true and are cleared when a slope is given explicitly. Load needs them
// because an explicit slope of 0 looks the same as an unset one in the key itself.
struct ParsedKey {
    Keyframe key;
    bool autoIn = true;
    bool autoOut = true;
};

bool ReadListKey(const ContentValue& k, LoadContext& ctx, ParsedKey& out) {
    // The size is tested first because the code below indexes items 0 to 3 without further checks.
    if (k.size() != 2 && k.size() != 4) {
        ctx.Error("a key is [time, value] or [time, value, inTangent, outTangent]");
        return false;
    }
    bool ok = true;
    {
        PathScope p(ctx, size_t{0});
        auto t = ReadFinite(k.items()[0], ctx, "a time");
        ok = ok && t;
        if (t) out.key.time = *t;
    }
    {
        PathScope p(ctx, size_t{1});
        auto v = ReadFinite(k.items()[1], ctx, "a value");
        ok = ok && v;
        if (v) out.key.value = *v;
    }
    if (k.size() == 4) {
        for (size_t i = 2; i < 4; ++i) {
            // Reading comes before the merge into ok, so a bad inTangent does not keep outTangent
            // from being checked.
            PathScope p(ctx, i);
            auto t = ReadTangent(k.items()[i], ctx);
            ok = ok && t;
            if (t) (i == 2 ? out.key.inTangent : out.key.outTangent) = *t;
        }
        out.autoIn = out.autoOut = false;
    }
    return ok;
}

bool ReadObjectKey(const ContentValue& k, LoadContext& ctx, ParsedKey& out) {
    bool ok = true;
    bool hasTime = false, hasValue = false;
    for (const auto& [name, value] : k.members()) {
        PathScope p(ctx, name);
        if (name == "time" || name == "value") {
            auto f = ReadFinite(value, ctx, name == "time" ? "a time" : "a value");
            ok = ok && f;
            if (!f) continue;
            (name == "time" ? out.key.time : out.key.value) = *f;
            (name == "time" ? hasTime : hasValue) = true;
        } else if (name == "inTangent" || name == "outTangent") {
            auto t = ReadTangent(value, ctx);
            ok = ok && t;
            if (!t) continue;
            if (name == "inTangent") {
                out.key.inTangent = *t;
                out.autoIn = false;
            } else {
                out.key.outTangent = *t;
                out.autoOut = false;
            }
        } else {
            ctx.Error("unknown member of a key (use time, value, inTangent, outTangent)");
            ok = false;
        }
    }
    // The message is held back when a member has already failed: a "time" of the wrong kind leaves
    // hasTime false and has been reported. The key is refused either way.
    if (!hasTime || !hasValue) {
        if (ok) ctx.Error("a key needs a \"time\" and a \"value\"");
        return false;
    }
    return ok;
}

}  // namespace

void FieldTraits<AnimationCurve>::Load(void* dst, const ContentValue& v, LoadContext& ctx) {
    if (!v.isArray()) return detail::TypeMismatch(ctx, "a list of curve keys", v);
    std::vector<ParsedKey> keys;
    bool ok = true;
    for (size_t i = 0; i < v.items().size(); ++i) {
        PathScope p(ctx, i);
        const ContentValue& k = v.items()[i];
        ParsedKey parsed;
        bool read = false;
        if (k.isArray()) {
            read = ReadListKey(k, ctx, parsed);
        } else if (k.isObject()) {
            read = ReadObjectKey(k, ctx, parsed);
        } else {
            ctx.Error(std::string("expected a key ([time, value, ...] or an object), found ") + k.kindName());
        }
        if (!read) {
            ok = false;
            continue;
        }
        // The comparison is with the last accepted key. Strict increase also keeps the slope
        // divisions below from dividing by zero.
        if (!keys.empty() && parsed.key.time <= keys.back().key.time) {
            ctx.Error("key times must increase");
            ok = false;
            continue;
        }
        keys.push_back(parsed);
    }
    if (!ok) return;  // the field keeps its default
    std::vector<Keyframe> out(keys.size());
    // For [0, 0], [0.1, 1, 0, 0], {"time": 0.4, "value": 0} the first key gets outTangent 1 / 0.1
    // = 10 and the last gets inTangent -1 / 0.3, about -3.33. The middle key keeps its explicit
    // zeros, and the outer slopes of the end keys stay 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        out[i] = keys[i].key;
        if (keys[i].autoIn && i > 0)
            out[i].inTangent =
                (keys[i].key.value - keys[i - 1].key.value) / (keys[i].key.time - keys[i - 1].key.time);
        if (keys[i].autoOut && i + 1 < keys.size())
            out[i].outTangent =
                (keys[i + 1].key.value - keys[i].key.value) / (keys[i + 1].key.time - keys[i].key.time);
    }
    *static_cast<AnimationCurve*>(dst) = AnimationCurve(std::move(out));
}

}  // namespace engine
