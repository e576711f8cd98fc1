/*
 * Reads a signed 32-bit integer written in decimal, or in hexadecimal with a "0x", "0X" or "$"
 * prefix, after an optional sign and with spaces and tabs trimmed. digitsValue builds the unsigned
 * magnitude in 64 bits. Hexadecimal magnitudes up to 0xFFFFFFFF are taken as a 32-bit pattern,
 * while decimal ones must fit the int32 range.
 */
#include "core/IntegerSyntax.h"

#include "core/Trim.h"

#include <limits>

namespace mvf {

namespace {

std::optional<std::int64_t> digitsValue(std::string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + d;
        // Stopping at 0xFFFFFFFF keeps the next multiplication far from 64-bit overflow;
        // "FFFFFFFF" passes, while "100000000" in hexadecimal is refused.
        if (value > 0xFFFFFFFFLL)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> parseIntegerSyntax(std::string_view text) {
    text = trimView(text, Blanks::SpaceTab);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        auto magnitude = digitsValue(text.substr(2), 16);
        if (!magnitude)
            return std::nullopt;
        // The magnitude is read as a 32-bit pattern before the sign is applied: "0xFFFFFFFF" gives
        // -1 and "-0xFFFFFFFF" gives 1.
        std::int64_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*magnitude));
        return static_cast<std::int32_t>(negative ? -value : value);
    }
    if (text.size() > 1 && text[0] == '$') {
        auto magnitude = digitsValue(text.substr(1), 16);
        if (!magnitude)
            return std::nullopt;
        std::int64_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*magnitude));
        return static_cast<std::int32_t>(negative ? -value : value);
    }
    auto magnitude = digitsValue(text, 10);
    if (!magnitude)
        return std::nullopt;
    std::int64_t value = negative ? -*magnitude : *magnitude;
    // Decimal text is range-checked instead: "-2147483648" passes and "2147483648" is refused.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace mvf
