#pragma once
// Where input enters the engine. Three sources feed one queue of InputEvents:
//   - SDL events, handed over by the window (FeedSdlEvent, installed as the window's event listener) or
//     polled here when no window does it (PollSdlEvents);
//   - a scripted input file (LoadScript, the app's --input FILE), whose events are queued on their frames;
//   - injection by tests (InjectKey and the others).
// At the start of each frame, before anything else reads input, the queued events are applied: Input,
// Cursor and the touch-controls kit take their new state, then every enabled InputActionsReceiver
// evaluates its actions and delivers their phase changes. Events queued during a frame count from the
// start of the next one.

#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

class InputActionsReceiver;

class InputSystem {
  public:
    // Makes sure the system takes part in the frame; every entry point below calls it.
    static void EnsureRegistered();

    // Translates one SDL event (keys, mouse, wheel, fingers, game controllers) and queues it.
    static void FeedSdlEvent(const SDL_Event& event);
    // Drains SDL's own queue into ours when SDL's event subsystem is running and no window pumps it.
    static void PollSdlEvents();

    // Reads a scripted input file; its events are queued from the next frame on, frame 1 being the first
    // frame after the call. On failure returns false and fills `errors` (file, JSON path, problem);
    // the previous script, if any, is left as it was.
    static bool LoadScript(const std::string& path, ContentErrors& errors);
    // The same from text; `fileName` names it in errors.
    static bool LoadScriptText(std::string_view text, const std::string& fileName, ContentErrors& errors);
    // True once every event of the loaded script has been queued (or no script is loaded).
    static bool scriptFinished();

    static void Queue(InputEvent event);
    static void InjectKey(KeyCode key, bool down) { Queue(InputEvent::KeyEvent(key, down)); }
    static void InjectMouseButton(int button, bool down) {
        Queue(InputEvent::KeyEvent(MouseButtonKey(button), down));
    }
    static void InjectMousePosition(Vector2 position) { Queue(InputEvent::MousePosition(position)); }
    static void InjectMouseDelta(Vector2 delta) { Queue(InputEvent::MouseDelta(delta)); }
    static void InjectScroll(Vector2 delta) { Queue(InputEvent::ScrollEvent(delta)); }
    static void InjectTouch(int finger, TouchPhase phase, Vector2 position) {
        Queue(InputEvent::TouchEvent(finger, phase, position));
    }
    static void InjectAxis(std::string name, float value) {
        Queue(InputEvent::AxisEvent(std::move(name), value));
    }
    static void InjectControl(std::string path, Vector2 value) {
        Queue(InputEvent::ControlEvent(std::move(path), value));
    }
    static void InjectButtonKey(KeyCode key, bool down) { Queue(InputEvent::TouchKeyEvent(key, down)); }
    // The screen size positions refer to; the window calls it when it opens or resizes.
    static void SetScreenSize(Vector2 size) { Queue(InputEvent::ScreenSizeEvent(size)); }

    // Receivers register while enabled; the system evaluates them each frame in registration order.
    static void AddReceiver(InputActionsReceiver* receiver);
    static void RemoveReceiver(InputActionsReceiver* receiver);
};

}  // namespace engine
