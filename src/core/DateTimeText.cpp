/*
 * Converts between DateTime values and text using a Locale's separators and its short date and
 * long time patterns. formatDateTime walks a pattern: runs of d, m, y, h, n and s print fields,
 * quoted text is copied, and am/pm marks print AM or PM and switch h to 12-hour form.
 * tryTextToDateTime reads three numbers in the order the short date pattern gives, then an
 * optional time with an optional AM or PM. It accepts the result only when all the text is read
 * and isValid passes, and textToDateTime throws instead of returning nothing.
 */
#include "core/DateTimeText.h"

#include "platform/base/LocalTime.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace mvf {

namespace {

// Gregorian rule: 1900 is not a leap year because it divides by 100, but 2000 is because it
// divides by 400.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12. isValid checks the month first, and && stops before this call when it
// is out of range.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return days[month - 1];
}

// Pads with zeros on the left and never cuts: padded(7, 2) gives "07", while padded(123, 2) gives
// "123".
std::string padded(int value, int width) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool startsWithNoCase(const std::string& text, size_t pos, const std::string& prefix) {
    // Callers pass a pos no greater than text.size(), so the subtraction stays in range.
    if (text.size() - pos < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[pos + i]) != lower(prefix[i]))
            return false;
    return true;
}

// Counts the repeats of the letter at pos, ignoring case, so "dD" is one run of 2.
size_t runLength(const std::string& text, size_t pos) {
    size_t n = 1;
    while (pos + n < text.size() && lower(text[pos + n]) == lower(text[pos]))
        ++n;
    return n;
}

// These exact spellings are what switch h fields to 12-hour form for the whole pattern.
bool hasAmPm(const std::string& pattern) {
    return pattern.find("am/pm") != std::string::npos || pattern.find("AM/PM") != std::string::npos ||
           pattern.find("ampm") != std::string::npos || pattern.find("AMPM") != std::string::npos;
}

// Both 0 and 12 give 12, and 13 gives 1.
int twelveHour(int hour) {
    int h = hour % 12;
    return h == 0 ? 12 : h;
}

// Reads an unsigned decimal number at pos; returns false when there is none.
bool readNumber(const std::string& text, size_t& pos, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // At most nine digits are read, so value cannot overflow an int; a tenth digit fails the
        // whole read.
        if (digits >= 9)
            return false;
        value = value * 10 + (text[pos] - '0');
        ++digits;
        ++pos;
    }
    return digits > 0;
}

// Only spaces are skipped, not tabs.
void skipBlanks(const std::string& text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
}

// The order of day, month and year in the short date pattern, as the letters 'd', 'm', 'y'.
std::string dateOrder(const std::string& pattern) {
    std::string order;
    for (char c : pattern) {
        char l = lower(c);
        if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos)
            order += l;
    }
    // For example, "yyyy-MM-dd" gives "ymd". A pattern missing any of the three letters falls back
    // to "dmy".
    return order.size() == 3 ? order : std::string("dmy");
}

int expandTwoDigitYear(int year) {
    // Fifty-year window around the current year, as the original platform did.
    int current = DateTime::now().year;
    // For example, with the clock at 2030, 95 first becomes 2095, which reaches 2080 and so
    // becomes 1995. 79 stays 2079.
    int result = (current / 100) * 100 + year;
    if (result < current - 50)
        result += 100;
    else if (result >= current + 50)
        result -= 100;
    return result;
}

bool parseDate(const std::string& text, size_t& pos, const Locale& locale, DateTime& out) {
    int parts[3];
    int digits[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            // Numbers must be separated by the locale's date separator alone, with no spaces
            // around it.
            if (pos >= text.size() || text[pos] != locale.dateSeparator)
                return false;
            ++pos;
        }
        if (!readNumber(text, pos, parts[i], digits[i]))
            return false;
    }
    // For example, with "dd/MM/yyyy", "05/03/24" gives day 5, month 3 and an expanded two-digit
    // year. "05/03/0024" keeps year 24 because it has four digits.
    std::string order = dateOrder(locale.shortDateFormat);
    for (int i = 0; i < 3; ++i) {
        switch (order[i]) {
        case 'd':
            out.day = parts[i];
            break;
        case 'm':
            out.month = parts[i];
            break;
        // Only 'y' reaches here, since dateOrder always returns the three letters.
        default:
            out.year = digits[i] <= 2 ? expandTwoDigitYear(parts[i]) : parts[i];
        }
    }
    return true;
}

bool parseTime(const std::string& text, size_t& pos, const Locale& locale, DateTime& out) {
    int digits = 0;
    // Hours and minutes are required and seconds default to 0; the ranges are left to isValid.
    if (!readNumber(text, pos, out.hour, digits))
        return false;
    if (pos >= text.size() || text[pos] != locale.timeSeparator)
        return false;
    ++pos;
    if (!readNumber(text, pos, out.minute, digits))
        return false;
    out.second = 0;
    if (pos < text.size() && text[pos] == locale.timeSeparator) {
        ++pos;
        if (!readNumber(text, pos, out.second, digits))
            return false;
    }
    skipBlanks(text, pos);
    // The mark may follow spaces and may be in any case. With it, the hour must be 1 to 12: 12 am
    // gives 0, 12 pm gives 12 and 3 pm gives 15.
    if (startsWithNoCase(text, pos, "am") || startsWithNoCase(text, pos, "pm")) {
        bool pm = lower(text[pos]) == 'p';
        if (out.hour < 1 || out.hour > 12)
            return false;
        out.hour = out.hour % 12 + (pm ? 12 : 0);
        pos += 2;
    }
    return true;
}

} // namespace

