#pragma once
// A heads-up widget that writes into the text label on its own object.

#include "engine/core/Ref.h"
#include "game/player/kit/Element.h"

namespace engine {
class Text;
}

namespace Vellorin::Skelvane::Interface {

class ElementText : public Element {
    ENGINE_CLASS(ElementText, Element)

  protected:
    void Awake() override;
    // Writes `value` into the label when it differs, so an unchanged read-out costs nothing.
    void SetText(std::string_view value);

    engine::Ref<engine::Text> textMesh;
};

}  // namespace Vellorin::Skelvane::Interface
