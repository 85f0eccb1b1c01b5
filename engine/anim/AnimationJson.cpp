/*
 * Parses JSON text into animation clips and animator controllers, gathering content problems with
 * their JSON paths instead of stopping at the first. Each entry point parses the text, creates one
 * Reader and hands it down through the nested read functions, which add to its error list,
 * substitute fallback values and carry on. A result receives its value only if that list is empty
 * at the end. Transition destinations are held as names until the states of a layer have been
 * read, then turned into indices. The controller's Finalize runs only after a read without errors,
 * and its problems join the same list.
 */
#include "engine/anim/AnimationJson.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

// Gives lines such as "walk.json: tracks[0].path: missing string". An empty path stands for the
// document itself and is printed as "(root)".
std::string AnimationContentError::ToString() const {
    return fmt::format("{}: {}: {}", file, jsonPath.empty() ? "(root)" : jsonPath, problem);
}

namespace {

using Json = nlohmann::json;

// Walks one document, collecting every problem with its JSON path.
class Reader {
  public:
    explicit Reader(std::string_view file) : file_(file) {}

    // Only records the problem; the caller decides whether to go on. ReadClip relies on each
    // problem adding an entry, because it detects failure by comparing list sizes.
    void Error(const std::string& path, std::string problem) {
        errors_.push_back(AnimationContentError{file_, path, std::move(problem)});
    }
    // Mutable because the entry points move the list out into their result once reading is over.
    std::vector<AnimationContentError>& errors() { return errors_; }
    const std::string& file() const { return file_; }

    // Member("tracks[0]", "path") gives "tracks[0].path". At the root the path is empty and the
    // key stands alone, without a leading dot.
    static std::string Member(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }
    static std::string Index(const std::string& path, size_t i) { return fmt::format("{}[{}]", path, i); }

    bool ExpectObject(const Json& j, const std::string& path) {
        if (j.is_object()) return true;
        Error(path, "expected an object");
        return false;
    }
    // Returns null both for an absent optional array and for a member of the wrong type, so
    // callers just skip the section. The pointer refers into obj and is valid only as long as the
    // document is. An empty array is returned like any other.
    const Json* Array(const Json& obj, std::string_view key, const std::string& path, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Error(Member(path, key), "missing array");
            return nullptr;
        }
        if (!it->is_array()) {
            Error(Member(path, key), "expected an array");
            return nullptr;
        }
        return &*it;
    }
    // An absent member gives the fallback silently, while a wrong one gives the fallback and an
    // error. Callers for which the number is required have to test for its presence themselves, as
    // the event reader does with "time".
    float Number(const Json& obj, std::string_view key, const std::string& path, float fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) {
            Error(Member(path, key), "expected a number");
            return fallback;
        }
        // The finite check is made on the value after narrowing to float, so a number such as
        // 1e39, which fits a double but not a float, is refused as well.
        const float v = it->get<float>();
        if (!std::isfinite(v)) {
            Error(Member(path, key), "expected a finite number");
            return fallback;
        }
        return v;
    }
    int Integer(const Json& obj, std::string_view key, const std::string& path, int fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        // The test is on how the number was written: 2 passes, while 2.0 is stored as floating
        // point and is refused.
        if (!it->is_number_integer()) {
            Error(Member(path, key), "expected an integer");
            return fallback;
        }
        return it->get<int>();
    }
    bool Bool(const Json& obj, std::string_view key, const std::string& path, bool fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_boolean()) {
            Error(Member(path, key), "expected true or false");
            return fallback;
        }
        return it->get<bool>();
    }
    // An empty result can mean an absent member, a wrong type or a string that really is empty.
    // Code that must tell these apart checks the object for the key as well.
    std::string String(const Json& obj, std::string_view key, const std::string& path, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Error(Member(path, key), "missing string");
            return {};
        }
        if (!it->is_string()) {
            Error(Member(path, key), "expected a string");
            return {};
        }
        return it->get<std::string>();
    }
    // Catches misspelled names of optional members, which would otherwise silently take their
    // fallback. The value must already be known to be an object, since asking an array iterator
    // for its key throws.
    void UnknownMembers(const Json& obj, const std::string& path,
                        std::initializer_list<std::string_view> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found = false;
            for (std::string_view k : known)
                found = found || it.key() == k;
            if (!found) Error(Member(path, it.key()), "unknown member");
        }
    }

  private:
    std::string file_;
    std::vector<AnimationContentError> errors_;
};

