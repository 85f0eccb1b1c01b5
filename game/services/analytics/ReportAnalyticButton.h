#pragma once
// A button that reports a content-named event to the analytics manager when clicked.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class ReportAnalyticButton : public engine::Behaviour {
    ENGINE_CLASS(ReportAnalyticButton, engine::Behaviour)

  public:
    std::string _eventName;
    engine::Ref<engine::Button> _btn;  // the button on this object when not set

  protected:
    void Start() override;

  private:
    void OnClick();
};
