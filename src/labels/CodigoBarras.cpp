/*
 * Turns a template's barcode type name and a value into vector shapes through Zint.
 * tipoCodigoBarras looks the name up in a fixed table. gerarCodigoBarras then checks fixed-length
 * numeric codes itself, verifying the GS1 check digit or accepting its absence, before handing the
 * data to Zint and copying its rectangles and text strings into a DesenhoCodigoBarras. Each
 * failure returns early with only erro set, so callers test ok() before drawing.
 */
#include "labels/CodigoBarras.h"

#include <zint.h>

#include <memory>

namespace mvf::labels {

namespace {

// The engine's names (with their older spellings) and how Zint draws them.
constexpr TipoCodigoBarras kTipos[] = {
    {"bcCodeEAN13", BARCODE_EANX, 12},
    {"bcCodeEAN8", BARCODE_EANX, 7},
    {"bcCodeUPC_A", BARCODE_UPCA, 11},
    {"bcCodeUPC_E0", BARCODE_UPCE},
    {"bcCodeUPC_E1", BARCODE_UPCE},
    {"bcCode128", BARCODE_CODE128},
    {"bcCode128A", BARCODE_CODE128},
    {"bcCode128B", BARCODE_CODE128},
    {"bcCode128C", BARCODE_CODE128},
    {"bcCodeEAN128", BARCODE_GS1_128},
    {"bcCodeEAN128A", BARCODE_GS1_128},
    {"bcCodeEAN128B", BARCODE_GS1_128},
    {"bcCodeEAN128C", BARCODE_GS1_128},
    {"bcCode39", BARCODE_CODE39},
    {"bcCode39Extended", BARCODE_EXCODE39},
    {"bcCode93", BARCODE_CODE93},
    {"bcCode93Extended", BARCODE_CODE93},
    {"bcCode_2_5_interleaved", BARCODE_C25INTER},
    {"bcCode_2_5_industrial", BARCODE_C25IND},
    {"bcCode_2_5_matrix", BARCODE_C25STANDARD},
    {"bcCodeITF14", BARCODE_ITF14, 13},
    {"bcCode_ITF14", BARCODE_ITF14, 13},
    {"bcCodeCodabar", BARCODE_CODABAR},
    {"bcCodeMSI", BARCODE_MSI_PLESSEY},
    {"bcCodePostNet", BARCODE_POSTNET},
    {"bcCodeQR", BARCODE_QRCODE, 0, true},
    {"bcCodeDataMatrix", BARCODE_DATAMATRIX, 0, true},
    {"bcCodePDF417", BARCODE_PDF417, 0, true},
    {"bcCodeAztec", BARCODE_AZTEC, 0, true},
};

// Names a fixed-length code by its digit count, so both ITF-14 spellings read "ITF-14"; codes
// without a count use their table name.
QString nomeLegivel(const TipoCodigoBarras& tipo) {
    switch (tipo.digitosSemVerificador) {
    case 12:
        return QStringLiteral("EAN-13");
    case 7:
        return QStringLiteral("EAN-8");
    case 11:
        return QStringLiteral("UPC-A");
    case 13:
        return QStringLiteral("ITF-14");
    default:
        return QLatin1String(tipo.nome);
    }
}

struct ApagaSimbolo {
    // Lets unique_ptr release the Zint symbol on every return path of gerarCodigoBarras.
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

} // namespace

std::optional<TipoCodigoBarras> tipoCodigoBarras(const QString& barType) {
    // Linear scan where the first case-insensitive match wins; duplicate spellings such as
    // bcCodeITF14 and bcCode_ITF14 carry the same values.
    for (const TipoCodigoBarras& t : kTipos)
        if (barType.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

int digitoVerificadorGs1(const QString& digitos) {
    int soma = 0;
    // Weights alternate 3,1 starting from the rightmost digit. For "123" the sum is 3*3 + 2*1 +
    // 1*3 = 14, so the result is (10 - 4) % 10 = 6; the outer % 10 turns a sum ending in 0 into
    // check digit 0 rather than 10.
    bool peso3 = true;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i, peso3 = !peso3)
        soma += digitos[i].digitValue() * (peso3 ? 3 : 1);
    return (10 - soma % 10) % 10;
}

DesenhoCodigoBarras gerarCodigoBarras(const TipoCodigoBarras& tipo, const QString& valor, bool mostrarTexto) {
    DesenhoCodigoBarras d;
    // Spaces around the value are dropped before any check, so a value of only spaces is refused
    // like an empty one.
    QString dados = valor.trimmed();
    if (dados.isEmpty()) {
        d.erro = QStringLiteral("código de barras sem valor");
        return d;
    }
    // For EAN-13 (n = 12), 13 digits must end in the right check digit and then lose it, 12 digits
    // go on as they are, and any other length is refused.
    if (const int n = tipo.digitosSemVerificador; n > 0) {
        const QString nome = nomeLegivel(tipo);
        for (QChar c : dados)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                d.erro = QStringLiteral("%1 \"%2\" não é numérico").arg(nome, dados);
                return d;
            }
        if (dados.size() == n + 1) {
            const QString corpo = dados.left(n);
            if (digitoVerificadorGs1(corpo) != dados.back().digitValue()) {
                d.erro = QStringLiteral("%1 \"%2\" com dígito verificador errado (o certo é %3)")
                             .arg(nome, dados)
                             .arg(digitoVerificadorGs1(corpo));
                return d;
            }
            dados = corpo; // Zint adds the check digit itself
        } else if (dados.size() != n) {
            d.erro = QStringLiteral("%1 \"%2\" deve ter %3 ou %4 dígitos").arg(nome, dados).arg(n).arg(n + 1);
            return d;
        }
    }
    std::unique_ptr<zint_symbol, ApagaSimbolo> simbolo(ZBarcode_Create());
    if (!simbolo) {
        d.erro = QStringLiteral("sem memória para o código de barras");
        return d;
    }
    simbolo->symbology = tipo.simbologia;
    simbolo->show_hrt = mostrarTexto ? 1 : 0;
    simbolo->input_mode = UNICODE_MODE;
    const QByteArray bytes = dados.toUtf8();
    // The UTF-8 bytes go to Zint with their explicit length rather than relying on a terminating
    // zero.
    const int r = ZBarcode_Encode_and_Buffer_Vector(simbolo.get(),
                                                    reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                    static_cast<int>(bytes.size()), 0);
    // Zint warnings below ZINT_ERROR still draw the code; errtxt supplies Zint's own reason for
    // the message.
    if (r >= ZINT_ERROR || !simbolo->vector) {
        d.erro = QStringLiteral("valor \"%1\" recusado pelo código de barras: %2")
                     .arg(dados, QString::fromUtf8(simbolo->errtxt));
        return d;
    }
    const zint_vector* v = simbolo->vector;
    d.largura = v->width;
    d.altura = v->height;
    // Both shape lists are linked lists, copied unchanged in Zint's units.
    for (const zint_vector_rect* r2 = v->rectangles; r2; r2 = r2->next)
        if (r2->colour < 1 || r2->colour == 7) // foreground (or black) only; white is the paper
            d.barras.emplace_back(r2->x, r2->y, r2->width, r2->height);
    for (const zint_vector_string* s = v->strings; s; s = s->next)
        d.textos.push_back({QPointF(s->x, s->y), s->fsize, s->halign,
                            QString::fromUtf8(reinterpret_cast<const char*>(s->text))});
    return d;
}

} // namespace mvf::labels
