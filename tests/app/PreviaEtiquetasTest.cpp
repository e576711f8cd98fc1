/*
 * Compiled only when MVF_HAS_LABELS is defined. It tests the label preview and the engine windows.
 * One test renders the built-in report under the Brazilian locale, expects four preview pages, and
 * checks the PDF export has the same count. A fixture swaps JanelasEtiquetaMotor's MostrarPrevia
 * hook for one that records the page count and each row's IDTEMP. Its tests cover print-list rows,
 * row removal, a missing template and the demonstration rows.
 */
#ifdef MVF_HAS_LABELS

#include "app/etiquetas/PreviaEtiquetas.h"

#include "EtiquetasFixture.h"
#include "app/etiquetas/JanelasEtiquetaMotor.h"
#include "core/Locale.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QRegularExpression>

namespace mvf {
namespace {

namespace fs = std::filesystem;

// Counts page objects by "/Type /Page" followed by a newline, CR or space, so "/Type /Pages" is
// skipped because its next character is 's'.
int paginasDoPdf(const fs::path& arquivo) {
    const QByteArray pdf = QByteArray::fromStdString(test::readFile(arquivo));
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                            pdf.count("/Type /Page "));
}

using PreviaTeste = test::EtiquetasFixture;

TEST_F(PreviaTeste, ShowsTheEnginesPagesAndExportsThemAsPdf) {
    // Brazilian locale held for the whole test.
    ScopedLocale locale{Locale::brazilian()};
    labels::CamposEtiqueta campos;
    campos.preencherDemonstracaoVisualizacao();
    // Three labels across a 104 x 23 mm sheet: ten labels make four pages.
    PreviaEtiquetas previa(labels::Relatorio::embutido(), campos);
    ASSERT_NE(previa._actExportarPdf, nullptr);
    EXPECT_EQ(previa._actExportarPdf->text(), "Exportar PDF");
    previa.widget().updatePreview();
    EXPECT_EQ(previa.widget().pageCount(), 4);

    QString erro;
    // The path has no extension; the export writes etiquetas.pdf beside it, as the next check
    // shows.
    ASSERT_TRUE(previa.ExportarPdfPara(QString::fromStdString((dir.path() / "etiquetas").string()), erro))
        << erro.toStdString();
    const fs::path pdf = dir.path() / "etiquetas.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(test::readFile(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(paginasDoPdf(pdf), 4);
}

// The openings as the pages make them: which rows the engine gets and from which file.
class JanelasMotorTeste : public test::EtiquetasFixture {
protected:
    JanelasEtiquetaMotor motor{pasta};
    int paginas = -1;
    std::vector<qlonglong> idtemps;

    void SetUp() override {
        test::EtiquetasFixture::SetUp();
        test::writeFile(pasta / "base.fr3", test::readFile(fs::path(MVF_BASE_FR3)));
        // Replaces showing the preview: it records the page count and each row's IDTEMP, writing
        // -1 when IDTEMP is null.
        motor.MostrarPrevia = [this](PreviaEtiquetas& p) {
            paginas = p.documento().quantidadePaginas();
            idtemps.clear();
            for (const auto& l : p.documento().campos().linhas())
                idtemps.push_back(l[labels::CampoEtiqueta::IDTEMP].isNull()
                                      ? -1
                                      : l[labels::CampoEtiqueta::IDTEMP].toLongLong());
        };
    }
};

TEST_F(JanelasMotorTeste, PrintListRowsInOrderThroughTheTemplate) {
    ListaImpressao lista;
    // Quantity 3 gives three rows with IDTEMP 1; the next item adds one row with IDTEMP 2, and
    // these four rows fill two pages.
    lista.AdicionarItem(10, 3, "7891000000010", "O", "BANANA", "KG", "F", 12.5, 0);
    lista.AdicionarItem(20, 1, "7891000000020", "O", "ABACAXI", "UN", "F", 11.9, 0);
    motor.AbrirPrevia(pasta / "base.fr3", lista.GerarCampos());
    EXPECT_EQ(paginas, 2);
    EXPECT_EQ(idtemps, (std::vector<qlonglong>{1, 1, 1, 2}));
    EXPECT_EQ(motor._cdsCamposEtiqueta.linhas()[3][labels::CampoEtiqueta::DESCRICAO].toString(), "ABACAXI");
    // After removing 1, a single row is left, the one with ID 20.
    motor.RemoverCampos(1);
    ASSERT_EQ(motor._cdsCamposEtiqueta.linhas().size(), 1u);
    EXPECT_EQ(motor._cdsCamposEtiqueta.linhas()[0][labels::CampoEtiqueta::ID].toLongLong(), 20);

    // A template without its file previews an empty report.
    motor.AbrirPrevia(pasta / "SUMIU.fr3", lista.GerarCampos());
    EXPECT_EQ(paginas, 0);
}

TEST_F(JanelasMotorTeste, DemonstrationRows) {
    motor.AbrirDemonstracao(pasta / "base.fr3");
    EXPECT_EQ(paginas, 4);
    // All ten demonstration rows have a null IDTEMP.
    EXPECT_EQ(idtemps, std::vector<qlonglong>(10, -1));
    int abertos = 0;
    motor.MostrarDesigner = [&](QDialog&) { ++abertos; };
    motor.AbrirDesigner(pasta / "base.fr3");
    EXPECT_EQ(abertos, 1);
    ASSERT_EQ(motor._cdsCamposEtiqueta.linhas().size(), 11u);
    EXPECT_EQ(motor._cdsCamposEtiqueta.linhas()[0][labels::CampoEtiqueta::VALOR_PROMOCAO].toDouble(), 49.0);
    EXPECT_EQ(motor._frxEtiqueta.arquivo(), QString::fromStdString((pasta / "base.fr3").string()));
}

} // namespace
} // namespace mvf

#endif
