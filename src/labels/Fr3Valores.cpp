/*
 * Reads and writes the spellings of template attribute values: numbers, Booleans and colour
 * numbers. Each reader gives nothing, or the caller's default, for text it does not accept instead
 * of failing.
 */
#include "labels/Fr3Valores.h"

#include <cmath>

namespace mvf::labels::fr3 {

std::optional<double> numero(const QString& texto) {
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // "64,3" from older versions; a text holding both marks is not a number we write.
    if (t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double numeroOu(const QString& texto, double padrao) {
    return numero(texto).value_or(padrao);
}

QString textoNumero(double valor) {
    if (!std::isfinite(valor))
        return QStringLiteral("0");
    // Fifteen significant digits, so 0.1 is written "0.1" without a binary rounding tail; NaN and
    // infinities become "0".
    return QString::number(valor, 'g', 15);
}

bool booleano(const QString& texto, bool padrao) {
    // Only these exact spellings count after trimming; "yes" or "2" falls back to padrao.
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        return false;
    return padrao;
}

namespace {

constexpr long long kNenhuma = 536870911; // clNone

// Maps the low byte of a system colour to a fixed RGB value; indices not listed draw black.
QColor corDoSistema(long long indice) {
    switch (indice) {
    case 5:  // window
    case 14: // highlighted text
        return Qt::white;
    case 4:  // menu
    case 15: // button face
        return QColor(0xF0, 0xF0, 0xF0);
    case 16: // button shadow
    case 17: // grey text
        return QColor(0xA0, 0xA0, 0xA0);
    case 13: // highlight
        return QColor(0x00, 0x78, 0xD7);
    default: // window text, button text and the rest read as ink
        return Qt::black;
    }
}

} // namespace

QColor cor(const QString& texto, const QColor& padrao) {
    QString t = texto.trimmed();
    bool ok = false;
    long long v = 0;
    // A leading "$" marks hexadecimal; anything else is read as decimal.
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok)
        return padrao;
    if (v == kNenhuma || v == 0x1FFFFFFF)
        return QColor(Qt::transparent);
    // Negative numbers are system colours, looked up by their low byte.
    if (v < 0)
        return corDoSistema(v & 0xFF);
    // Bytes run red, green, blue from the least significant up: "$FF0000" gives blue 255, with red
    // and green 0.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

QString textoCor(const QColor& c) {
    // Any fully transparent colour is written as the "none" number. Otherwise alpha is dropped and
    // the channels are packed in the order cor reads them.
    if (c.alpha() == 0)
        return QString::number(kNenhuma);
    return QString::number(static_cast<long long>(c.red()) | (static_cast<long long>(c.green()) << 8) |
                           (static_cast<long long>(c.blue()) << 16));
}

} // namespace mvf::labels::fr3
