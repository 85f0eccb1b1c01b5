/*
 * Folds input events into the key, mouse and touch state of one frame. BeginFrame has to run
 * before the frame's Apply calls: it clears the one-frame flags and deltas, then replays the touch
 * events held back earlier. Apply sorts events by type and leaves key edges to SetKey and touch
 * phases to ApplyTouch.
 */
#include "engine/input/detail/DeviceState.h"

#include <algorithm>

namespace engine::detail {

DeviceState& Devices() {
    static DeviceState state;
    return state;
}

void DeviceState::BeginFrame() {
    down.fill(false);
    up.fill(false);
    anyDown = false;
    mouseDelta = {};
    scroll = {};
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Must come after the phases are set to Stationary: a held-back end that still met Began would
    // be put off again, frame after frame.
    if (!deferredTouchEnds.empty()) {
        // Swapping keeps both buffers' capacity: no allocation once warmed up.
        static std::vector<InputEvent> pending;
        // ApplyTouch can append to deferredTouchEnds, so the replay walks a separate list.
        pending.swap(deferredTouchEnds);
        for (const InputEvent& e : pending)
            ApplyTouch(e);
        pending.clear();
    }
}

void DeviceState::SetKey(KeyCode key, bool isDown) {
    const auto i = static_cast<size_t>(key);
    // Ignoring an unchanged state keeps heldCount equal to the number of held keys and prevents a
    // second press edge.
    if (key == KeyCode::None || i >= held.size() || held[i] == isDown) return;
    held[i] = isDown;
    heldCount += isDown ? 1 : -1;
    if (isDown) {
        down[i] = true;
        anyDown = true;
    } else {
        up[i] = true;
    }
}

void DeviceState::ApplyTouch(const InputEvent& e) {
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (e.phase == TouchPhase::Began) {
        if (it != touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
            // A second "began" for a finger already down: treat it as a move.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            return;
        }
        if (it != touches.end()) {
            // The finger lifted this frame and touches again: show the new touch next frame.
            deferredTouchEnds.push_back(e);
            return;
        }
        touches.push_back(Touch{e.finger, e.position, {}, TouchPhase::Began});
        return;
    }
    if (it == touches.end()) return;  // a move or end of a finger we never saw go down
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return;
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    if (ending) {
        // A tap within one frame shows Began now, Ended in the next frame, and is removed in the
        // one after.
        if (it->phase == TouchPhase::Began) {
            deferredTouchEnds.push_back(e);
            return;
        }
        it->phase = e.phase;
    } else if (it->phase != TouchPhase::Began) {
        it->phase = TouchPhase::Moved;
    }
}

void DeviceState::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::Key:
            SetKey(e.key, e.down);
            break;
        case InputEvent::Type::MouseMove:
            if (e.hasPosition) {
                // Without its own delta, a move from (10, 10) to (15, 10) adds (5, 0).
                if (!e.hasDelta) mouseDelta += e.position - mousePosition;
                mousePosition = e.position;
            }
            if (e.hasDelta) mouseDelta += e.delta;
            break;
        case InputEvent::Type::Scroll:
            scroll += e.value;
            break;
        case InputEvent::Type::Touch:
            ApplyTouch(e);
            break;
        case InputEvent::Type::ScreenSize:
            screenSize = e.value;
            break;
        default:
            break;
    }
}

void DeviceState::Reset() {
    *this = DeviceState{};
}

}  // namespace engine::detail
