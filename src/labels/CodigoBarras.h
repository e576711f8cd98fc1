#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace mvf::labels {

// A barcode as vector shapes in module units (one unit = the narrowest bar), from Zint.
struct DesenhoCodigoBarras {
    struct Texto {
        QPointF posicao; // baseline point; `alinhamento` says which end it is
        double tamanho = 0;
        int alinhamento = 0; // 0 centre, 1 left, 2 right
        QString texto;
    };
    QString erro; // empty when the code was made
    double largura = 0, altura = 0;
    std::vector<QRectF> barras;
    std::vector<Texto> textos;
    bool ok() const { return erro.isEmpty(); }
};

// A barcode kind the program draws: the Zint symbology, and for the fixed-length numeric
// codes (EAN-13, EAN-8, UPC-A, ITF-14) the number of digits before the check digit.
struct TipoCodigoBarras {
    const char* nome;
    int simbologia;
    int digitosSemVerificador = 0;
    bool doisD = false;
};

// The kind of a template's BarType ("bcCodeEAN13", "bcCode128", "bcCodeQR", ...), without
// regard to case; nothing for a type the program does not draw.
std::optional<TipoCodigoBarras> tipoCodigoBarras(const QString& barType);

// Check digit of the EAN/UPC/ITF-14 family (weights 3,1 from the right) for the digits given.
int digitoVerificadorGs1(const QString& digitos);

// Makes the code for `valor`. EAN-13, EAN-8, UPC-A and ITF-14 take their digits with or
// without the check digit; a wrong check digit, a non-digit or a wrong length is refused
// with a Portuguese message instead of drawing a different code.
DesenhoCodigoBarras gerarCodigoBarras(const TipoCodigoBarras& tipo, const QString& valor, bool mostrarTexto);

} // namespace mvf::labels
