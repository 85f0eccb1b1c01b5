// SDL events translated into InputEvents: keys by scancode (physical position), the mouse (in screen pixels
// from the bottom-left of the window's drawable area), fingers, and game controllers.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/detail/CursorState.h"
#include "engine/input/detail/SdlInput.h"

namespace engine {

namespace {

// One row of the key map; the rows are read only while ScancodeTable fills its array.
struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// A physical key without a row here stays zero-initialised in the lookup and FeedSdlEvent drops it
// as KeyCode::None, so supporting a new key means adding a row. Scancodes name positions on a US
// keyboard: on a French layout the key printed A reports SDL_SCANCODE_Q and arrives as KeyCode::Q.
constexpr ScancodeKey kScancodes[] = {
    {SDL_SCANCODE_A, KeyCode::A},
    {SDL_SCANCODE_B, KeyCode::B},
    {SDL_SCANCODE_C, KeyCode::C},
    {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_E, KeyCode::E},
    {SDL_SCANCODE_F, KeyCode::F},
    {SDL_SCANCODE_G, KeyCode::G},
    {SDL_SCANCODE_H, KeyCode::H},
    {SDL_SCANCODE_I, KeyCode::I},
    {SDL_SCANCODE_J, KeyCode::J},
    {SDL_SCANCODE_K, KeyCode::K},
    {SDL_SCANCODE_L, KeyCode::L},
    {SDL_SCANCODE_M, KeyCode::M},
    {SDL_SCANCODE_N, KeyCode::N},
    {SDL_SCANCODE_O, KeyCode::O},
    {SDL_SCANCODE_P, KeyCode::P},
    {SDL_SCANCODE_Q, KeyCode::Q},
    {SDL_SCANCODE_R, KeyCode::R},
    {SDL_SCANCODE_S, KeyCode::S},
    {SDL_SCANCODE_T, KeyCode::T},
    {SDL_SCANCODE_U, KeyCode::U},
    {SDL_SCANCODE_V, KeyCode::V},
    {SDL_SCANCODE_W, KeyCode::W},
    {SDL_SCANCODE_X, KeyCode::X},
    {SDL_SCANCODE_Y, KeyCode::Y},
    {SDL_SCANCODE_Z, KeyCode::Z},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_1, KeyCode::Alpha1},
    {SDL_SCANCODE_2, KeyCode::Alpha2},
    {SDL_SCANCODE_3, KeyCode::Alpha3},
    {SDL_SCANCODE_4, KeyCode::Alpha4},
    {SDL_SCANCODE_5, KeyCode::Alpha5},
    {SDL_SCANCODE_6, KeyCode::Alpha6},
    {SDL_SCANCODE_7, KeyCode::Alpha7},
    {SDL_SCANCODE_8, KeyCode::Alpha8},
    {SDL_SCANCODE_9, KeyCode::Alpha9},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_F1, KeyCode::F1},
    {SDL_SCANCODE_F2, KeyCode::F2},
    {SDL_SCANCODE_F3, KeyCode::F3},
    {SDL_SCANCODE_F4, KeyCode::F4},
    {SDL_SCANCODE_F5, KeyCode::F5},
    {SDL_SCANCODE_F6, KeyCode::F6},
    {SDL_SCANCODE_F7, KeyCode::F7},
    {SDL_SCANCODE_F8, KeyCode::F8},
    {SDL_SCANCODE_F9, KeyCode::F9},
    {SDL_SCANCODE_F10, KeyCode::F10},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1},
    {SDL_SCANCODE_KP_2, KeyCode::Keypad2},
    {SDL_SCANCODE_KP_3, KeyCode::Keypad3},
    {SDL_SCANCODE_KP_4, KeyCode::Keypad4},
    {SDL_SCANCODE_KP_5, KeyCode::Keypad5},
    {SDL_SCANCODE_KP_6, KeyCode::Keypad6},
    {SDL_SCANCODE_KP_7, KeyCode::Keypad7},
    {SDL_SCANCODE_KP_8, KeyCode::Keypad8},
    {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
};

