/*
 * Shared helpers for the label tests. They locate and read fixture files, parse FR3 templates with
 * lerFr3 and fail the calling test on error, build a minimal one-page template, make numbered
 * label rows with valid EAN-13 barcodes, and render a page into a QImage. A global gtest
 * environment creates the QGuiApplication that rendering needs.
 */
#include "ApoioEtiquetas.h"

#include "labels/CodigoBarras.h"
#include "labels/Fr3Leitor.h"
#include "support/AmbienteQt.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace mvf::test {

QString caminhoFixture(const QString& nome) {
    // MVF_LABELS_FIXTURES must expand to a string literal, since it is concatenated with "/" at
    // compile time.
    return QStringLiteral(MVF_LABELS_FIXTURES "/") + nome;
}

QByteArray lerFixture(const QString& nome) {
    QFile f(caminhoFixture(nome));
    // EXPECT rather than ASSERT lets the helper return. On failure the caller gets the empty
    // result of readAll on an unopened file.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

labels::Relatorio relatorioDe(const QByteArray& fr3) {
    QString erro;
    auto r = labels::lerFr3(fr3, erro);
    EXPECT_TRUE(r.has_value()) << erro.toStdString();
    // Returning an empty Relatorio on failure lets the test go on and report further mismatches.
    return r ? std::move(*r) : labels::Relatorio();
}

labels::Relatorio relatorioFixture(const QString& nome) {
    return relatorioDe(lerFixture(nome));
}

QByteArray modeloSimples(const QString& atributosPagina, const QString& atributosBanda,
                         const QString& objetos) {
    // %1 takes the page attributes, %2 the band attributes, and %3 the child objects, all inside
    // one TfrxMasterData band.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.9.3\">"
                          "<TfrxReportPage Name=\"Page1\" %1>"
                          "<TfrxMasterData Name=\"MasterData1\" %2>%3</TfrxMasterData>"
                          "</TfrxReportPage></TfrxReport>")
        .arg(atributosPagina,
             atributosBanda.contains(QLatin1String("DataSetName"))
                 ? atributosBanda
                 : atributosBanda + QStringLiteral(" DataSetName=\"_frxEtiqueta\""),
             objetos)
        .toUtf8();
}

labels::CamposEtiqueta linhasNumeradas(int quantidade) {
    labels::CamposEtiqueta campos;
    for (int i = 1; i <= quantidade; ++i) {
        labels::LinhaEtiqueta l;
        l[labels::CampoEtiqueta::ID] = static_cast<qlonglong>(i);
        // Zero-padded to 3 digits: i = 7 gives "789100000007", twelve digits, and the check digit
        // makes 13. For i above 999 the body grows past 12 digits.
        const QString corpo = QStringLiteral("789100000%1").arg(i, 3, 10, QLatin1Char('0'));
        l[labels::CampoEtiqueta::BARRA] = corpo + QString::number(labels::digitoVerificadorGs1(corpo));
        l[labels::CampoEtiqueta::DESCRICAO] = QStringLiteral("ITEM %1").arg(i);
        l[labels::CampoEtiqueta::VALOR] = i + 0.5;
        l[labels::CampoEtiqueta::UNIDADE] = QStringLiteral("UN");
        campos.adicionar(std::move(l));
    }
    return campos;
}

QImage renderizar(labels::DocumentoEtiquetas& doc, int pagina, double dpi) {
    const QSizeF mm = doc.tamanhoPaginaMm(pagina);
    // Millimetres to pixels: 104 mm at 254 dpi gives 104 / 25.4 × 254 = 1040 px.
    QImage imagem(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    // 254 dpi / 0.0254 m = 10000 dots per metre. This keeps the image's resolution consistent with
    // its pixel size.
    imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter p(&imagem);
    // With the painter scaled, desenharPagina draws in millimetres.
    p.scale(dpi / 25.4, dpi / 25.4);
    doc.desenharPagina(pagina, p);
    return imagem;
}

namespace {

// Registered at static initialization, so the application exists before any test. gtest takes
// ownership of the environment.
[[maybe_unused]] const auto* const ambiente =
    ::testing::AddGlobalTestEnvironment(new AmbienteQt<QGuiApplication>("mvf_labels_tests"));

} // namespace

} // namespace mvf::test
