/*
 * The current locale is read on every call. The value passes through Currency and is grouped to
 * two decimals with that locale's separators.
 */
#include "app/etiquetas/TextoValor.h"

#include "core/Currency.h"
#include "core/Locale.h"
#include "core/NumberFormat.h"

namespace mvf {

QString TextoValor(double valor) {
    const Locale locale = Locale::current();
    return QString::fromStdString(numberformat::grouped(Currency::fromDouble(valor), 2,
                                                        locale.thousandSeparator, locale.decimalSeparator));
}

} // namespace mvf
