#pragma once
// How a label is laid out: size, colour, alignment in its box, wrapping.

#include "engine/math/Color.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 32.0f;  // pixels per em, rounded to whole pixels
    Color color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    bool wrap = false;         // break lines at spaces to fit the box width
    float lineSpacing = 1.0f;  // multiple of the font's line height
};

}  // namespace engine