// Reports its own failure and then leaves out untouched, so the key keeps the slope 0 it was
// created with. Numbers have to be finite, which leaves "step" as the only way to get an infinite
// slope.
bool ReadTangent(Reader& r, const Json& j, const std::string& path, float& out) {
    if (j.is_string() && j.get<std::string>() == "step") {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (j.is_number() && std::isfinite(j.get<float>())) {
        out = j.get<float>();
        return true;
    }
    r.Error(path, "expected a number or \"step\"");
    return false;
}

// Keys as [time, value] or [time, value, in, out]; two-number keys get the slopes to their neighbours.
bool ReadCurve(Reader& r, const Json& j, const std::string& path, AnimationCurve& out) {
    if (!j.is_array() || j.empty()) {
        r.Error(path, "expected a non-empty array of keys");
        return false;
    }
    std::vector<Keyframe> keys;
    // Runs parallel to keys: entry i tells whether key i was written with two numbers. Both
    // vectors must grow together, so a refused key is added to neither.
    std::vector<bool> automatic;
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& k = j[i];
        const std::string at = Reader::Index(path, i);
        // The order of these tests matters. The size is checked before k[0] and k[1] are touched,
        // because indexing a const JSON array past its end is undefined, and the type is checked
        // before get<float>(), which throws on a non-number.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) || !k[0].is_number() || !k[1].is_number() ||
            !std::isfinite(k[0].get<float>()) || !std::isfinite(k[1].get<float>())) {
            r.Error(at, "a key is [time, value] or [time, value, inTangent, outTangent]");
            ok = false;
            continue;
        }
        Keyframe key{k[0].get<float>(), k[1].get<float>(), 0.0f, 0.0f};
        // Compares with the last accepted key, so a refused key does not affect the ones after it.
        // Equal times are refused too: with times 0, 0.5, 0.5 the third key is an error, and the
        // slope divisions below never see a zero time difference.
        if (!keys.empty() && key.time <= keys.back().time) {
            r.Error(at, "key times must increase");
            ok = false;
            continue;
        }
        if (k.size() == 4) {
            // The call stands to the left of && so that it runs even when ok is already false;
            // swapped, the second tangent would go unchecked after a bad first one.
            ok = ReadTangent(r, k[2], Reader::Index(at, 2), key.inTangent) && ok;
            ok = ReadTangent(r, k[3], Reader::Index(at, 3), key.outTangent) && ok;
        }
        keys.push_back(key);
        automatic.push_back(k.size() == 2);
    }
    // For keys [0, 0], [0.5, 2], [1, 1] the middle key gets inTangent (2 - 0) / 0.5 = 4 and
    // outTangent (1 - 2) / 0.5 = -2. The first key has no earlier neighbour and the last no later
    // one, so those slopes stay 0. This needs a second pass because outTangent depends on the
    // following key.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!automatic[i]) continue;
        if (i > 0) {
            keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        }
        if (i + 1 < keys.size()) {
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        }
    }
    // The accepted keys are stored even when ok is false. ReadClip still takes the end time from
    // such a curve, and the recorded errors keep the clip from being returned.
    out = AnimationCurve(std::move(keys));
    return ok;
}

// Axis number i of the list is written to curves[i], so the order of the names fixes the layout
// and curves must have room for as many entries as there are axes. A missing or bad axis makes the
// result false. An unknown member only adds an error, which is still enough to have the clip
// refused.
bool ReadVectorCurves(Reader& r, const Json& obj, const std::string& path, AnimationCurve* curves,
                      std::initializer_list<const char*> axes) {
    if (!r.ExpectObject(obj, path)) return false;
    bool ok = true;
    size_t i = 0;
    for (const char* axis : axes) {
        auto it = obj.find(axis);
        if (it == obj.end()) {
            r.Error(Reader::Member(path, axis), "missing curve");
            ok = false;
        } else {
            ok = ReadCurve(r, *it, Reader::Member(path, axis), curves[i]) && ok;
        }
        // Advances for a missing axis too; otherwise a missing "y" would put the "z" curve into
        // the slot of "y".
        ++i;
    }
    std::vector<std::string_view> known(axes.begin(), axes.end());
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            r.Error(Reader::Member(path, it.key()), "unknown member");
        }
    }
    return ok;
}

