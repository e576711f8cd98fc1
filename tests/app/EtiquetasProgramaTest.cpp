/*
 * Compiled only when MVF_HAS_LABELS is defined. Runs the full program over a temporary folder
 * seeded with the base.fr3 named by MVF_BASE_FR3 and two inserted products. It registers, renames
 * and deletes label templates through the registration page and checks the .fr3 files on disk. It
 * then builds a print list on the printing page and catches the preview through the engine's
 * MostrarPrevia hook, which exports a PDF.
 */
#ifdef MVF_HAS_LABELS

#include "AplicacaoQt.h"
#include "EtiquetasFixture.h"
#include "app/Aplicacao.h"
#include "app/T_frmFerramentasMv.h"
#include "app/etiquetas/JanelasEtiquetaMotor.h"
#include "app/etiquetas/PreviaEtiquetas.h"
#include "app/pages/PaginaCadastroEtiqueta.h"
#include "app/pages/PaginaImprimirEtiqueta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace mvf {
namespace {

namespace fs = std::filesystem;

// The whole program over a MARIVELTA_HOME-like folder: templates registered, renamed and deleted
// through the page with the files checked on disk, then a print list built through the other page
// and printed to PDF.
TEST(EtiquetasPrograma, RegistryAndPrintListThroughTheProgram) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "etiquetas");
    test::writeFile(dir.path() / "etiquetas" / "base.fr3", test::readFile(fs::path(MVF_BASE_FR3)));
    test::AlertasRetidos alertas;
    {
        Aplicacao aplicacao(dir.path());
        ASSERT_EQ(aplicacao.ErroConexao(), "");
        {
            auto q = aplicacao.Dados().getInstanciaQuery();
            // Two active products, ID 20 ABACAXI and ID 10 BANANA, that the print list later looks
            // up by code.
            q->setSQL(
                "INSERT INTO PRODUTO(ID, DESCRICAO, COD_BARRA, ATIVO, UNIDADE, COD_ORIG, COD_FAB, "
                "VALOR_REAL, "
                "VALOR_PROMOCAO, VALOR) VALUES (10, 'BANANA', '7891000000010', 'S', 'KG', 'O', 'F', 0, 0, 5),"
                "(20, 'ABACAXI', '7891000000020', 'S', 'UN', 'O', 'F', 0, 0, 7)");
            q->execSQL();
        }
        T_frmFerramentasMv& janela = aplicacao.Janela();
        janela.show();
        PaginaCadastroEtiqueta& cadastro = *aplicacao.Paginas()._tabCadastroDeEtiqueta;
        // Every confirmation the page asks for is answered yes, so no dialog blocks the clicks
        // that follow.
        cadastro.Confirmar = [](QWidget*, const QString&, const QString&) { return true; };

        janela.dxNavBar1Item3Click();
        QTest::mouseClick(cadastro._btnNovaEtiqueta, Qt::LeftButton);
        cadastro._edtNome->setText("GONDOLA");
        cadastro._edtDescricao->setText("GONDOLA 3 COLUNAS");
        QTest::mouseClick(cadastro._btnSalvar, Qt::LeftButton);
        EXPECT_TRUE(fs::exists(dir.path() / "etiquetas" / "GONDOLA.fr3"));
        // Saving again under a new name renames the template: GONDOLA.fr3 is gone and GONDOLA2.fr3
        // exists.
        cadastro._edtNome->setText("GONDOLA2");
        QTest::mouseClick(cadastro._btnSalvar, Qt::LeftButton);
        EXPECT_FALSE(fs::exists(dir.path() / "etiquetas" / "GONDOLA.fr3"));
        EXPECT_TRUE(fs::exists(dir.path() / "etiquetas" / "GONDOLA2.fr3"));
        QTest::mouseClick(cadastro._lblVoltar, Qt::LeftButton);
        QTest::mouseClick(cadastro._btnNovaEtiqueta, Qt::LeftButton);
        cadastro._edtNome->setText("APAGAR");
        cadastro._edtDescricao->setText("D");
        QTest::mouseClick(cadastro._btnSalvar, Qt::LeftButton);
        QTest::mouseClick(cadastro._btnExcluir, Qt::LeftButton);
        EXPECT_TRUE(fs::exists(dir.path() / "etiquetas" / "APAGAR.fr3")); // deleting keeps the file

        // A dynamic_cast to a reference throws std::bad_cast if the program's label windows are
        // not the engine type, which would end the test.
        auto& motor = dynamic_cast<JanelasEtiquetaMotor&>(aplicacao.JanelasDeEtiqueta());
        const fs::path pdf = dir.path() / "etiquetas.pdf";
        // -1 stays if the preview hook never runs, so the page-count check fails visibly.
        int paginas = -1;
        QStringList descricoes;
        // Replaces showing the preview with a PDF export and an inspection. The ASSERT inside the
        // lambda can only return from the lambda.
        motor.MostrarPrevia = [&](PreviaEtiquetas& previa) {
            QString erro;
            ASSERT_TRUE(previa.ExportarPdfPara(QString::fromStdString(pdf.string()), erro))
                << erro.toStdString();
            paginas = previa.documento().quantidadePaginas();
            for (const auto& l : previa.documento().campos().linhas())
                descricoes << l[labels::CampoEtiqueta::DESCRICAO].toString();
        };
        PaginaImprimirEtiqueta& imprimir = *aplicacao.Paginas()._tabImprimirEtiqueta;
        janela.dxNavBar1Item2Click();
        // setText fires no focus-out, so the exit handler is called directly to look up the
        // product before its quantity is entered and inserted.
        for (auto [codigo, quantidade] : {std::pair{"20", "2"}, std::pair{"10", "3"}}) {
            imprimir._edtCodigoProduto->setText(codigo);
            imprimir._edtCodigoProdutoExit();
            imprimir._edtQuantidade->setText(quantidade);
            QTest::mouseClick(imprimir._btnInserir, Qt::LeftButton);
        }
        imprimir._cbbListaEtiquetas->setCurrentIndex(imprimir._cbbListaEtiquetas->findText("GONDOLA2"));
        // A count of 1 shows that neither the deleted APAGAR nor base.fr3 is offered as a
        // template.
        EXPECT_EQ(imprimir._cbbListaEtiquetas->count(), 1);
        EXPECT_EQ(imprimir._cbbListaEtiquetas->currentText().toStdString(), "GONDOLA2");
        QTest::mouseClick(imprimir._btnImprimir, Qt::LeftButton);
        // Labels follow insertion order and repeat by quantity: product 20 twice, then product 10
        // three times, five labels in all.
        EXPECT_EQ(descricoes, (QStringList{"ABACAXI", "ABACAXI", "BANANA", "BANANA", "BANANA"}));
        // Five labels at three per sheet give ceil(5 / 3) = 2 pages.
        EXPECT_EQ(paginas, 2); // three labels across each 104 x 23 mm sheet
        EXPECT_EQ(test::readFile(pdf).substr(0, 5), "%PDF-");
        aplicacao.Encerrar();
    }
}

} // namespace
} // namespace mvf

#endif
