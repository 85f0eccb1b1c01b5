/*
 * Holds a label's text and style and caches the layout made from them. The setters ignore
 * unchanged values and set dirty_ when the layout depends on the new one; Layout() then rebuilds
 * on its next call. Enabling and disabling move the component in and out of the render scene's
 * text list.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/detail/RenderScene.h"
#include "engine/text/Font.h"

namespace engine {

ENGINE_REGISTER(TextMesh, "TextMesh") {
    r.Field("text", &TextMesh::text_);
    r.Field("fontSize", &TextMesh::fontSize_);
    r.Field("characterSize", &TextMesh::characterSize_);
    r.Field("color", &TextMesh::color_);
    r.Field("alignment", &TextMesh::alignment_);
    r.Field("maxWidth", &TextMesh::maxWidth_);
    r.Field("pivot", &TextMesh::pivot);
    r.Field("faceCamera", &TextMesh::faceCamera);
    r.Handler("SetText", &TextMesh::SetText);
}

TextMesh::TextMesh() = default;

TextMesh::~TextMesh() {
    detail::RenderScene::Get().texts.Remove(listSlot_);
}

void TextMesh::OnEnable() {
    detail::RenderScene::Get().texts.Add(*this, listSlot_);
}

void TextMesh::OnDisable() {
    detail::RenderScene::Get().texts.Remove(listSlot_);
}

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextMesh::SetFontSize(int pixels) {
    if (pixels == fontSize_) return;
    fontSize_ = pixels;
    dirty_ = true;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    dirty_ = true;
}

void TextMesh::SetCharacterSize(float metresPerEm) {
    if (metresPerEm == characterSize_) return;
    characterSize_ = metresPerEm;
    // Without wrapping, this size only changes the scale given by pixelsPerUnit(). With wrapping
    // it also changes the line width in pixels, so lines may break elsewhere.
    if (maxWidth_ > 0.0f) dirty_ = true;
}

void TextMesh::SetMaxWidth(float metres) {
    if (metres == maxWidth_) return;
    maxWidth_ = metres;
    dirty_ = true;
}

float TextMesh::pixelsPerUnit() const {
    // If the clamp leaves 48 as it is, an em of 0.5 metres gives 96 pixels per metre. The lower
    // bound keeps a zero or negative character size from reaching the division.
    return float(ClampFontPixelSize(float(fontSize_))) / std::max(characterSize_, 1e-4f);
}

const TextLayoutResult& TextMesh::Layout(const Font& font, GlyphAtlas* atlas) {
    // A layout made with a null atlas for measuring is not reused once a real atlas is passed.
    if (!dirty_ && layoutAtlas_ == atlas) return layout_;
    TextStyle style;
    style.fontSize = float(fontSize_);
    style.alignment = alignment_;
    style.wrap = maxWidth_ > 0.0f;
    // The colour is applied as a tint when drawing, so changing it needs no new layout.
    style.color = Color::white();
    // The wrap width is converted from metres to layout pixels: 2 metres at 96 pixels per metre is
    // 192.
    TextLayout::Layout(font, atlas, text_, style, {maxWidth_ * pixelsPerUnit(), 0.0f}, layout_);
    layoutAtlas_ = atlas;
    dirty_ = false;
    return layout_;
}

}  // namespace engine
