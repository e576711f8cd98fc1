#include "scaleload/tool/ConverterTara.h"

#include "core/Trim.h"

#include <stdexcept>

namespace mvf {

Currency ConverterTara(const std::string& texto) {
    const std::string invalid = "'" + texto + "' não é um valor de tara válido";
    std::string text = trim(texto, Blanks::SpaceTab);
    // Shops type the tare with a comma or a dot; both are the decimal separator here, whatever
    // the system uses, so one machine's settings cannot make every tare of a load unreadable.
    for (char& c : text)
        if (c == ',')
            c = '.';
    // Dividing by ten moves the decimal point: done in the exponent, so no digit is rounded
    // before the division.
    std::size_t e = text.find_first_of("eE");
    int exponent = 0;
    std::string mantissa = text;
    if (e != std::string::npos) {
        mantissa = text.substr(0, e);
        std::string digits = text.substr(e + 1);
        std::size_t used = 0;
        try {
            exponent = std::stoi(digits, &used);
        } catch (const std::exception&) {
            throw std::invalid_argument(invalid);
        }
        if (used != digits.size() || digits.empty() || digits[0] == ' ')
            throw std::invalid_argument(invalid);
    }
    if (mantissa.empty())
        throw std::invalid_argument(invalid);
    try {
        return Currency::fromDecimalText(mantissa + "e" + std::to_string(exponent - 1));
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(invalid);
    } catch (const std::out_of_range&) {
        throw std::invalid_argument(invalid);
    }
}

} // namespace mvf
