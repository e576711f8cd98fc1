#pragma once

#include <string>
#include <string_view>

namespace mvf {

// Which characters count as blank at the ends of a text. Each reader keeps the set its input
// has always been read with, so the choice is made per call.
enum class Blanks {
    SpaceTab,        // " \t": a value inside one line (INI values, typed tares)
    SpaceTabCr,      // " \t\r": a line that may still carry a Windows line end
    Whitespace,      // " \t\r\n": a value that may span or end lines (paths, HTTP header values)
    ControlAndSpace, // every byte up to ' ', control characters included (scale frames, typed logins)
};

// The text without blanks at either end.
std::string_view trimView(std::string_view text, Blanks blanks);

inline std::string trim(std::string_view text, Blanks blanks) {
    return std::string(trimView(text, blanks));
}

} // namespace mvf