// Built by the lambda on the first call and kept for the rest of the program, so each key event
// costs one array read instead of a search through kScancodes. The array has no bounds check:
// callers must keep the index within 0 to SDL_NUM_SCANCODES - 1.
const std::array<KeyCode, SDL_NUM_SCANCODES>& ScancodeTable() {
    static const auto table = [] {
        std::array<KeyCode, SDL_NUM_SCANCODES> t{};
        for (const ScancodeKey& s : kScancodes)
            t[s.scancode] = s.key;
        return t;
    }();
    return table;
}

// Drawable size and the factor from window to drawable coordinates for the window of an event.
struct Surface {
    Vector2 size;
    Vector2 scale{1, 1};
};

// Starts from the size Input knows and a scale of 1, and keeps those when the id is 0 or names no
// living window. On a high-density display an 800x600 window with a 1600x1200 drawable gives size
// {1600, 1200} and scale {2, 2}.
Surface SurfaceOf(Uint32 windowId) {
    Surface s{Input::screenSize()};
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) return s;
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // Without a usable drawable size the window's own size stands in, which makes the scale 1.
    if (dw <= 0 || dh <= 0) {
        dw = w;
        dh = h;
    }
    // Each result is replaced only when its inputs are positive, which prevents a division by zero
    // and keeps the fallback values for a window with no area.
    if (w > 0 && h > 0) s.scale = {float(dw) / float(w), float(dh) / float(h)};
    if (dw > 0 && dh > 0) s.size = {float(dw), float(dh)};
    return s;
}

// Scales to drawable pixels, then flips y, because SDL counts it down from the top. In the 800x600
// window with a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 ScreenPoint(Uint32 windowId, int x, int y) {
    const Surface s = SurfaceOf(windowId);
    return {float(x) * s.scale.x, s.size.y - float(y) * s.scale.y};
}

// SDL numbers the middle button before the right one, while the game's order is left, right,
// middle, so the value can't be found by subtracting one. Further buttons give -1, which the
// caller drops.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL's finger ids are large and arbitrary; the game sees small ids, the lowest free one per new finger.
class FingerIds {
  public:
    // Asking again for a finger that is already known returns the id it has. With ids 0 and 1 in
    // use, lifting 0 and touching anew hands out 0 again, while the other finger keeps 1.
    int Acquire(SDL_FingerID id) {
        if (int found = Find(id); found >= 0) return found;
        int small = 0;
        // Tries 0, 1, 2 and so on until no entry uses the number; n fingers can block at most n
        // numbers, so the loop ends.
        while (std::any_of(ids_.begin(), ids_.end(), [&](const auto& p) { return p.second == small; }))
            ++small;
        ids_.emplace_back(id, small);
        return small;
    }
    // Returns -1 for an unknown finger; valid ids start at 0, so callers test the sign.
    int Find(SDL_FingerID id) const {
        for (const auto& [sdl, small] : ids_)
            if (sdl == id) return small;
        return -1;
    }
    void Release(SDL_FingerID id) {
        std::erase_if(ids_, [&](const auto& p) { return p.first == id; });
    }

  private:
    std::vector<std::pair<SDL_FingerID, int>> ids_;
};

FingerIds& Fingers() {
    static FingerIds ids;
    return ids;
}

// SDL gives finger positions as fractions of the window from its top-left corner, so they are
// multiplied by the drawable size and need no scale. On a 1600x1200 surface (0.25, 0.25) becomes
// (400, 900).
void FeedFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    const Surface s = SurfaceOf(f.windowID);
    const Vector2 position{f.x * s.size.x, (1.0f - f.y) * s.size.y};
    if (type == SDL_FINGERDOWN) {
        InputSystem::InjectTouch(Fingers().Acquire(f.fingerId), TouchPhase::Began, position);
        return;
    }
    const int finger = Fingers().Find(f.fingerId);
    // A motion or lift can come without a known touch-down, for instance after the test reset has
    // emptied the ids; there is no touch to update then.
    if (finger < 0) return;
    if (type == SDL_FINGERMOTION) {
        InputSystem::InjectTouch(finger, TouchPhase::Moved, position);
    } else {
        InputSystem::InjectTouch(finger, TouchPhase::Ended, position);
        // The number is free for the next finger from here on. If that finger lands while the old
        // touch still shows as ended, DeviceState::ApplyTouch holds its Began back until the next
        // frame.
        Fingers().Release(f.fingerId);
    }
}

