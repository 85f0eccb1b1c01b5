#pragma once
// Input actions as content: a "*.inputactions.json" file of action maps, each a list of actions with
// their bindings to controls. Components refer to it as {"asset": "input/Player.inputactions.json"}; an
// InputActionsReceiver enables it and delivers the actions' phases to handlers named in content.
//
//   {"maps": [{"name": "Player", "actions": [
//     {"name": "Fire", "type": "Button", "bindings": ["<Mouse>/leftButton", "<Keyboard>/space"]},
//     {"name": "Reload", "type": "Button", "interaction": {"type": "hold", "duration": 0.5},
//      "bindings": ["<Keyboard>/i"]},
//     {"name": "Move", "type": "Value", "valueType": "Vector2", "bindings": [
//        {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s",
//         "left": "<Keyboard>/a", "right": "<Keyboard>/d"},
//        "<OnScreen>/leftStick", "<Gamepad>/leftStick"]},
//     {"name": "Lean", "type": "Value", "valueType": "Axis", "bindings": [
//        {"composite": "1DAxis", "negative": "<Keyboard>/q", "positive": "<Keyboard>/e"}]},
//     {"name": "Look", "type": "PassThrough", "valueType": "Vector2", "bindings": ["<Mouse>/delta"]}
//   ]}]}
//
// Action types:
//   Button       started and performed when pressed (actuation reaches the press point, 0.5), canceled
//                when released. valueType is Button (the default).
//   Value        started when the value leaves zero, performed on every change while not zero (the first
//                one included), canceled when it returns to zero. valueType is required.
//   PassThrough  performed on every change of the value, zero included; never started or canceled.
// Interactions (Button and Value actions; replace the default phases):
//   {"type": "press", "pressPoint": 0.5, "behavior": "pressOnly"}   started and performed on press,
//                                                                    canceled on release
//   {"type": "press", "behavior": "releaseOnly"}                     started on press, performed on release
//   {"type": "hold", "duration": 0.4, "pressPoint": 0.5}              started on press, performed once held
//                                                                    for `duration` real seconds, canceled on
//                                                                    release (before or after performing)
// Bindings: a control path string (see ControlPath.h), {"path": "..."}, or a composite:
//   {"composite": "2DVector", "up", "down", "left", "right": paths, "normalize": true}  (diagonals have
//   length 1 unless normalize is false) and {"composite": "1DAxis", "negative", "positive": paths}.
// With several bindings, the one actuated most drives the action.
// Values: a Button action's value is the actuation (a stick's length); an Axis action reads x (bind
// "/y" for the vertical axis); a Vector2 action reads both.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentValue.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/ScriptableObject.h"
#include "engine/input/ControlPath.h"

namespace engine {

enum class InputActionType { Button, Value, PassThrough };
ENGINE_DECLARE_ENUM(InputActionType);
enum class InputValueType { Button, Axis, Vector2 };
ENGINE_DECLARE_ENUM(InputValueType);

struct InputInteraction {
    enum class Type { None, Press, Hold };
    Type type = Type::None;
    float pressPoint = 0.5f;
    float duration = 0.4f;     // hold
    bool releaseOnly = false;  // press
};

struct InputBinding {
    enum class Kind { Control, Vector2Composite, AxisComposite };
    Kind kind = Kind::Control;
    ControlPath control;
    // Composite parts: 2DVector up, down, left, right; 1DAxis negative, positive. Missing parts read 0.
    std::optional<ControlPath> parts[4];
    bool normalize = true;
};

struct InputActionDesc {
    std::string name;
    InputActionType type = InputActionType::Button;
    InputValueType valueType = InputValueType::Button;
    InputInteraction interaction;
    std::vector<InputBinding> bindings;
};

struct InputActionMapDesc {
    std::string name;
    std::vector<InputActionDesc> actions;
};

class InputActionAsset final : public Asset {
    ENGINE_CLASS(InputActionAsset, Asset)

  public:
    // Reads an asset from parsed content; null with every problem in `errors` (naming `file`).
    static std::unique_ptr<InputActionAsset> FromContent(const ContentValue& root, const std::string& file,
                                                         ContentErrors& errors);
    static std::unique_ptr<InputActionAsset> FromText(std::string_view text, const std::string& file,
                                                      ContentErrors& errors);

    const std::vector<InputActionMapDesc>& maps() const { return maps_; }
    const InputActionMapDesc* FindMap(std::string_view name) const;

  private:
    std::vector<InputActionMapDesc> maps_;
};

}  // namespace engine
