/*
 * Turns the current values of an action's bindings into a phase and a short list of phase changes
 * for the frame. Evaluate samples the bindings through Read, then follows press rules for buttons
 * and interactions, or change rules for plain Value and PassThrough actions. Emit records each
 * change and moves the phase along. Enable must come first, since a disabled action reports
 * nothing, and one Evaluate per frame keeps the "this frame" flags true to their names.
 */
#include "engine/input/InputAction.h"

#include <cmath>

#include "engine/input/detail/ControlTable.h"

namespace engine {

ENGINE_DEFINE_ENUM(InputActionPhase, "InputActionPhase",
                   {{"Disabled", 0}, {"Waiting", 1}, {"Started", 2}, {"Performed", 3}, {"Canceled", 4}})

namespace {

// Holds are judged against frame times that are sums of float deltas; allow for their rounding.
constexpr double kHoldSlack = 1e-6;

// A part that was not bound counts as 0. Taking the length drops the sign, so the direction comes
// from which part it is.
float PartValue(const std::optional<ControlPath>& part, int slot) {
    return part ? part->Read(slot).magnitude() : 0.0f;
}

}  // namespace

// Looks up table slots once, so reading needs no path search. The action keeps pointers to map,
// desc and the bindings inside desc, so these must outlive it and stay at the same address.
InputAction::InputAction(const InputActionMapDesc& map, const InputActionDesc& desc)
    : map_(&map), desc_(&desc) {
    bindings_.reserve(desc.bindings.size());
    for (const InputBinding& b : desc.bindings) {
        Resolved r{&b};
        if (b.kind == InputBinding::Kind::Control) {
            if (b.control.kind == ControlPath::Kind::Table)
                r.slot = detail::Controls().Slot(b.control.tablePath);
        } else {
            for (size_t i = 0; i < 4; ++i)
                if (b.parts[i] && b.parts[i]->kind == ControlPath::Kind::Table)
                    r.partSlots[i] = detail::Controls().Slot(b.parts[i]->tablePath);
        }
        bindings_.push_back(r);
    }
}

template <>
float InputAction::ReadValue<float>() const {
    // An Axis keeps its sign here, while a Vector2 gives a length that is never negative.
    return desc_->valueType == InputValueType::Vector2 ? value_.magnitude() : value_.x;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return value_;
}

// Gives the value of the strongest binding in the form of the action's value type, with its
// strength in actuation. With nothing actuated the value stays zero. The tapped flag comes from
// direct control bindings, not from composite parts.
void InputAction::Read(Vector2& value, float& actuation, bool& tapped) const {
    value = {};
    actuation = 0;
    tapped = false;
    for (const Resolved& r : bindings_) {
        const InputBinding& b = *r.binding;
        Vector2 v;
        switch (b.kind) {
            case InputBinding::Kind::Control:
                v = b.control.Read(r.slot);
                tapped = tapped || b.control.PressedThisFrame();
                break;
            case InputBinding::Kind::Vector2Composite: {
                // Parts are up, down, left, right at 0 to 3. Up and right held give (1, 1), which
                // normalizing turns into about (0.71, 0.71); left and right together cancel to 0.
                v = {PartValue(b.parts[3], r.partSlots[3]) - PartValue(b.parts[2], r.partSlots[2]),
                     PartValue(b.parts[0], r.partSlots[0]) - PartValue(b.parts[1], r.partSlots[1])};
                // The threshold avoids normalizing a vector of no real length.
                if (b.normalize && v.sqrMagnitude() > 1e-10f) v = v.normalized();
                break;
            }
            case InputBinding::Kind::AxisComposite:
                // Part 0 is negative and part 1 positive, so holding only the negative key gives
                // -1.
                v = {PartValue(b.parts[1], r.partSlots[1]) - PartValue(b.parts[0], r.partSlots[0]), 0.0f};
                break;
        }
        Vector2 converted;
        float a = 0;
        switch (desc_->valueType) {
            case InputValueType::Button:
                a = v.magnitude();
                converted = {a, 0.0f};
                break;
            case InputValueType::Axis:
                // An Axis looks at x alone; strength is the absolute value, so -0.8 beats 0.5.
                converted = {v.x, 0.0f};
                a = std::fabs(v.x);
                break;
            case InputValueType::Vector2:
                converted = v;
                a = v.magnitude();
                break;
        }
        // The binding actuated most drives the action; the first wins a tie.
        if (a > actuation) {
            actuation = a;
            value = converted;
        }
    }
}

// Samples the controls so that a button already held counts as pressed. The next Evaluate then
// sees no new press, and the action starts only after a release and another press.
void InputAction::Enable() {
    bool tapped;
    float actuation;
    Read(value_, actuation, tapped);
    const float pressPoint =
        desc_->interaction.type == InputInteraction::Type::None ? 0.5f : desc_->interaction.pressPoint;
    pressed_ = actuation >= pressPoint;
    if (desc_->type == InputActionType::Value && desc_->interaction.type == InputInteraction::Type::None) {
        // Value actions report a control already actuated when enabled.
        value_ = {};
        pressed_ = false;
    }
    phase_ = InputActionPhase::Waiting;
    holdPerformed_ = false;
    changes_.count = 0;
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
}

// Drops the current frame's changes and adds no Canceled, so a caller that needs an end signal
// must produce it itself.
void InputAction::Disable() {
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    pressed_ = false;
    changes_.count = 0;
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
}

// Canceled is recorded in the list, but the phase goes straight back to Waiting. When the list is
// full the change is dropped, yet the phase and flag still move.
void InputAction::Emit(InputActionPhase phase, Vector2 value) {
    if (changes_.count < int(changes_.items.size()))
        changes_.items[size_t(changes_.count++)] = {phase, value};
    if (phase == InputActionPhase::Performed) performedThisFrame_ = true;
    phase_ = phase == InputActionPhase::Canceled ? InputActionPhase::Waiting : phase;
}

// Compares this frame's press state with the last one and emits by interaction: hold, release-only
// or plain press. It overwrites pressed_ early, so the old state has to be saved first.
void InputAction::EvaluatePress(Vector2 value, bool pressed, bool tapped, double now) {
    const InputInteraction& in = desc_->interaction;
    const bool wasPressed = pressed_;
    pressed_ = pressed;
    // A control already pressed when the action was enabled ends without ever having started.
    const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // A key pressed and released within this frame still makes a whole press.
    const bool tap = !wasPressed && !pressed && tapped;
    // A tapped key already reads 0 again, so a full-strength value is used for the press: (0, 1)
    // for a Vector2 action, otherwise (1, 0).
    const Vector2 tapValue = desc_->valueType == InputValueType::Vector2 ? Vector2{0, 1} : Vector2{1, 0};
    pressedThisFrame_ = (!wasPressed && pressed) || tap;
    releasedThisFrame_ = (wasPressed && !pressed) || tap;

    if (in.type == InputInteraction::Type::Hold) {
        // A press that ended within the frame cannot have lasted the duration, so it starts and
        // cancels without performing.
        if (tap) {
            Emit(InputActionPhase::Started, tapValue);
            Emit(InputActionPhase::Canceled, value);
            return;
        }
        if (!wasPressed && pressed) {
            pressTime_ = now;
            holdPerformed_ = false;
            Emit(InputActionPhase::Started, value);
        }
        // With a duration of 0.4 and a press at 10.0, this performs at the first evaluation from
        // about 10.4 on, and once per press.
        if (pressed && phase_ == InputActionPhase::Started && !holdPerformed_ &&
            now - pressTime_ + kHoldSlack >= in.duration) {
            holdPerformed_ = true;
            Emit(InputActionPhase::Performed, value);
        }
        if (wasPressed && !pressed && active) Emit(InputActionPhase::Canceled, value);
        return;
    }
    // Performs at the release and has no Canceled, so the phase is set back to Waiting by hand.
    // Without that the action would stay in Performed.
    if (in.releaseOnly) {
        if (tap) {
            Emit(InputActionPhase::Started, tapValue);
            Emit(InputActionPhase::Performed, value);
            phase_ = InputActionPhase::Waiting;
            return;
        }
        if (!wasPressed && pressed) Emit(InputActionPhase::Started, value);
        if (wasPressed && !pressed && active) {
            Emit(InputActionPhase::Performed, value);
            phase_ = InputActionPhase::Waiting;
        }
        return;
    }
    if (tap) {
        Emit(InputActionPhase::Started, tapValue);
        Emit(InputActionPhase::Performed, tapValue);
        Emit(InputActionPhase::Canceled, value);
        return;
    }
    // Started and Performed come in the same frame; Canceled follows at release.
    if (!wasPressed && pressed) {
        Emit(InputActionPhase::Started, value);
        Emit(InputActionPhase::Performed, value);
    }
    if (wasPressed && !pressed && active) Emit(InputActionPhase::Canceled, value);
}

// The returned reference is to the action's own list, which the next Evaluate, Enable or Disable
// empties. Copy what must last longer.
const InputAction::Changes& InputAction::Evaluate(double now) {
    changes_.count = 0;
    pressedThisFrame_ = releasedThisFrame_ = performedThisFrame_ = false;
    if (phase_ == InputActionPhase::Disabled) return changes_;

    Vector2 value;
    float actuation;
    bool tapped;
    Read(value, actuation, tapped);
    const Vector2 previous = value_;
    value_ = value;
    const InputInteraction& in = desc_->interaction;

    // A Value action with an interaction also goes this way and follows press rules.
    if (desc_->type == InputActionType::Button || in.type != InputInteraction::Type::None) {
        const float pressPoint = in.type == InputInteraction::Type::None ? 0.5f : in.pressPoint;
        EvaluatePress(value, actuation >= pressPoint, tapped, now);
        return changes_;
    }
    const bool changed = value.x != previous.x || value.y != previous.y;
    // Reports each change of value, including the return to zero, without Started or Canceled. The
    // phase then follows the actuation, whatever Emit set.
    if (desc_->type == InputActionType::PassThrough) {
        if (changed) Emit(InputActionPhase::Performed, value);
        phase_ = actuation > 0 ? InputActionPhase::Performed : InputActionPhase::Waiting;
        return changes_;
    }
    // Value.
    const bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    const bool wasPressed = pressed_;
    // The press flags use 0.5, while the phase below starts at anything above 0: a stick at 0.2
    // has started the action but does not count as pressed.
    pressed_ = actuation >= 0.5f;
    pressedThisFrame_ = !wasPressed && pressed_;
    releasedThisFrame_ = wasPressed && !pressed_;
    // For strengths 0, 0.3, 0.3, 0.6, 0 the frames emit nothing, Started with Performed, nothing,
    // Performed, and Canceled.
    if (actuation > 0 && !active) {
        Emit(InputActionPhase::Started, value);
        Emit(InputActionPhase::Performed, value);
    } else if (actuation > 0 && changed) {
        Emit(InputActionPhase::Performed, value);
    } else if (actuation == 0 && active) {
        Emit(InputActionPhase::Canceled, value);
    }
    return changes_;
}

}  // namespace engine
