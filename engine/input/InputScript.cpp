/*
 * Turns a parsed script object into a frame-sorted list of input events, collecting problems as it
 * goes instead of stopping at the first. ParseInputScript checks the top level, then gives each
 * event object its own EventReader, and ReadEvent chooses which keys to read from the event's
 * type. The reader remembers the keys it was asked for, so the leftovers can be flagged as unknown
 * afterwards. A bad event is reported and left out while the loop goes on. The PathScope objects
 * alive at the time of an error decide where in the JSON it is reported.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/content/LoadContext.h"
#include "engine/input/ControlPath.h"

namespace engine {

namespace {

// Used only in error messages. The if-chain in ReadEvent decides what is accepted, so a new type
// has to be added in both places.
constexpr std::string_view kTypes =
    "keyDown, keyUp, mouseMove, mouseDelta, mouseDown, mouseUp, scroll, touchBegan, touchMoved, touchEnded, "
    "touchCanceled, axis, control, buttonDown, buttonUp, screenSize";

// Reads the members of one event object, reporting each problem at its key.
class EventReader {
  public:
    // Both arguments are held by reference, so the reader must not outlive them. ParseInputScript
    // makes a new one per event, which also starts used_ empty.
    EventReader(const ContentValue& v, LoadContext& ctx) : v_(v), ctx_(ctx) {}

    // Records the key before looking it up, so a key this type understands is not also called
    // unknown when its value turns out to be wrong. Null means the problem is already reported,
    // and callers just return an empty result.
    const ContentValue* Need(std::string_view key, const char* what) {
        used_.push_back(key);
        const ContentValue* m = v_.Find(key);
        if (!m) ctx_.Error("this event needs \"" + std::string(key) + "\" (" + what + ")");
        return m;
    }

    std::optional<Vector2> Vector(std::string_view key) {
        const ContentValue* m = Need(key, "[x, y]");
        if (!m) return std::nullopt;
        PathScope p(ctx_, key);
        // The size test comes before the indexing, so items()[1] is reached only on a two-element
        // array.
        if (!m->isArray() || m->size() != 2 || !m->items()[0].isNumber() || !m->items()[1].isNumber()) {
            ctx_.Error(std::string("expected [x, y] numbers, found ") + m->kindName());
            return std::nullopt;
        }
        return Vector2{float(m->items()[0].asNumber()), float(m->items()[1].asNumber())};
    }

    std::optional<float> Number(std::string_view key) {
        const ContentValue* m = Need(key, "a number");
        if (!m) return std::nullopt;
        if (!m->isNumber()) {
            PathScope p(ctx_, key);
            ctx_.Error(std::string("expected a number, found ") + m->kindName());
            return std::nullopt;
        }
        return float(m->asNumber());
    }

    std::optional<std::string> String(std::string_view key, const char* what) {
        const ContentValue* m = Need(key, what);
        if (!m) return std::nullopt;
        // An empty string is refused like a wrong kind, so a returned name has at least one
        // character.
        if (!m->isString() || m->asString().empty()) {
            PathScope p(ctx_, key);
            ctx_.Error(std::string("expected ") + what + ", found " + m->kindName());
            return std::nullopt;
        }
        return m->asString();
    }

    std::optional<KeyCode> Key(std::string_view key) {
        auto name = String(key, "a key code name such as \"Space\" or \"W\"");
        if (!name) return std::nullopt;
        auto code = KeyCodeFromName(*name);
        // "None" is in the key name table, so the lookup succeeds for it and it has to be turned
        // away here. Mouse names pass: keyDown with "Mouse0" builds the same event as mouseDown
        // with "left".
        if (!code || *code == KeyCode::None || *code == KeyCode::Count) {
            PathScope p(ctx_, key);
            ctx_.Error("'" + *name +
                       "' is not a key code (for example A, Alpha1, Space, LeftShift, F1, Mouse0)");
            return std::nullopt;
        }
        return code;
    }

    // The result is the index MouseButtonKey takes: "right" gives 1, which becomes Mouse1.
    std::optional<int> MouseButton(std::string_view key) {
        auto name = String(key, "left, right or middle");
        if (!name) return std::nullopt;
        if (*name == "left") return 0;
        if (*name == "right") return 1;
        if (*name == "middle") return 2;
        PathScope p(ctx_, key);
        ctx_.Error("'" + *name + "' is not a mouse button (left, right or middle)");
        return std::nullopt;
    }

    std::optional<int> Finger(std::string_view key) {
        const ContentValue* m = Need(key, "a finger id, a whole number");
        if (!m) return std::nullopt;
        // The range is checked before the cast to int; 1000 is accepted, while 1001, -1 and 2.5
        // are refused.
        if (!m->isInteger() || m->asNumber() < 0 || m->asNumber() > 1000) {
            PathScope p(ctx_, key);
            ctx_.Error("expected a finger id from 0 to 1000");
            return std::nullopt;
        }
        return int(m->asNumber());
    }

    // A number or [x, y].
    std::optional<Vector2> Value(std::string_view key) {
        // Find is used instead of Need so that a missing or non-numeric value falls through to
        // Vector, which reports it. The number branch therefore has to record the key itself. A
        // value of 0.5 becomes (0.5, 0).
        const ContentValue* m = v_.Find(key);
        if (m && m->isNumber()) {
            used_.push_back(key);
            return Vector2{float(m->asNumber()), 0.0f};
        }
        return Vector(key);
    }

    // Must run after the reads for the type, since it compares the members with used_. "frame" and
    // "type" are exempt because ParseInputScript reads them without the reader. A misspelt
    // "positon" gives two errors: the missing key and the unknown one.
    void RejectUnknownKeys() {
        for (const auto& [k, _] : v_.members()) {
            if (k == "frame" || k == "type" || std::find(used_.begin(), used_.end(), k) != used_.end())
                continue;
            PathScope p(ctx_, k);
            ctx_.Error("unknown key for this event type");
        }
    }

  private:
    const ContentValue& v_;
    LoadContext& ctx_;
    // Views, not copies: the keys must outlive the reader, as the string literals passed by
    // ReadEvent do.
    std::vector<std::string_view> used_;
};

// An empty result means a problem has been reported. The reverse does not hold: an event with an
// unknown extra key is still returned, so success is judged by the error list.
std::optional<InputEvent> ReadEvent(const std::string& type, EventReader& r, LoadContext& ctx) {
    std::optional<InputEvent> e;
    if (type == "keyDown" || type == "keyUp") {
        if (auto k = r.Key("key")) e = InputEvent::KeyEvent(*k, type == "keyDown");
    } else if (type == "mouseMove") {
        if (auto p = r.Vector("position")) e = InputEvent::MousePosition(*p);
    } else if (type == "mouseDelta") {
        if (auto d = r.Vector("delta")) e = InputEvent::MouseDelta(*d);
    } else if (type == "mouseDown" || type == "mouseUp") {
        if (auto b = r.MouseButton("button"))
            e = InputEvent::KeyEvent(MouseButtonKey(*b), type == "mouseDown");
    } else if (type == "scroll") {
        if (auto d = r.Vector("delta")) e = InputEvent::ScrollEvent(*d);
    } else if (type == "touchBegan" || type == "touchMoved" || type == "touchEnded" ||
               type == "touchCanceled") {
        const TouchPhase phase = type == "touchBegan"   ? TouchPhase::Began
                                 : type == "touchMoved" ? TouchPhase::Moved
                                 : type == "touchEnded" ? TouchPhase::Ended
                                                        : TouchPhase::Canceled;
        // Both keys are read before either result is tested. Stopping after a bad finger would
        // leave "position" unrecorded, and it would then be reported as unknown.
        auto finger = r.Finger("finger");
        auto position = r.Vector("position");
        if (finger && position) e = InputEvent::TouchEvent(*finger, phase, *position);
    } else if (type == "axis") {
        auto name = r.String("name", "an axis name");
        auto value = r.Number("value");
        if (name && value) e = InputEvent::AxisEvent(*name, *value);
    } else if (type == "control") {
        auto path = r.String("path", "a control path such as \"<OnScreen>/leftStick\"");
        auto value = r.Value("value");
        if (path && value) {
            std::string error;
            // This only validates: the event carries the path as text, and ApplyControl parses it
            // again. Checking here places the error at the script's "path" key.
            if (!ControlPath::ParseTable(*path, error)) {
                PathScope p(ctx, "path");
                ctx.Error(error);
            } else {
                e = InputEvent::ControlEvent(*path, *value);
            }
        }
    } else if (type == "buttonDown" || type == "buttonUp") {
        if (auto k = r.Key("key")) e = InputEvent::TouchKeyEvent(*k, type == "buttonDown");
    } else if (type == "screenSize") {
        auto size = r.Vector("size");
        // A missing or malformed size takes neither branch, because Vector has already reported
        // it.
        if (size && (size->x < 1 || size->y < 1)) {
            PathScope p(ctx, "size");
            ctx.Error("the screen size must be at least 1 x 1 pixels");
        } else if (size) {
            e = InputEvent::ScreenSizeEvent(*size);
        }
    } else {
        PathScope p(ctx, "type");
        ctx.Error("unknown event type '" + type + "' (one of: " + std::string(kTypes) + ")");
        // Leaves before the unknown-key check, since no key has been read and every one besides
        // "frame" and "type" would be flagged.
        return std::nullopt;
    }
    r.RejectUnknownKeys();
    return e;
}

}  // namespace

// An empty list is not a sign of failure: {"events": []} is a valid script.
std::vector<ScriptedInputEvent> ParseInputScript(const ContentValue& root, const std::string& file,
                                                 ContentErrors& errors) {
    std::vector<ScriptedInputEvent> events;
    LoadContext ctx(file, errors);
    if (!root.isObject()) {
        ctx.Error(std::string("expected an object with \"events\", found ") + root.kindName());
        return events;
    }
    for (const auto& [key, _] : root.members())
        if (key != "events") {
            PathScope p(ctx, key);
            ctx.Error("unknown key (a script has only \"events\")");
        }
    const ContentValue* list = root.Find("events");
    if (!list) {
        ctx.Error("a script needs \"events\": a list of events");
        return events;
    }
    // Opened only after the missing-list check, so that error is reported at the root and later
    // ones under "events".
    PathScope pe(ctx, "events");
    if (!list->isArray()) {
        ctx.Error(std::string("expected a list of events, found ") + list->kindName());
        return events;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        PathScope pi(ctx, i);
        const ContentValue& item = list->items()[i];
        if (!item.isObject()) {
            ctx.Error(std::string("expected an event object, found ") + item.kindName());
            continue;
        }
        const ContentValue* frame = item.Find("frame");
        // A bad frame leaves this empty without skipping the event, so its other keys are still
        // checked in the same run.
        std::optional<int64_t> frameNumber;
        if (!frame) {
            ctx.Error("this event needs \"frame\" (the frame it happens on, from 1)");
        } else if (!frame->isInteger() || frame->asNumber() < 1 || frame->asNumber() > 1e12) {
            PathScope pf(ctx, "frame");
            ctx.Error("expected a whole frame number from 1");
        } else {
            // The limit of 1e12 keeps the conversion exact: it fits int64_t and lies below 2^53,
            // up to which a double holds every whole number.
            frameNumber = int64_t(frame->asNumber());
        }
        const ContentValue* type = item.Find("type");
        if (!type || !type->isString()) {
            ctx.Error("this event needs \"type\" (one of: " + std::string(kTypes) + ")");
            continue;
        }
        EventReader reader(item, ctx);
        auto e = ReadEvent(type->asString(), reader, ctx);
        if (e && frameNumber) events.push_back({*frameNumber, std::move(*e)});
    }
    // ApplyFrame stops at the first event that is not yet due, so an unsorted early event would be
    // held up behind a later one. Frames 2, 1, 2 become 1, 2, 2 with the two events of frame 2 in
    // file order.
    std::stable_sort(
        events.begin(), events.end(),
        [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.frame < b.frame; });
    return events;
}

}  // namespace engine
