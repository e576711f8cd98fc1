#pragma once

#include <QString>
#include <QVariant>

namespace mvf::labels {

// A memo's display format: DisplayFormat.Kind and DisplayFormat.FormatStr (or one item of a
// <Formats> list).
struct FormatoExibicao {
    enum class Tipo { Texto, Numerico, DataHora, Booleano };
    Tipo tipo = Tipo::Texto;
    QString formato;

    static Tipo tipoDoTexto(const QString& kind); // "fkNumeric" ...; anything else is text
};

// The value as the engine prints it with no format: whole numbers plain, other numbers in the
// shortest form with the locale's decimal separator ("99,9"), texts as they are, null empty.
QString textoBruto(const QVariant& valor);

// The value under the format. Numeric formats in the Delphi Format style: %d, %f, %n, %m
// (currency as the locale writes it, "R$ 1.234,50"), %g, %e, %s, %x, with width, precision and
// literal text around them; date formats (dd/mm/yyyy, hh:nn:ss); Boolean "Não,Sim". A value
// the format does not fit, or a format it does not know, prints the raw value.
QString formatarValor(const QVariant& valor, const FormatoExibicao& formato);

} // namespace mvf::labels