// Game controllers: sticks and the d-pad as two-axis controls, buttons and triggers as 0..1.
struct Gamepads {
    struct Close {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    // Owns the opened controllers: SDL delivers axis and button events only for a controller that
    // is open, so dropping a handle silences it.
    std::vector<std::unique_ptr<SDL_GameController, Close>> open;
    // SDL reports one axis or d-pad button at a time, so the last state is kept here to send both
    // components together. Stick values are stored before the dead zone is applied.
    Vector2 leftStick, rightStick, dpad;
};

Gamepads& Pads() {
    static Gamepads pads;
    return pads;
}

// Sticks rest a little off centre; readings inside this radius are zero and the rest is rescaled.
constexpr float kStickDeadZone = 0.125f;

// Works on the length of the vector, not on each axis, so the direction is kept. The range from
// 0.125 to 1 is stretched to 0 to 1 so output grows from zero at the edge: (0.5625, 0) gives
// (0.5625 - 0.125) / 0.875 = 0.5. A corner reading of (1, 1) is cut to length 1, about (0.71,
// 0.71).
Vector2 DeadZoned(Vector2 v) {
    const float m = v.magnitude();
    // Also covers a length of zero, which the division by m below could not take.
    if (m <= kStickDeadZone) return {};
    const float scaled = std::min(1.0f, (m - kStickDeadZone) / (1.0f - kStickDeadZone));
    return v * (scaled / m);
}

// Sint16 reaches -32768, one step further than its positive end, so dividing by 32767 can fall
// just below -1; the clamp catches that.
float AxisValue(Sint16 raw) {
    return std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
}

// Stick axes update the stored pair and go on to the shared code at the end; triggers are sent at
// once and return.
void FeedControllerAxis(const SDL_ControllerAxisEvent& a) {
    Gamepads& p = Pads();
    const float v = AxisValue(a.value);
    switch (a.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            p.leftStick.x = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            p.leftStick.y = -v;
            break;  // SDL's y grows downwards
        case SDL_CONTROLLER_AXIS_RIGHTX:
            p.rightStick.x = v;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            p.rightStick.y = -v;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // A trigger has a single axis, so its value travels in x with y at 0, and no dead zone
            // is applied.
            InputSystem::InjectControl("<Gamepad>/leftTrigger", {v, 0});
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            InputSystem::InjectControl("<Gamepad>/rightTrigger", {v, 0});
            return;
        default:
            return;
    }
    // Only the four stick axes get this far. The whole stick is sent even though one axis changed,
    // because the dead zone depends on both: x = 0.1 counts as zero alone but not beside y = 0.6.
    const bool left = a.axis == SDL_CONTROLLER_AXIS_LEFTX || a.axis == SDL_CONTROLLER_AXIS_LEFTY;
    InputSystem::InjectControl(left ? "<Gamepad>/leftStick" : "<Gamepad>/rightStick",
                               DeadZoned(left ? p.leftStick : p.rightStick));
}

void FeedControllerButton(const SDL_ControllerButtonEvent& b, bool down) {
    const float v = down ? 1.0f : 0.0f;
    Gamepads& p = Pads();
    // Stays null for the d-pad cases, which change p.dpad instead; the end of the function uses
    // that to choose what to send.
    const char* path = nullptr;
    switch (b.button) {
        case SDL_CONTROLLER_BUTTON_A:
            path = "<Gamepad>/buttonSouth";
            break;
        case SDL_CONTROLLER_BUTTON_B:
            path = "<Gamepad>/buttonEast";
            break;
        case SDL_CONTROLLER_BUTTON_X:
            path = "<Gamepad>/buttonWest";
            break;
        case SDL_CONTROLLER_BUTTON_Y:
            path = "<Gamepad>/buttonNorth";
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            path = "<Gamepad>/leftShoulder";
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            path = "<Gamepad>/rightShoulder";
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            path = "<Gamepad>/leftStickPress";
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            path = "<Gamepad>/rightStickPress";
            break;
        case SDL_CONTROLLER_BUTTON_START:
            path = "<Gamepad>/start";
            break;
        case SDL_CONTROLLER_BUTTON_BACK:
            path = "<Gamepad>/select";
            break;
        // The four d-pad buttons act as signs on two axes, with up and right positive. Holding up
        // and right together gives (1, 1), which is not shortened to length 1.
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            p.dpad.y = down ? 1.0f : 0.0f;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            p.dpad.y = down ? -1.0f : 0.0f;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            p.dpad.x = down ? -1.0f : 0.0f;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            p.dpad.x = down ? 1.0f : 0.0f;
            break;
        default:
            return;
    }
    if (path)
        InputSystem::InjectControl(path, {v, 0});
    else
        InputSystem::InjectControl("<Gamepad>/dpad", p.dpad);
}

}  // namespace

