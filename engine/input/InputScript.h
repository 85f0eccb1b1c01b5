#pragma once
// The scripted input file (--input FILE): device events by frame, for tests and demos.
//
//   {"events": [
//     {"frame": 1, "type": "keyDown", "key": "W"},
//     {"frame": 9, "type": "keyUp", "key": "W"},
//     {"frame": 2, "type": "mouseMove", "position": [640, 360]},     // delta follows from the move
//     {"frame": 2, "type": "mouseDelta", "delta": [12, -3]},         // movement only (locked cursor)
//     {"frame": 3, "type": "mouseDown", "button": "left"},          // left, right, middle
//     {"frame": 4, "type": "mouseUp", "button": "left"},
//     {"frame": 5, "type": "scroll", "delta": [0, 1]},
//     {"frame": 6, "type": "touchBegan", "finger": 0, "position": [100, 120]},
//     {"frame": 7, "type": "touchMoved", "finger": 0, "position": [130, 120]},
//     {"frame": 8, "type": "touchEnded", "finger": 0, "position": [130, 120]},  // or touchCanceled
//     {"frame": 6, "type": "axis", "name": "Horizontal", "value": 0.5},        // touch-controls axis
//     {"frame": 6, "type": "control", "path": "<OnScreen>/leftStick", "value": [0.5, 0]},  // or a number
//     {"frame": 6, "type": "buttonDown", "key": "E"},                          // touch-controls button key
//     {"frame": 7, "type": "buttonUp", "key": "E"},
//     {"frame": 1, "type": "screenSize", "size": [1280, 720]}
//   ]}
//
// Frame 1 is the first frame after the script is loaded; events of one frame apply in file order.
// Positions are screen pixels from the bottom-left corner.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentValue.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct ScriptedInputEvent {
    int64_t frame = 1;
    InputEvent event;
};

// The events in frame order (stable for events of one frame). Every problem is added to `errors`; the
// result is meaningful only when none was added.
std::vector<ScriptedInputEvent> ParseInputScript(const ContentValue& root, const std::string& file,
                                                 ContentErrors& errors);

}  // namespace engine
