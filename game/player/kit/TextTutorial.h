#pragma once
// Switches between the short prompt and the full tutorial text as the character's tutorial toggle says.

#include "engine/core/Ref.h"
#include "game/player/kit/ElementText.h"

namespace engine {
class Text;
}

namespace Vellorin::Skelvane::Interface {

class TextTutorial : public ElementText {
    ENGINE_CLASS(TextTutorial, ElementText)

  public:
    engine::Ref<engine::Text> prompt;
    engine::Ref<engine::Text> tutorial;

  protected:
    // Starts with the prompt shown and the tutorial hidden.
    void Awake() override;
    void Tick() override;
};

}  // namespace Vellorin::Skelvane::Interface
