/*
 * Trims blanks from both ends of a text, with the Blanks value choosing which characters count;
 * the result is a view into the caller's text and lives no longer than that text.
 */
#include "core/Trim.h"

namespace mvf {

namespace {

bool isBlank(char c, Blanks blanks) {
    switch (blanks) {
    case Blanks::SpaceTab:
        return c == ' ' || c == '\t';
    case Blanks::SpaceTabCr:
        return c == ' ' || c == '\t' || c == '\r';
    case Blanks::Whitespace:
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    case Blanks::ControlAndSpace:
        // Compared unsigned, so UTF-8 bytes from 0x80 up stay, and only control bytes and space
        // are blank.
        return static_cast<unsigned char>(c) <= ' ';
    }
    return false;
}

} // namespace

std::string_view trimView(std::string_view text, Blanks blanks) {
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first], blanks))
        ++first;
    while (last > first && isBlank(text[last - 1], blanks))
        --last;
    return text.substr(first, last - first);
}

} // namespace mvf