DateTime DateTime::now() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::tm tm = localTime(t);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool DateTime::isValid() const {
    // This allows 29 February only in leap years, and no second 60.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

std::string formatDateTime(const DateTime& moment, const std::string& pattern, const Locale& locale) {
    std::string out;
    bool pm = moment.hour >= 12;
    // Decided once for the whole pattern, so every h field prints 12-hour when an AM/PM mark
    // appears anywhere in it.
    bool twelve = hasAmPm(pattern);
    bool afterHour = false; // "m" right after an hour field means minutes
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        char l = lower(c);
        // Text between matching quotes is copied as it is; with no closing quote, the copy runs to
        // the end of the pattern.
        if (c == '"' || c == '\'') {
            size_t end = pattern.find(c, i + 1);
            if (end == std::string::npos)
                end = pattern.size();
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (startsWithNoCase(pattern, i, "am/pm")) {
            std::string mark = pm ? "PM" : "AM";
            // The case of the first letter picks the output: "am/pm" prints "pm" and "AM/PM"
            // prints "PM". "ampm" always prints upper case.
            out += std::islower(static_cast<unsigned char>(c)) ? std::string(pm ? "pm" : "am") : mark;
            i += 5;
            continue;
        }
        if (startsWithNoCase(pattern, i, "ampm")) {
            out += pm ? "PM" : "AM";
            i += 4;
            continue;
        }
        size_t n = 1;
        switch (l) {
        case 'd':
            n = runLength(pattern, i);
            out += n >= 2 ? padded(moment.day, 2) : std::to_string(moment.day);
            afterHour = false;
            break;
        case 'm':
            // For example, in "hh:mm" the h sets afterHour and ':' leaves it set, so mm prints the
            // minutes; in "dd/mm", mm prints the month.
            n = std::min<size_t>(runLength(pattern, i), 2);
            if (afterHour)
                out += n >= 2 ? padded(moment.minute, 2) : std::to_string(moment.minute);
            else
                out += n >= 2 ? padded(moment.month, 2) : std::to_string(moment.month);
            afterHour = false;
            break;
        case 'y':
            n = runLength(pattern, i);
            // "yy" gives the last two digits, so 2024 prints "24"; three or more letters give four
            // digits.
            out += n <= 2 ? padded(moment.year % 100, 2) : padded(moment.year, 4);
            afterHour = false;
            break;
        case 'h': {
            n = std::min<size_t>(runLength(pattern, i), 2);
            int hour = twelve ? twelveHour(moment.hour) : moment.hour;
            out += n >= 2 ? padded(hour, 2) : std::to_string(hour);
            afterHour = true;
            break;
        }
        case 'n':
            n = std::min<size_t>(runLength(pattern, i), 2);
            out += n >= 2 ? padded(moment.minute, 2) : std::to_string(moment.minute);
            afterHour = false;
            break;
        case 's':
            n = std::min<size_t>(runLength(pattern, i), 2);
            out += n >= 2 ? padded(moment.second, 2) : std::to_string(moment.second);
            afterHour = false;
            break;
        // The pattern's '/' and ':' become the locale's separators, so "dd/MM" prints "05-03" when
        // the date separator is '-'.
        case '/':
            out += locale.dateSeparator;
            break;
        case ':':
            out += locale.timeSeparator;
            break;
        default:
            // Other characters, such as spaces, are copied and leave afterHour as it was.
            out += c;
        }
        i += n;
    }
    return out;
}

std::string dateTimeToText(const DateTime& moment, const Locale& locale) {
    std::string text = formatDateTime(moment, locale.shortDateFormat, locale);
    // A midnight moment prints as the date alone, which tryTextToDateTime reads back as midnight.
    if (!moment.isMidnight()) {
        text += ' ';
        text += formatDateTime(moment, locale.longTimeFormat, locale);
    }
    return text;
}

std::optional<DateTime> tryTextToDateTime(const std::string& text, const Locale& locale) {
    DateTime result;
    size_t pos = 0;
    skipBlanks(text, pos);
    if (!parseDate(text, pos, locale, result))
        return std::nullopt;
    // Reset so that a text with no time gives midnight.
    result.hour = result.minute = result.second = 0;
    skipBlanks(text, pos);
    // Anything left after the date must parse as a time.
    if (pos < text.size() && !parseTime(text, pos, locale, result))
        return std::nullopt;
    skipBlanks(text, pos);
    // Trailing text, or an impossible date such as 31/02, rejects the whole text.
    if (pos != text.size() || !result.isValid())
        return std::nullopt;
    return result;
}

DateTime textToDateTime(const std::string& text, const Locale& locale) {
    if (auto moment = tryTextToDateTime(text, locale))
        return *moment;
    throw std::invalid_argument("'" + text + "' não é uma data e hora válida");
}

std::string dateTimeToDisplay(const DateTime& moment) {
    char buffer[40];
    // Always day/month/year with '/' and ':', whatever the locale.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", moment.day, moment.month,
                  moment.year, moment.hour, moment.minute, moment.second);
    return buffer;
}

} // namespace mvf