// Serves both a whole clip document, with an empty path, and a clip written inline in a controller
// state, with a path such as "layers[0].states[2].clip" that prefixes the problems found in it.
// Returns null if reading added any error.
std::shared_ptr<AnimationClip> ReadClip(Reader& r, const Json& root, const std::string& path) {
    if (!r.ExpectObject(root, path)) return nullptr;
    // The Reader may already hold errors from the surrounding controller. Counting from here keeps
    // those from making a correct inline clip fail.
    const size_t errorsBefore = r.errors().size();
    r.UnknownMembers(root, path, {"name", "length", "loop", "tracks", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = r.String(root, "name", path, true);
    clip->loop = r.Bool(root, "loop", path, false);
    // The latest curve end or event time seen so far; it becomes the clip's length when none is
    // given.
    float lastTime = 0.0f;

    if (const Json* tracks = r.Array(root, "tracks", path, false)) {
        for (size_t i = 0; i < tracks->size(); ++i) {
            const Json& t = (*tracks)[i];
            const std::string at = Reader::Index(Reader::Member(path, "tracks"), i);
            if (!r.ExpectObject(t, at)) continue;
            r.UnknownMembers(t, at, {"path", "position", "rotation", "euler", "scale"});
            TransformTrack track;
            track.path = r.String(t, "path", at, true);
            // The new track has not been added yet, so it is compared only with earlier ones and a
            // repeated path is reported at its second use.
            for (const TransformTrack& other : clip->tracks) {
                if (other.path == track.path)
                    r.Error(Reader::Member(at, "path"), "another track has this path");
            }
            if (auto it = t.find("position"); it != t.end()) {
                track.hasPosition =
                    ReadVectorCurves(r, *it, Reader::Member(at, "position"), track.position, {"x", "y", "z"});
            }
            // Quaternion and Euler curves share track.rotation, and rotationMode tells which kind
            // it holds. With both members present neither is read. Euler input fills just the
            // first three curves.
            const bool hasQuat = t.contains("rotation");
            const bool hasEuler = t.contains("euler");
            if (hasQuat && hasEuler) {
                r.Error(at, "a track has \"rotation\" or \"euler\", not both");
            } else if (hasQuat) {
                if (ReadVectorCurves(r, t["rotation"], Reader::Member(at, "rotation"), track.rotation,
                                     {"x", "y", "z", "w"})) {
                    track.rotationMode = RotationCurves::Quaternion;
                }
            } else if (hasEuler) {
                if (ReadVectorCurves(r, t["euler"], Reader::Member(at, "euler"), track.rotation,
                                     {"x", "y", "z"})) {
                    track.rotationMode = RotationCurves::Euler;
                }
            }
            if (auto it = t.find("scale"); it != t.end()) {
                track.hasScale =
                    ReadVectorCurves(r, *it, Reader::Member(at, "scale"), track.scale, {"x", "y", "z"});
            }
            // A channel that failed to read does not count as animated, so its track could look
            // empty. The message is therefore given only while the clip has no errors, to avoid a
            // second complaint about the same cause.
            if (track.channels() == 0 && r.errors().size() == errorsBefore) {
                r.Error(at, "a track animates at least one of position, rotation (or euler) and scale");
            }
            // A curve without keys ends at 0, so channels that are not animated do not move
            // lastTime.
            for (const AnimationCurve& c : track.position)
                lastTime = std::max(lastTime, c.endTime());
            for (const AnimationCurve& c : track.rotation)
                lastTime = std::max(lastTime, c.endTime());
            for (const AnimationCurve& c : track.scale)
                lastTime = std::max(lastTime, c.endTime());
            clip->tracks.push_back(std::move(track));
        }
    }
    if (const Json* curves = r.Array(root, "curves", path, false)) {
        for (size_t i = 0; i < curves->size(); ++i) {
            const Json& c = (*curves)[i];
            const std::string at = Reader::Index(Reader::Member(path, "curves"), i);
            if (!r.ExpectObject(c, at)) continue;
            r.UnknownMembers(c, at, {"parameter", "keys"});
            ParameterCurve pc;
            pc.parameter = r.String(c, "parameter", at, true);
            if (auto it = c.find("keys"); it != c.end()) {
                // The return value can be ignored here, since a failure has already added the
                // error that ReadClip checks for at its end.
                ReadCurve(r, *it, Reader::Member(at, "keys"), pc.curve);
            } else {
                r.Error(Reader::Member(at, "keys"), "missing array");
            }
            lastTime = std::max(lastTime, pc.curve.endTime());
            clip->parameterCurves.push_back(std::move(pc));
        }
    }
    if (const Json* events = r.Array(root, "events", path, false)) {
        for (size_t i = 0; i < events->size(); ++i) {
            const Json& e = (*events)[i];
            const std::string at = Reader::Index(Reader::Member(path, "events"), i);
            if (!r.ExpectObject(e, at)) continue;
            r.UnknownMembers(e, at, {"time", "function", "int", "float", "string"});
            AnimationEvent ev;
            // Number would quietly return 0 for an absent time and place the event at the clip's
            // start, so the absence is reported separately.
            if (!e.contains("time")) r.Error(Reader::Member(at, "time"), "missing number");
            ev.time = r.Number(e, "time", at, 0.0f);
            if (ev.time < 0.0f) r.Error(Reader::Member(at, "time"), "an event time cannot be negative");
            ev.functionName = r.String(e, "function", at, true);
            // String has already reported an absent name. This adds the case of a name that is
            // present but comes back empty.
            if (ev.functionName.empty() && e.contains("function")) {
                r.Error(Reader::Member(at, "function"), "the function name is empty");
            }
            const int arguments =
                int(e.contains("int")) + int(e.contains("float")) + int(e.contains("string"));
            if (arguments > 1) r.Error(at, "an event has at most one of \"int\", \"float\" and \"string\"");
            // When several arguments are given, the first of int, float and string is taken, but
            // the error above already prevents the clip from being returned.
            if (e.contains("int")) {
                ev.argument = AnimationEventArgument::Int;
                ev.intParameter = r.Integer(e, "int", at, 0);
            } else if (e.contains("float")) {
                ev.argument = AnimationEventArgument::Float;
                ev.floatParameter = r.Number(e, "float", at, 0.0f);
            } else if (e.contains("string")) {
                ev.argument = AnimationEventArgument::String;
                ev.stringParameter = r.String(e, "string", at, false);
            }
            lastTime = std::max(lastTime, ev.time);
            clip->events.push_back(std::move(ev));
        }
    }
    clip->SortEvents();
    // An explicit length wins over the computed one. Without it, curves ending at 0.8 s and an
    // event at 1.2 s give a length of 1.2 s.
    clip->length = r.Number(root, "length", path, lastTime);
    if (clip->length < 0.0f) r.Error(Reader::Member(path, "length"), "the length cannot be negative");
    // This can only trigger for a length written in the file, because the computed length covers
    // every event: a "length" of 1 with an event at 1.2 s is an error. Curves may run past the
    // length without a report.
    for (size_t i = 0; i < clip->events.size(); ++i) {
        if (clip->events[i].time > clip->length) {
            r.Error(Reader::Member(path, "events"),
                    fmt::format("event \"{}\" at {} s lies past the clip's length {} s",
                                clip->events[i].functionName, clip->events[i].time, clip->length));
        }
    }
    return r.errors().size() == errorsBefore ? clip : nullptr;
}

// The match is exact and case-sensitive. On failure out keeps its previous value and the caller
// reports the unknown name.
bool ReadMode(const std::string& s, AnimatorConditionMode& out) {
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEquals", AnimatorConditionMode::NotEquals},
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    };
    for (const auto& [name, mode] : kModes) {
        if (s == name) {
            out = mode;
            return true;
        }
    }
    return false;
}

// Appends exactly one entry to each of out, targets and targetPaths per transition object, and
// nothing for an element that is not an object. ReadController matches them by position later,
// since a destination may be a state that comes further down in the list.
void ReadTransitions(Reader& r, const Json& obj, std::string_view key, const std::string& path,
                     std::vector<AnimatorTransition>& out, std::vector<std::string>& targets,
                     std::vector<std::string>& targetPaths) {
    const Json* list = r.Array(obj, key, path, false);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& t = (*list)[i];
        const std::string at = Reader::Index(Reader::Member(path, key), i);
        if (!r.ExpectObject(t, at)) continue;
        r.UnknownMembers(t, at,
                         {"to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration",
                          "offset", "canTransitionToSelf"});
        AnimatorTransition tr;
        // From here to the push into out at the end of the loop no path may skip the rest of the
        // iteration. Otherwise a name would be left without its transition and later names would
        // be given to the wrong ones.
        targets.push_back(r.String(t, "to", at, true));
        targetPaths.push_back(Reader::Member(at, "to"));
        tr.hasExitTime = r.Bool(t, "hasExitTime", at, false);
        tr.exitTime = r.Number(t, "exitTime", at, 1.0f);
        tr.duration = r.Number(t, "duration", at, 0.25f);
        tr.fixedDuration = r.Bool(t, "fixedDuration", at, false);
        tr.offset = r.Number(t, "offset", at, 0.0f);
        tr.canTransitionToSelf = r.Bool(t, "canTransitionToSelf", at, true);
        if (tr.duration < 0.0f) r.Error(Reader::Member(at, "duration"), "the duration cannot be negative");
        if (tr.exitTime < 0.0f) r.Error(Reader::Member(at, "exitTime"), "the exit time cannot be negative");
        if (const Json* conds = r.Array(t, "conditions", at, false)) {
            for (size_t c = 0; c < conds->size(); ++c) {
                const Json& cj = (*conds)[c];
                const std::string cat = Reader::Index(Reader::Member(at, "conditions"), c);
                if (!r.ExpectObject(cj, cat)) continue;
                r.UnknownMembers(cj, cat, {"parameter", "mode", "threshold"});
                AnimatorCondition cond;
                cond.parameter = r.String(cj, "parameter", cat, true);
                const std::string mode = r.String(cj, "mode", cat, true);
                if (!mode.empty() && !ReadMode(mode, cond.mode)) {
                    r.Error(Reader::Member(cat, "mode"),
                            fmt::format("unknown mode \"{}\" (greater, less, equals, notEquals, if, ifNot)",
                                        mode));
                }
                cond.threshold = r.Number(cj, "threshold", cat, 0.0f);
                tr.conditions.push_back(std::move(cond));
            }
        }
        out.push_back(std::move(tr));
    }
}

