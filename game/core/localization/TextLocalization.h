#pragma once
// Puts a key's localized text on a label each time it is enabled (and on UpdateView), optionally in
// capitals. The label is the basic text widget set in content or beside it, else the rich text label.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class TextLocalization : public engine::Behaviour {
    ENGINE_CLASS(TextLocalization, engine::Behaviour)

  public:
    // Content.
    std::string _itemName;
    bool _isUpperCase = false;
    engine::Ref<engine::Text> _text;            // a basic label (not a TextLabel); optional
    engine::Ref<engine::TextLabel> _textLabel;  // optional

    void UpdateView();

  protected:
    void OnEnable() override;

  private:
    void FindLabels();
    bool _searched = false;
};
