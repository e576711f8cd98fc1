/*
 * Drives the label-registration page with simulated clicks and typing on top of the labels
 * fixture, then checks the ETIQUETA rows, the grid that lists them and the .fr3 files in the
 * fixture's folder. Each test gets a page connected to the fixture's controller and confirmation
 * recorder, shown at a fixed size and with its list already loaded, so the grid's index widgets
 * and column widths can be read. Saving creates a file named after the label and renaming renames
 * it. Deleting removes only the row, and a refused save leaves the table empty and the folder
 * holding just one entry.
 */
#include "app/pages/PaginaCadastroEtiqueta.h"

#include "EtiquetasFixture.h"
#include "app/etiquetas/GradeTextoVazio.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>

namespace mvf {
namespace {

namespace fs = std::filesystem;

class PaginaCadastro : public test::EtiquetasFixture {
protected:
    // The page is a member of the fixture, so it lives for the whole test; SetUp connects it
    // before anything is shown.
    PaginaCadastroEtiqueta pagina;

    void SetUp() override {
        test::EtiquetasFixture::SetUp();
        pagina.setControle(controle.get());
        // Confirmar is replaced by the fixture's confirmer, so a delete prompt is recorded in
        // confirmacoes and answered by the confirmar flag instead of opening a dialog.
        pagina.Confirmar = confirmador();
        pagina.resize(1000, 600);
        pagina.show();
        // The list is loaded after the page is shown, so the grid already has its geometry and its
        // edit buttons when the tests look at them.
        pagina.PrepararLista();
    }

