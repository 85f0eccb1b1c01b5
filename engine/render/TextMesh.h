#pragma once
// Text in the world: a label laid out with the game's font (bidirectional, shaped, so Arabic joins and
// runs right to left) and drawn in the object's local x-y plane, readable from -z, or turned to the camera
// with `faceCamera`. One em is `characterSize` metres; the glyphs are rasterised at `fontSize` pixels per
// em. `pivot` is the point of the text's box placed at the object (0.5, 0.5: the centre). Layout happens
// only when the text or its style changed, and only while something draws.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAlignmentFields.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextMesh : public Behaviour {
    ENGINE_CLASS(TextMesh, Behaviour)

  public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int pixels);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float metresPerEm);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    // Wraps at this width in metres; 0 keeps each line whole.
    float maxWidth() const { return maxWidth_; }
    void SetMaxWidth(float metres);

    Vector2 pivot{0.5f, 0.5f};
    bool faceCamera = false;

    float pixelsPerUnit() const;
    // Lays the text out again if it changed; `atlas` may be null to measure only.
    const TextLayoutResult& Layout(const Font& font, GlyphAtlas* atlas);
    bool layoutDirty() const { return dirty_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string text_;
    int fontSize_ = 48;
    float characterSize_ = 0.5f;
    Color color_ = Color::white();
    TextAlignment alignment_ = TextAlignment::Center;
    float maxWidth_ = 0.0f;
    TextLayoutResult layout_;
    const GlyphAtlas* layoutAtlas_ = nullptr;
    bool dirty_ = true;
    int listSlot_ = -1;
};

}  // namespace engine
