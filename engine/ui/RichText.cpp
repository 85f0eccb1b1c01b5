/*
 * Splits marked-up text into plain text and a list of style runs, and finds the run for a given
 * character. Parse walks the markup once, copying literal chunks and turning each recognised tag
 * into a change of the current colour or bold depth, which opens a run at the codepoint reached so
 * far. RunAt then searches those runs by codepoint, so both sides must count codepoints of the
 * plain text, not bytes.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 10> kNames = {{{"white", Color::white()},
                                                      {"black", Color::black()},
                                                      {"red", Color::red()},
                                                      {"green", Color::green()},
                                                      {"blue", Color::blue()},
                                                      {"yellow", Color::yellow()},
                                                      {"cyan", Color::cyan()},
                                                      {"magenta", Color::magenta()},
                                                      {"grey", Color::gray()},
                                                      {"orange", Color{1.0f, 0.65f, 0.0f, 1.0f}}}};
    for (const Named& n : kNames)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    return false;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte character
// counts once.
std::uint32_t CountCodepoints(std::string_view s) {
    std::uint32_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// `markup` must not point into `out.plain`, which is cleared before the markup is read.
void RichText::Parse(std::string_view markup, RichText& out) {
    out.plain.clear();
    out.runs.clear();
    // The initial run at 0 gives startRun a back() to look at and RunAt a result even for empty
    // text.
    out.runs.push_back({});
    // Nested colours: the stack holds the colours to return to.
    Color stack[8];
    int depth = 0;
    int boldDepth = 0;
    std::uint32_t cp = 0;
    Color current = Color::white();
    auto startRun = [&] {
        // Tags with no text between them share one run: "<b><color=red>hi" rewrites the run at 0
        // twice instead of adding two, so firstCodepoint strictly increases.
        RichTextRun run{cp, current, boldDepth > 0};
        if (out.runs.back().firstCodepoint == cp)
            out.runs.back() = run;
        else
            out.runs.push_back(run);
    };
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            size_t close = markup.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = markup.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    // A stray closing tag is swallowed without pushing the depth below 0, so a
                    // later <b> still turns bold on.
                    boldDepth = std::max(0, boldDepth - 1);
                } else if (tag.starts_with("color=")) {
                    std::string_view value = tag.substr(6);
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    Color c;
                    // A value that is neither valid hex nor a known name clears `handled`, and the
                    // whole tag then stays as text.
                    if (auto hex = value.starts_with('#') ? Color::FromHex(value) : std::nullopt)
                        c = *hex;
                    else if (!NamedColor(value, c))
                        handled = false;
                    if (handled) {
                        if (depth < 8) stack[depth++] = current;
                        current = c;
                    }
                } else if (tag == "/color") {
                    current = depth > 0 ? stack[--depth] : Color::white();
                } else {
                    handled = false;
                }
                if (handled) {
                    startRun();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Searching from i + 1 steps over a '<' that opened no tag. In "a < b <b>x" the first '<'
        // pairs with the only '>', matches nothing, and "< b " is copied; the real <b> is parsed
        // next.
        size_t next = markup.find('<', i + 1);
        if (next == std::string_view::npos) next = markup.size();
        std::string_view chunk = markup.substr(i, next - i);
        out.plain.append(chunk);
        cp += CountCodepoints(chunk);
        i = next;
    }
}

const RichTextRun& RichText::RunAt(std::uint32_t codepoint) const {
    // Finds the first run starting after the codepoint and steps back one: with runs at 0 and 3,
    // codepoint 2 gives the first and 3 the second.
    auto it = std::upper_bound(runs.begin(), runs.end(), codepoint,
                               [](std::uint32_t c, const RichTextRun& r) { return c < r.firstCodepoint; });
    return it == runs.begin() ? runs.front() : *(it - 1);
}

}  // namespace engine
