/*
 * Writes JSON straight into a string, placing commas and escapes as the calls arrive. Each value
 * and each key passes through BeforeValue, which decides on a comma from one flag per open
 * container and from whether a key was just written. The caller must pair Begin with End and
 * follow each Key with one value, since the order of calls is not checked. Clear makes the writer
 * ready for another text.
 */
#include "engine/io/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
size_t Utf8Length(std::string_view s, size_t i) {
    // Bytes are read as unsigned because char may be signed, which would upset the comparisons
    // below. The caller must pass an i inside the text.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n;
    uint32_t cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0)
        n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
        n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
        n = 4, cp = c & 0x07;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // For example, C3 A9 decodes to 0xE9, which is at least 0x80, so the length is 2. C0 AF
    // decodes to 0x2F, which would fit in one byte, so it is refused.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
            ++i;
            continue;
        }
        const size_t n = Utf8Length(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid sequence
            // Moving on by one byte lets the text resynchronize: a cut-off sequence E2 82 yields
            // two replacement characters, and the next valid character is kept.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    out += '"';
}

// For [1,2] the first value finds its array's flag false and sets it, and the second finds it true
// and writes the comma. A value after a key returns early, because Key already handled the comma
// for the whole member.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    // Must run before the push, so that the comma and the flag belong to the parent container.
    BeforeValue();
    out_ += '{';
    hasItems_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    out_ += '}';
    if (!hasItems_.empty()) hasItems_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasItems_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    out_ += ']';
    if (!hasItems_.empty()) hasItems_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(out_, key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
    BeforeValue();
    out_ += fmt::format("{}", value);
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    BeforeValue();
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) {
        out_ += "null";
        return *this;
    }
    std::string text = fmt::format("{}", value);  // shortest text that reads back as the same double
    // Without the suffix a whole value such as 3 would read back as an integer; text with an
    // exponent, such as 1e+20, already reads as a float.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    out_ += text;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

void JsonWriter::Clear() {
    out_.clear();
    hasItems_.clear();
    afterKey_ = false;
}

}  // namespace engine
