/*
 * Decodes, counts, encodes and upper-cases UTF-8 text. next is the one decoder that length,
 * offsetOf and toUpper step through, so each of them treats a byte that starts no well-formed
 * sequence as one U+FFFD character and moves one byte past it. encode and append write code points
 * back as bytes.
 */
#include "core/Utf8.h"

namespace mvf::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 32;
    // Latin-1 small letters U+00E0 to U+00FE sit 32 above their capitals; U+00F7 is the division
    // sign and has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A pairs capital/small on even/odd code points in these ranges.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    // Here the capital is the odd code point and the small letter the even one after it, the
    // reverse of the ranges above.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c : c - 1;
    return c;
}

} // namespace

char32_t next(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // Example: C3 A9 gives lead bits 0x03, then (0x03 << 6) | 0x29 = 0xE9, "é".
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // A sequence cut off by the end of the text; only its lead byte is consumed.
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(c)) {
            ++pos;
            return kReplacement;
        }
        value = (value << 6) | (c & 0x3F);
    }
    // Overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and surrogate halves
    // are refused. pos moves one byte, so the following bytes are read again on their own.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += extra + 1;
    return value;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        next(text, pos);
    return count;
}

std::size_t offsetOf(std::string_view text, std::size_t characters) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < characters && pos < text.size(); ++i)
        next(text, pos);
    return pos;
}

std::size_t encode(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    // out must hold four bytes; append's buffer does.
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void append(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, encode(c, bytes));
}

std::string toUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = next(text, pos);
        // A U+FFFD written as EF BF BD is real text and goes through upper. One made from a bad
        // byte copies that byte instead, so Windows-1252 text keeps its bytes.
        if (c == kReplacement && text.substr(start, pos - start) != "\xEF\xBF\xBD")
            out.append(text.substr(start, pos - start)); // not UTF-8: the byte as it came
        else
            append(out, upper(c));
    }
    return out;
}

} // namespace mvf::utf8