// Unlike ReadClip, this returns the controller even when errors were recorded;
// ParseAnimatorController decides whether it is used. Null is returned only when the root is not
// an object.
std::shared_ptr<AnimatorController> ReadController(Reader& r, const Json& root,
                                                   const AnimationClipResolver& resolveClip) {
    const std::string path;
    if (!r.ExpectObject(root, path)) return nullptr;
    r.UnknownMembers(root, path, {"name", "parameters", "layers"});
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->name = r.String(root, "name", path, true);
    if (const Json* params = r.Array(root, "parameters", path, false)) {
        for (size_t i = 0; i < params->size(); ++i) {
            const Json& p = (*params)[i];
            const std::string at = Reader::Index("parameters", i);
            if (!r.ExpectObject(p, at)) continue;
            r.UnknownMembers(p, at, {"name", "type", "default"});
            AnimatorParameter param;
            param.name = r.String(p, "name", at, true);
            const std::string type = r.String(p, "type", at, true);
            // The type decides how "default" is read, so a bool parameter with a default of 1 is
            // an error. A trigger keeps its default in the same field as a bool.
            if (type == "float") {
                param.type = AnimatorParameterType::Float;
                param.defaultFloat = r.Number(p, "default", at, 0.0f);
            } else if (type == "int") {
                param.type = AnimatorParameterType::Int;
                param.defaultInt = r.Integer(p, "default", at, 0);
            } else if (type == "bool") {
                param.type = AnimatorParameterType::Bool;
                param.defaultBool = r.Bool(p, "default", at, false);
            } else if (type == "trigger") {
                param.type = AnimatorParameterType::Trigger;
                param.defaultBool = r.Bool(p, "default", at, false);
            } else if (!type.empty()) {
                r.Error(Reader::Member(at, "type"),
                        fmt::format("unknown type \"{}\" (float, int, bool, trigger)", type));
            }
            for (const AnimatorParameter& other : ctrl->parameters) {
                if (other.name == param.name)
                    r.Error(Reader::Member(at, "name"), "another parameter has this name");
            }
            ctrl->parameters.push_back(std::move(param));
        }
    }
    const Json* layers = r.Array(root, "layers", path, true);
    if (layers && layers->empty()) r.Error("layers", "a controller needs at least one layer");
    if (layers) {
        for (size_t l = 0; l < layers->size(); ++l) {
            const Json& lj = (*layers)[l];
            const std::string at = Reader::Index("layers", l);
            if (!r.ExpectObject(lj, at)) continue;
            r.UnknownMembers(lj, at,
                             {"name", "weight", "blending", "mask", "defaultState", "states", "anyState"});
            AnimatorLayer layer;
            layer.name = r.String(lj, "name", at, true);
            layer.defaultWeight = r.Number(lj, "weight", at, 1.0f);
            if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f) {
                r.Error(Reader::Member(at, "weight"), "a layer weight lies in [0, 1]");
            }
            const std::string blending = r.String(lj, "blending", at, false);
            // Only "additive" changes the field. An absent member and "override" both leave the
            // layer's initial blending in place.
            if (blending == "additive") {
                layer.blending = AnimatorLayerBlending::Additive;
            } else if (!blending.empty() && blending != "override") {
                r.Error(Reader::Member(at, "blending"), "expected \"override\" or \"additive\"");
            }
            if (const Json* mask = r.Array(lj, "mask", at, false)) {
                for (size_t m = 0; m < mask->size(); ++m) {
                    if ((*mask)[m].is_string()) {
                        layer.mask.push_back((*mask)[m].get<std::string>());
                    } else {
                        r.Error(Reader::Index(Reader::Member(at, "mask"), m), "expected a transform path");
                    }
                }
            }
            std::vector<std::string> targets;
            std::vector<std::string> targetPaths;
            // Points at the transitions inside layer. It is filled only after the states and
            // any-state transitions are complete, because a vector that grows may move its
            // elements and leave earlier pointers dangling.
            std::vector<AnimatorTransition*> owners;
            const Json* states = r.Array(lj, "states", at, true);
            if (states) {
                for (size_t s = 0; s < states->size(); ++s) {
                    const Json& sj = (*states)[s];
                    const std::string sat = Reader::Index(Reader::Member(at, "states"), s);
                    if (!r.ExpectObject(sj, sat)) continue;
                    r.UnknownMembers(
                        sj, sat, {"name", "clip", "speed", "speedParameter", "behaviours", "transitions"});
                    AnimatorState state;
                    state.name = r.String(sj, "name", sat, true);
                    for (const AnimatorState& other : layer.states) {
                        if (other.name == state.name) {
                            r.Error(Reader::Member(sat, "name"), "another state of this layer has this name");
                        }
                    }
                    if (auto it = sj.find("clip"); it != sj.end()) {
                        const std::string cat = Reader::Member(sat, "clip");
                        if (it->is_string()) {
                            std::string error;
                            // Without a resolver, every clip given by path is reported as not
                            // loadable. With one, a null clip is the sign of failure and the text
                            // in error, if there is any, is added to the message.
                            state.clip = resolveClip ? resolveClip(it->get<std::string>(), error) : nullptr;
                            if (!state.clip) {
                                r.Error(cat, fmt::format("clip \"{}\" could not be loaded{}{}",
                                                         it->get<std::string>(), error.empty() ? "" : ": ",
                                                         error));
                            }
                        } else if (it->is_object()) {
                            state.clip = ReadClip(r, *it, cat);
                        } else {
                            r.Error(cat, "expected a clip path or an inline clip object");
                        }
                    }
                    state.speed = r.Number(sj, "speed", sat, 1.0f);
                    state.speedParameter = r.String(sj, "speedParameter", sat, false);
                    if (const Json* behaviours = r.Array(sj, "behaviours", sat, false)) {
                        for (size_t b = 0; b < behaviours->size(); ++b) {
                            // A type name, or an object with "type" and the behaviour's own fields
                            // (read by the component layer, which knows the classes).
                            const Json& bj = (*behaviours)[b];
                            // Points at the JSON value that should hold the type name: the element
                            // itself, or its "type" member. Null means an object without "type",
                            // which the message below tells apart from an element of the wrong
                            // kind.
                            const Json* type = &bj;
                            if (bj.is_object()) {
                                auto t = bj.find("type");
                                type = t == bj.end() ? nullptr : &*t;
                            }
                            if (type && type->is_string() && !type->get<std::string>().empty()) {
                                state.behaviours.push_back(type->get<std::string>());
                            } else {
                                r.Error(Reader::Index(Reader::Member(sat, "behaviours"), b),
                                        bj.is_object() ? "missing behaviour \"type\""
                                                       : "expected a behaviour type name or object");
                            }
                        }
                    }
                    ReadTransitions(r, sj, "transitions", sat, state.transitions, targets, targetPaths);
                    layer.states.push_back(std::move(state));
                }
            }
            // Has to come after the states loop: targets then lists the transitions state by
            // state, followed by the any-state ones, which is the order in which owners is filled
            // below.
            ReadTransitions(r, lj, "anyState", at, layer.anyStateTransitions, targets, targetPaths);
            // Resolve destination names now that every state of the layer is known.
            for (AnimatorState& state : layer.states) {
                for (AnimatorTransition& t : state.transitions)
                    owners.push_back(&t);
            }
            for (AnimatorTransition& t : layer.anyStateTransitions)
                owners.push_back(&t);
            // Pairs transitions and names by position. If the first state has two transitions, the
            // second has one and the layer has one any-state transition, targets[2] belongs to the
            // second state and targets[3] to the any-state transition.
            for (size_t i = 0; i < owners.size() && i < targets.size(); ++i) {
                for (size_t s = 0; s < layer.states.size(); ++s) {
                    // The stored index counts within this layer, so a transition cannot lead to a
                    // state of another layer.
                    if (layer.states[s].name == targets[i]) owners[i]->toState = static_cast<int>(s);
                }
                if (owners[i]->toState < 0 && !targets[i].empty()) {
                    r.Error(targetPaths[i], fmt::format("no state \"{}\" in this layer", targets[i]));
                }
            }
            const std::string defaultState = r.String(lj, "defaultState", at, false);
            if (!defaultState.empty()) {
                // The value -1 marks the name as not found during the search. After a failed
                // search the index goes back to 0, so that no negative index stays in the layer.
                layer.defaultState = -1;
                for (size_t s = 0; s < layer.states.size(); ++s) {
                    if (layer.states[s].name == defaultState) layer.defaultState = static_cast<int>(s);
                }
                if (layer.defaultState < 0) {
                    r.Error(Reader::Member(at, "defaultState"),
                            fmt::format("no state \"{}\" in this layer", defaultState));
                    layer.defaultState = 0;
                }
            }
            ctrl->layers.push_back(std::move(layer));
        }
    }
    return ctrl;
}

