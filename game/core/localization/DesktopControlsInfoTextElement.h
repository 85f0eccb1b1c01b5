#pragma once
// A line of the desktop controls help ("Jump: Space"): each time it is enabled the part of the label
// after the last divider is replaced by the key's localized text, so enabling again gives the same line.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class DesktopControlsInfoTextElement : public engine::Behaviour {
    ENGINE_CLASS(DesktopControlsInfoTextElement, engine::Behaviour)

  public:
    // Content.
    std::string _itemName;
    std::string _divider;  // kept in the line; not found (or empty): the whole old text goes
    bool _addSpace = false;
    engine::Ref<engine::Text> _text;  // none: the label beside it

  protected:
    void OnEnable() override;
};
