// The label template reader: any bytes give a template or a Portuguese message; a template it
// read is written, read back into the same tree and written again to the same bytes; and its
// first page is laid out and painted over a few fixed label rows, so expressions, display
// formats, barcodes and embedded pictures all run on what the reader let through.
#include "FuzzApoio.h"
#include "core/Locale.h"
#include "labels/CamposEtiqueta.h"
#include "labels/DocumentoEtiquetas.h"
#include "labels/Fr3Escritor.h"
#include "labels/Fr3Leitor.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using namespace mvf::labels;

// Same tags, attributes (names, values, order), text and children, all the way down.
bool mesmaArvore(const Fr3No& a, const Fr3No& b) {
    if (a.tag() != b.tag() || a.atributos() != b.atributos() || a.texto() != b.texto() ||
        a.filhos().size() != b.filhos().size())
        return false;
    for (std::size_t i = 0; i < a.filhos().size(); ++i)
        if (!mesmaArvore(*a.filhos()[i], *b.filhos()[i]))
            return false;
    return true;
}

// Three rows: a valid EAN-13, a promotion price on one, nulls and a long text on another.
const CamposEtiqueta& linhas() {
    static const CamposEtiqueta campos = [] {
        CamposEtiqueta c;
        const char* barras[] = {"7891000100103", "123", ""};
        for (int i = 0; i < 3; ++i) {
            LinhaEtiqueta l;
            l[CampoEtiqueta::ID] = static_cast<qlonglong>(i + 1);
            l[CampoEtiqueta::BARRA] = QString::fromLatin1(barras[i]);
            l[CampoEtiqueta::DESCRICAO] =
                i == 2 ? QString(120, QLatin1Char('W')) : QStringLiteral("PÃO DE QUEIJO");
            l[CampoEtiqueta::VALOR] = 12.5 * (i + 1);
            l[CampoEtiqueta::UNIDADE] = QStringLiteral("KG");
            if (i == 0)
                l[CampoEtiqueta::VALOR_PROMOCAO] = 9.99;
            c.adicionar(std::move(l));
        }
        return c;
    }();
    return campos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts and painting need the application object; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    mvf::Locale::setCurrent(mvf::Locale::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    QString erro;
    const auto relatorio =
        lerFr3(QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)), erro);
    if (!relatorio) {
        MVF_FUZZ_EXIGIR(!erro.isEmpty());
        return 0;
    }
    const QByteArray gravado = escreverFr3(*relatorio);
    QString erroDeVolta;
    const auto relido = lerFr3(gravado, erroDeVolta);
    MVF_FUZZ_EXIGIR(relido.has_value());
    MVF_FUZZ_EXIGIR(mesmaArvore(relatorio->raiz(), relido->raiz()));
    MVF_FUZZ_EXIGIR(escreverFr3(*relido) == gravado);

    DocumentoEtiquetas doc(*relatorio, linhas());
    if (doc.quantidadePaginas() > 0) {
        // A small fixed canvas at 2 px per mm: whatever lies outside is clipped, not allocated.
        QImage imagem(160, 120, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        pintor.scale(2, 2);
        doc.desenharPagina(0, pintor);
    }
    (void)doc.avisos();
    return 0;
}
