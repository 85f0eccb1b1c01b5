#pragma once
// A text label on the user interface, shaped with HarfBuzz after bidirectional reordering with FriBidi,
// so Russian, Turkish, Arabic (joined, right to left) and the other languages come out right. The text
// is laid out in the element's rectangle at the screen's pixel size (crisp on any canvas scale), aligned
// by `alignment`, wrapped at the rectangle's width or left to overflow it, and lines below the rectangle
// are cut off (`verticalOverflow` Truncate) or drawn anyway. With `richText` the label reads <color> and
// <b> tags (RichText.h). Layout runs again only when the text, its style or its box changed.
//
// As a layout element it asks for its unwrapped width and, at the width it is given, its height.

#include <memory>
#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class FontAsset;

enum class HorizontalWrapMode { Wrap, Overflow };
ENGINE_DECLARE_ENUM(HorizontalWrapMode);
enum class VerticalWrapMode { Truncate, Overflow };
ENGINE_DECLARE_ENUM(VerticalWrapMode);

class Text : public Graphic, public ILayoutElement {
    ENGINE_CLASS(Text, Graphic)

  public:
    Text();
    ~Text() override;

    Ref<FontAsset> font;  // none: the default font
    float fontSize = 32;  // canvas units per em
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = false;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The face this label draws with (null when no font can be loaded).
    const Font* resolvedFont() const;
    // The text without markup.
    const std::string& plainText() const;

    void PopulateQuads(UIQuadWriter& out) const override;
    // The glyph quads of the last layout, in pixels of the box, y down (for tests and tools).
    const TextLayoutResult& layout() const { return layout_; }

    float minSize(int) const override { return 0; }
    float preferredSize(int axis) const override;
    float flexibleSize(int) const override { return -1; }

  protected:
    // The font size actually used for a box, in canvas units; labels that shrink to fit override it.
    virtual float EffectiveFontSize(Vector2 boxSize) const;
    TextStyle StyleFor(float size) const;

  private:
    void Parse() const;

    std::string text_;
    // Caches, refreshed on change.
    mutable std::string parsedFrom_;
    mutable bool parsedRich_ = false;
    mutable bool parsedOnce_ = false;
    mutable RichText rich_;
    mutable TextLayoutResult layout_;
    mutable std::string layoutKeyText_;
    mutable TextStyle layoutKeyStyle_;
    mutable Vector2 layoutKeyBox_;
    mutable const Font* layoutKeyFont_ = nullptr;
    mutable std::string measureKeyText_;
    mutable float measureKeySize_ = -1;
    mutable float measureKeyWidth_ = -1;
    mutable Vector2 measured_;
    mutable float measuredWidth_ = 0;
};

// The game's rich-text label: markup on by default, and optional shrinking of the font (in whole
// steps between fontSizeMin and fontSizeMax) until the text fits its rectangle.
class TextLabel : public Text {
    ENGINE_CLASS(TextLabel, Text)

  public:
    TextLabel() { richText = true; }

    bool enableAutoSizing = false;
    float fontSizeMin = 10;
    float fontSizeMax = 72;

  protected:
    float EffectiveFontSize(Vector2 boxSize) const override;

  private:
    mutable std::string fitKeyText_;
    mutable Vector2 fitKeyBox_;
    mutable float fitSize_ = -1;
};

}  // namespace engine
