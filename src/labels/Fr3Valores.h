#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

// How template attribute values are spelled: numbers with a point or a comma, Delphi colour
// numbers, Booleans, and the unit of object geometry (pixels at 96 dpi).
namespace mvf::labels::fr3 {

constexpr double kPixelsPorMm = 96.0 / 25.4;

inline double pixelsParaMm(double px) {
    return px / kPixelsPorMm;
}
inline double mmParaPixels(double mm) {
    return mm * kPixelsPorMm;
}

// A decimal number written with a point or, as older engine versions did, a comma. Empty,
// malformed, infinite and NaN text gives nothing.
std::optional<double> numero(const QString& texto);
// The number, or `padrao` when the text is not one.
double numeroOu(const QString& texto, double padrao);
// Shortest text that reads back as the same number, with a point (what newer versions write).
QString textoNumero(double valor);

// "True"/"False" (any case), "1"/"0"; anything else gives `padrao`.
bool booleano(const QString& texto, bool padrao);
inline QString textoBooleano(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// The value a name stands for in a table of the engine's names (tags, enumeration values),
// without regard to case; `padrao` for a name not in it.
template <typename T>
T porNome(const QString& nome, std::initializer_list<std::pair<const char*, T>> tabela, T padrao) {
    for (const auto& [texto, valor] : tabela)
        if (nome.compare(QLatin1String(texto), Qt::CaseInsensitive) == 0)
            return valor;
    return padrao;
}

// A Delphi colour number (0x00BBGGRR; negative values are system colours; 536870911 is none).
// "None" comes back as a transparent colour; text that is not a number gives `padrao`.
QColor cor(const QString& texto, const QColor& padrao);
QString textoCor(const QColor& cor);

} // namespace mvf::labels::fr3
