#pragma once
// The markup labels understand: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> ... </color>, and
// <b> ... </b>. Anything else, including a malformed tag, stays in the text as written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct RichTextRun {
    std::uint32_t firstCodepoint = 0;  // in the plain text
    Color color = Color::white();
    bool bold = false;
};

struct RichText {
    std::string plain;
    // Runs in order of firstCodepoint, the first at 0; colours multiply the label's colour.
    std::vector<RichTextRun> runs;

    // Reuses the storage of `out`.
    static void Parse(std::string_view markup, RichText& out);
    // The run covering `codepoint`.
    const RichTextRun& RunAt(std::uint32_t codepoint) const;
};

}  // namespace engine
