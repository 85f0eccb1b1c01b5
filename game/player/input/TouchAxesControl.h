#pragma once
// Feeds a touch widget's two axes (its horizontalAxis and verticalAxis names) into an input control, so
// the action bound there sees the widget as if it were a gamepad stick. The axes are read through the
// touch kit by name, so scripted input that writes the axes drives the widget too. The widget is looked
// up on the control's own object on first use.
//
// Each bridge (joystick, touch pad) derives from this with its widget type and registers _controlPath
// under its own name, after the touch widgets (execution order 100), so the value written is this
// frame's, not the last one's.

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/touch/TouchControls.h"
#include "engine/math/Vector2.h"
#include "game/player/input/FindTouchWidget.h"

namespace MyCustomInput {

template <class Widget>
class TouchAxesControl : public engine::OnScreenControl {
  public:
    const std::string& controlPath() const override { return _controlPath; }
    void SetControlPath(std::string path) override { _controlPath = std::move(path); }

    // The value written last.
    engine::Vector2 input() const { return _input; }

  protected:
    void Update() override {
        Widget* widget = FindTouchWidget(*this, _widget, _reportedMissing);
        if (!widget) return;
        _input = {engine::TouchControls::GetAxis(widget->horizontalAxis),
                  engine::TouchControls::GetAxis(widget->verticalAxis)};
        SendValueToControl(_input);
    }

    std::string _controlPath;

  private:
    engine::Ref<Widget> _widget;
    engine::Vector2 _input;
    bool _reportedMissing = false;
};

}  // namespace MyCustomInput
