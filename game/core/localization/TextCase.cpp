/*
 * Upper-cases UTF-8 text one code point at a time: ToUpperText decodes a sequence, maps the code
 * point and encodes the result, or copies a single byte through when decoding fails. Each code
 * point maps to exactly one, though its length in bytes may change.
 */
#include "game/core/localization/TextCase.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

namespace {

// The C.UTF-8 locale carries Unicode's simple case mappings; without it only ASCII is mapped.
locale_t UnicodeLocale() {
    // Created on first use and kept for the life of the process. newlocale returns null when the
    // system lacks this locale, which Upper checks for.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t Upper(char32_t c) {
    // ASCII never needs the locale, so it is mapped even where that could not be created.
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    const locale_t locale = UnicodeLocale();
    if (!locale) return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
}

// Length of the valid sequence starting at `i` and its code point; 0 when invalid.
size_t Decode(std::string_view s, size_t i, char32_t& out) {
    // The caller must pass an `i` below s.size().
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t length;
    char32_t c;
    char32_t min;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // `min` is the smallest code point that needs this many bytes. The final check uses it to
        // refuse overlong forms: C0 80 would decode to 0, which is below 0x80.
        length = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, so a sequence cut off by the end of the text is never read past it.
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // For D0 B6, c starts as 0x10 and becomes (0x10 << 6) | 0x36 = 0x436. Its capital 0x416 is
        // encoded as D0 96.
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return length;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const size_t length = Decode(text, i, c);
        if (length == 0) {
            // Moves on by one byte only, so a valid sequence right after a stray byte is still
            // decoded.
            out += text[i++];
            continue;
        }
        Encode(Upper(c), out);
        i += length;
    }
    return out;
}
