#include "core/Locale.h"

#include <clocale>
#include <mutex>

namespace mvf {

namespace {

std::mutex& localeMutex() {
    static std::mutex m;
    return m;
}

Locale& storedLocale() {
    static Locale locale = Locale::brazilian();
    return locale;
}

} // namespace

Locale Locale::brazilian() {
    return Locale{};
}

bool Locale::hasRegionalConventions(const std::string& localeName) {
    if (localeName.empty() || localeName == "POSIX")
        return false;
    // "C" with or without a codeset: C.UTF-8 is Debian's default and still carries no region.
    return !(localeName == "C" || localeName.rfind("C.", 0) == 0);
}

Locale Locale::fromSystem() {
    Locale result = brazilian();
    // Only the separators are taken from the C library; a neutral locale gives none that a
    // Brazilian shop would expect, so keep the defaults then.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr) ? std::setlocale(LC_NUMERIC, nullptr) : "C";
    if (const char* name = std::setlocale(LC_NUMERIC, "")) {
        if (hasRegionalConventions(name)) {
            const std::lconv* conv = std::localeconv();
            if (conv && conv->decimal_point && conv->decimal_point[0] && !conv->decimal_point[1])
                result.decimalSeparator = conv->decimal_point[0];
            if (conv && conv->thousands_sep && conv->thousands_sep[0] && !conv->thousands_sep[1])
                result.thousandSeparator = conv->thousands_sep[0];
        }
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return result;
}

Locale Locale::current() {
    std::lock_guard<std::mutex> lock(localeMutex());
    return storedLocale();
}

void Locale::setCurrent(const Locale& locale) {
    std::lock_guard<std::mutex> lock(localeMutex());
    storedLocale() = locale;
}

ScopedLocale::ScopedLocale(const Locale& locale) : previous_(Locale::current()) {
    Locale::setCurrent(locale);
}

ScopedLocale::~ScopedLocale() {
    Locale::setCurrent(previous_);
}

} // namespace mvf