// Translates a single event; types without a case are ignored. Positions, sizes and mouse deltas
// are converted to drawable pixels with y growing upwards before they leave this function.
void InputSystem::FeedSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat says nothing new about whether the key is held, so only real presses and
            // releases pass.
            if (event.key.repeat) return;
            const SDL_Scancode sc = event.key.keysym.scancode;
            // The scancode comes from outside and is used as an array index on the next line.
            if (sc < 0 || sc >= SDL_NUM_SCANCODES) return;
            const KeyCode key = ScancodeTable()[sc];
            if (key != KeyCode::None) InjectKey(key, event.type == SDL_KEYDOWN);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as touches
            const Surface s = SurfaceOf(event.motion.windowID);
            InputEvent e =
                InputEvent::MousePosition(ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y));
            // With a delta present, DeviceState::Apply adds it instead of the difference between
            // positions. That matters in relative mouse mode, where the cursor stays put while
            // xrel and yrel still report motion. At scale 2 a motion of (3, 4) becomes (6, -8).
            e.hasDelta = true;
            e.delta = {float(event.motion.xrel) * s.scale.x, -float(event.motion.yrel) * s.scale.y};
            Queue(std::move(e));
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) return;
            // The position is queued ahead of the button, so the press follows it in event order
            // even if no motion event came before the click.
            InputEvent move =
                InputEvent::MousePosition(ScreenPoint(event.button.windowID, event.button.x, event.button.y));
            move.hasDelta = true;  // a click reports where it happened, not a movement
            Queue(std::move(move));
            InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports both directions with the opposite sign, so multiplying by -1
            // restores the usual one. The precise values keep the fractions that smooth-scrolling
            // devices send.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InjectScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(event.tfinger, event.type);
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event type, which is a device index, as SDL_GameControllerOpen expects, not
            // an instance id. A failed open returns null and adds nothing; otherwise the list
            // takes ownership of the handle.
            if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which))
                Pads().open.emplace_back(c);
            return;
        case SDL_CONTROLLERAXISMOTION:
            FeedControllerAxis(event.caxis);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            FeedControllerButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_WINDOWEVENT:
            // SDL sends this for resizes made by the user and by the program alike. The size is
            // read again through SurfaceOf because the event carries window coordinates, not
            // drawable pixels.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                const Surface s = SurfaceOf(event.window.windowID);
                SetScreenSize(s.size);
            }
            return;
        default:
            return;
    }
}

// Drains SDL's queue completely, passing events on in the order they arrived. When the event
// subsystem isn't running it stops after registration, so programs without SDL input can call it
// too.
void InputSystem::PollSdlEvents() {
    EnsureRegistered();
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        FeedSdlEvent(event);
}

namespace detail {

// Compares the request with what was last applied, so calling it every frame costs little. Every
// early return leaves the applied fields alone, which keeps an unfulfilled request pending.
void ApplyCursorToSdl() {
    CursorState& c = CursorStateRef();
    if (c.appliedValid && c.appliedVisible == c.visible && c.appliedLock == c.lockState) return;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return;  // no window has focus yet: try again next frame
    // All three settings are written each time, so leaving a mode also undoes it: going from
    // Locked to Confined turns relative mode off and the grab on. Locked hides the cursor even
    // when visible is true.
    SDL_ShowCursor(c.visible && c.lockState != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(c.lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, c.lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    // Recorded only after the calls above, since these fields are what suppresses the next
    // application.
    c.appliedValid = true;
    c.appliedVisible = c.visible;
    c.appliedLock = c.lockState;
}

}  // namespace detail

}  // namespace engine

// Clears finger ids and stick state so one test can't affect the next. The open controllers are
// kept, because SDL announces a connected device once and would not send the added event again.
ENGINE_ON_TEST_RESET() {
    engine::Fingers() = {};
    engine::Pads().leftStick = engine::Pads().rightStick = engine::Pads().dpad = {};
}