    // Opens the new-label form and types the name and description key by key, so the typing rules
    // run as they would for a user, such as the upper-casing checked in the first test.
    void novaCom(const QString& nome, const QString& descricao) {
        QTest::mouseClick(pagina._btnNovaEtiqueta, Qt::LeftButton);
        QTest::keyClicks(pagina._edtNome, nome);
        QTest::keyClicks(pagina._edtDescricao, descricao);
    }
    // Flattens each row of the first three model columns into "id name description", for example
    // "1 PRECO GONDOLA".
    QStringList linhasDaLista() {
        QStringList r;
        for (int i = 0; i < pagina._cdsEtiqueta->rowCount(); ++i)
            r << pagina._cdsEtiqueta->item(i, 0)->text() + " " + pagina._cdsEtiqueta->item(i, 1)->text() +
                     " " + pagina._cdsEtiqueta->item(i, 2)->text();
        return r;
    }
    // The edit button sits as an index widget in column 3 of the row; qobject_cast gives null when
    // that cell holds no push button.
    QPushButton* editarDaLinha(int linha) {
        return qobject_cast<QPushButton*>(
            pagina._grdEtiquetas->indexWidget(pagina._cdsEtiqueta->index(linha, 3)));
    }
};

TEST_F(PaginaCadastro, RegisterRenameAndDeleteWithTheFilesOnDisk) {
    novaCom("preco", "gondola");
    EXPECT_EQ(pagina._edtNome->text(), "PRECO"); // typed in upper case
    EXPECT_EQ(pagina._dxlytgrpCad->currentIndex(), 1);
    EXPECT_TRUE(pagina._btnExcluir->isHidden());
    EXPECT_TRUE(pagina._btnEditarEtiqueta->isHidden());
    QTest::mouseClick(pagina._btnSalvar, Qt::LeftButton);
    // Notices are recorded as "title|text", so a notice with an empty title starts with the bar.
    EXPECT_EQ(avisos(), QStringList{"|Cadastro realizado com sucesso!"});
    // The first save gets id 1, and the saved name also becomes the name box's tool tip.
    EXPECT_EQ(pagina._edtIdEtiqueta->text(), "1");
    EXPECT_EQ(pagina._edtNome->toolTip(), "PRECO");
    EXPECT_FALSE(pagina._btnExcluir->isHidden());
    EXPECT_FALSE(pagina._btnEditarEtiqueta->isHidden());
    EXPECT_FALSE(pagina._btnVisualizar->isHidden());
    EXPECT_TRUE(fs::exists(pasta / "PRECO.fr3"));
    EXPECT_EQ(linhasDaLista(), QStringList{"1 PRECO GONDOLA"});

    limparAvisos();
    // Renaming the saved label keeps id 1 and moves the file from PRECO.fr3 to the new name; the Ç
    // carries through to the file name on disk.
    pagina._edtNome->setText("PREÇO2");
    QTest::mouseClick(pagina._btnSalvar, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList{"|Cadastro realizado com sucesso!"});
    EXPECT_EQ(pagina._edtIdEtiqueta->text(), "1");
    EXPECT_FALSE(fs::exists(pasta / "PRECO.fr3"));
    EXPECT_TRUE(fs::exists(pasta / fs::path(u8"PREÇO2.fr3")));
    EXPECT_EQ(linhasDaLista(), QStringList{"1 PREÇO2 GONDOLA"});

    limparAvisos();
    // Deleting asks once, removes the row, clears the form and goes back to the list view (index
    // 0), but the template file is left on disk.
    QTest::mouseClick(pagina._btnExcluir, Qt::LeftButton);
    ASSERT_EQ(confirmacoes.size(), 1u);
    EXPECT_EQ(confirmacoes[0], std::make_pair(QString("Exclusão"), QString("Deseja excluir esse registro?")));
    EXPECT_EQ(avisos(), QStringList{"|Excluido com sucesso!"});
    EXPECT_EQ(pagina._dxlytgrpCad->currentIndex(), 0);
    EXPECT_TRUE(linhasDaLista().isEmpty());
    EXPECT_TRUE(pagina._edtNome->text().isEmpty());
    EXPECT_TRUE(fs::exists(pasta / fs::path(u8"PREÇO2.fr3"))); // the file stays
}

TEST_F(PaginaCadastro, EditarOfARowFillsTheEditView) {
    // The rows are inserted straight into the table, so PrepararLista has to run again; the list
    // shows the newest id first.
    executar("INSERT INTO ETIQUETA(NOME, DESCRICAO) VALUES('A', 'PRIMEIRA'), ('B', 'SEGUNDA')");
    pagina.PrepararLista();
    EXPECT_EQ(linhasDaLista(), (QStringList{"2 B SEGUNDA", "1 A PRIMEIRA"}));
    // Row 1 holds label A because the list is in descending id order.
    QTest::mouseClick(editarDaLinha(1), Qt::LeftButton);
    EXPECT_EQ(pagina._dxlytgrpCad->currentIndex(), 1);
    EXPECT_EQ(pagina._edtIdEtiqueta->text(), "1");
    EXPECT_EQ(pagina._edtNome->text(), "A");
    EXPECT_EQ(pagina._edtNome->toolTip(), "A");
    EXPECT_EQ(pagina._edtDescricao->text(), "PRIMEIRA");
    EXPECT_FALSE(pagina._btnEditarEtiqueta->isHidden());

    // The fixture's window opener records each opening: editing opens the designer on the label's
    // file in the folder.
    QTest::mouseClick(pagina._btnEditarEtiqueta, Qt::LeftButton);
    ASSERT_EQ(janelas.aberturas.size(), 1u);
    EXPECT_EQ(janelas.aberturas[0].tipo, "designer");
    EXPECT_EQ(janelas.aberturas[0].arquivo, pasta / "A.fr3");

    // _lblVoltar reacts to a click by returning to the list and hiding the edit button again.
    QTest::mouseClick(pagina._lblVoltar, Qt::LeftButton);
    EXPECT_EQ(pagina._dxlytgrpCad->currentIndex(), 0);
    EXPECT_TRUE(pagina._btnEditarEtiqueta->isHidden());
}

// One refused save: the case name used in test names, the name and description to enter, and the
// expected "title|text" notice.
struct SalvarRecusado {
    const char* caso;
    const char* nome;
    const char* descricao;
    const char* aviso;
};

// Only the case name is printed for a parameter, which keeps the generated test names readable.
void PrintTo(const SalvarRecusado& c, std::ostream* os) {
    *os << c.caso;
}

class PaginaCadastroRecusa : public PaginaCadastro, public ::testing::WithParamInterface<SalvarRecusado> {};

TEST_P(PaginaCadastroRecusa, NothingIsSaved) {
    QTest::mouseClick(pagina._btnNovaEtiqueta, Qt::LeftButton);
    pagina._edtNome->setText(QString::fromUtf8(GetParam().nome));
    pagina._edtDescricao->setText(QString::fromUtf8(GetParam().descricao));
    QTest::mouseClick(pagina._btnSalvar, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList{QString::fromUtf8(GetParam().aviso)});
    // After the refusal the ETIQUETA table is still empty, the folder still holds exactly one
    // entry, and the id box still reads 0.
    auto q = dados.getInstanciaQuery();
    q->setSQL("SELECT COUNT(*) FROM ETIQUETA");
    q->open();
    EXPECT_EQ(q->rows()[0][0].asInteger(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 1);
    EXPECT_EQ(pagina._edtIdEtiqueta->text(), "0");
}

// A name or description made only of spaces counts as missing. Slashes or backslashes, a reserved
// Windows device name and characters that Windows forbids in file names are all rejected before
// any row or file is made.
INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaCadastroRecusa,
    ::testing::Values(
        SalvarRecusado{"SemNome", "  ", "D", "Campo obrigatório|Informe o nome da etiqueta"},
        SalvarRecusado{"SemDescricao", "A", " ", "Campo obrigatório|Informe a descrição da etiqueta"},
        SalvarRecusado{"ForaDaPasta", "..\\..\\X", "D",
                       "Nome de etiqueta inválido|o nome não pode conter barras (/ ou \\)"},
        SalvarRecusado{"Dispositivo", "CON", "D",
                       "Nome de etiqueta inválido|\"CON\" é um nome reservado do Windows"},
        SalvarRecusado{"Caractere", "A:B", "D",
                       "Nome de etiqueta inválido|o nome não pode conter os caracteres < > : \" | ? *"}));

TEST_F(PaginaCadastro, ASavedRowWithoutItsFileIsReportedAsAWarning) {
    // With base.fr3 removed the row is still saved (id 1), but a second notice reports that the
    // template could not be created.
    fs::remove(pasta / "base.fr3");
    novaCom("PRECO", "D");
    QTest::mouseClick(pagina._btnSalvar, Qt::LeftButton);
    EXPECT_EQ(avisos(), (QStringList{"|Cadastro realizado com sucesso!", "Atenção|Erro ao criar o modelo"}));
    EXPECT_EQ(pagina._edtIdEtiqueta->text(), "1");
}

TEST_F(PaginaCadastro, DemoPreviewNeedsTheFile) {
    // This row has no .fr3 file, so the preview gives a warning and opens nothing; once the file
    // is written, the demonstration window opens on it with no notice.
    executar("INSERT INTO ETIQUETA(NOME, DESCRICAO) VALUES('SEMARQUIVO', 'D')");
    pagina.PrepararLista();
    QTest::mouseClick(editarDaLinha(0), Qt::LeftButton);
    QTest::mouseClick(pagina._btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList{"|A etiqueta não existe na pasta"});
    EXPECT_TRUE(janelas.aberturas.empty());

    limparAvisos();
    test::writeFile(pasta / "SEMARQUIVO.fr3", "<TfrxReport/>");
    QTest::mouseClick(pagina._btnVisualizar, Qt::LeftButton);
    EXPECT_TRUE(avisos().isEmpty());
    ASSERT_EQ(janelas.aberturas.size(), 1u);
    EXPECT_EQ(janelas.aberturas[0].tipo, "demonstracao");
    EXPECT_EQ(janelas.aberturas[0].arquivo, pasta / "SEMARQUIVO.fr3");
}

TEST_F(PaginaCadastro, DeleteCancelledKeepsEverything) {
    novaCom("PRECO", "D");
    QTest::mouseClick(pagina._btnSalvar, Qt::LeftButton);
    limparAvisos();
    // Answering no to the delete prompt gives no notice, keeps the edit view (index 1) and keeps
    // the row.
    confirmar = false;
    QTest::mouseClick(pagina._btnExcluir, Qt::LeftButton);
    EXPECT_TRUE(avisos().isEmpty());
    EXPECT_EQ(pagina._dxlytgrpCad->currentIndex(), 1);
    EXPECT_EQ(linhasDaLista().size(), 1);
}

TEST_F(PaginaCadastro, ColumnsFollowTheGridWidth) {
    // Column widths are 4, 40, 47 and 8 percent of the viewport width, each rounded; a 1000-pixel
    // viewport, for example, would give 40, 400, 470 and 80.
    pagina._grdEtiquetas->resize(1000, 300);
    const int largura = pagina._grdEtiquetas->viewport()->width();
    const int esperado[] = {4, 40, 47, 8};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(pagina._grdEtiquetas->columnWidth(c),
                  static_cast<int>(std::lround(largura * esperado[c] / 100.0)));
}

} // namespace
} // namespace mvf