// Builds a list of one error with an empty path, since broken JSON has no structure to point into.
// The parser's own message is included.
std::vector<AnimationContentError> ParseError(std::string_view file, const Json::parse_error& e) {
    return {AnimationContentError{std::string(file), "", fmt::format("not valid JSON: {}", e.what())}};
}

}  // namespace

// The result carries either a clip or a list of errors, not both. Text that is not valid JSON
// returns early with a single error, before a Reader exists.
AnimationLoadResult<AnimationClip> ParseAnimationClip(std::string_view jsonText, std::string_view fileName) {
    AnimationLoadResult<AnimationClip> result;
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        result.errors = ParseError(fileName, e);
        return result;
    }
    Reader r(fileName);
    std::shared_ptr<AnimationClip> clip = ReadClip(r, root, "");
    result.errors = std::move(r.errors());
    if (result.errors.empty()) result.value = std::move(clip);
    return result;
}

// Works in three stages: parse the text, read the structure, then check references with Finalize.
// The resolver is called during the second stage, once for each state whose clip is given as a
// path.
AnimationLoadResult<AnimatorController> ParseAnimatorController(std::string_view jsonText,
                                                                std::string_view fileName,
                                                                const AnimationClipResolver& resolveClip) {
    AnimationLoadResult<AnimatorController> result;
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        result.errors = ParseError(fileName, e);
        return result;
    }
    Reader r(fileName);
    std::shared_ptr<AnimatorController> ctrl = ReadController(r, root, resolveClip);
    // Finalize is skipped after a read error, since a parameter or state that could not be read
    // properly could bring further messages about references to it.
    if (ctrl && r.errors().empty()) {
        // Reference checks (unknown parameters, wrong condition modes) report the structural path.
        for (std::string& problem : ctrl->Finalize()) {
            // Splits each message at its first ": ", so "a.b: text" becomes path "a.b" and problem
            // "text". The separator is two characters long, hence the + 2. A message without one
            // is kept whole and reported at the root.
            const size_t colon = problem.find(": ");
            r.Error(colon == std::string::npos ? "" : problem.substr(0, colon),
                    colon == std::string::npos ? problem : problem.substr(colon + 2));
        }
    }
    // Taken only now so that the problems added from Finalize are included, and the emptiness test
    // below covers both stages.
    result.errors = std::move(r.errors());
    if (result.errors.empty()) result.value = std::move(ctrl);
    return result;
}

}  // namespace engine
