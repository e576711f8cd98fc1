/*
 * Drives the label-printing page: products are entered by code and quantity, collected into a
 * print list shown in a grid, and sent with a chosen template to the fixture's window opener,
 * which records each opening. The fixture adds three products, one of them inactive, and one
 * template. It also sets a Brazilian locale, so prices appear with a decimal comma. The tests
 * cover counting, which price is shown, focus moving on Enter, refused entries, removing and
 * clearing items while the numbering keeps going, and refreshing the template and product lists.
 */
#include "app/pages/PaginaImprimirEtiqueta.h"

#include "EtiquetasFixture.h"
#include "app/etiquetas/GradeTextoVazio.h"
#include "app/etiquetas/ModeloListaImpressao.h"
#include "core/Locale.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace mvf {
namespace {

namespace fs = std::filesystem;

class PaginaImprimir : public test::EtiquetasFixture {
protected:
    // Declared before the page, so the locale is already in effect while the page is built and is
    // restored only after the page is destroyed.
    ScopedLocale locale{Locale::brazilian()};
    PaginaImprimirEtiqueta pagina;

    void SetUp() override {
        test::EtiquetasFixture::SetUp();
        // Product 10 has no VALOR_REAL, product 20 has both a real price and a promotion price,
        // and product 30 is inactive, so it must not appear in the lookup.
        executar(
            "INSERT INTO PRODUTO(ID, DESCRICAO, COD_BARRA, ATIVO, UNIDADE, COD_ORIG, COD_FAB, VALOR_REAL, "
            "VALOR_PROMOCAO, VALOR) VALUES "
            "(10, 'BANANA PRATA', '7891000000010', 'S', 'KG', 'ORIG10', 'FAB10', 0, 0, 12.5),"
            "(20, 'ABACAXI', '7891000000020', 'S', 'UN', 'ORIG20', 'FAB20', 11.9, 9.99, 12.5),"
            "(30, 'INATIVO', '', 'N', 'UN', '', '', 0, 0, 1)");
        executar("INSERT INTO ETIQUETA(NOME, DESCRICAO) VALUES('GONDOLA', 'D')");
        pagina.setControle(controle.get());
        pagina.Confirmar = confirmador();
        pagina.resize(1000, 600);
        pagina.show();
        // The product lookup is loaded after the inserts, so it includes the products just added.
        pagina.ListarProdutos();
    }

    // Types the code and presses Return to look up the product, then types the quantity and clicks
    // Inserir, so each step goes through the page's own handlers.
    void inserir(const QString& codigo, const QString& quantidade) {
        pagina._edtCodigoProduto->setFocus();
        QTest::keyClicks(pagina._edtCodigoProduto, codigo);
        QTest::keyClick(pagina._edtCodigoProduto, Qt::Key_Return);
        QTest::keyClicks(pagina._edtQuantidade, quantidade);
        QTest::mouseClick(pagina._btnInserir, Qt::LeftButton);
    }
    // Display text of one cell of the items model, as the grid shows it.
    QString celula(int linha, int coluna) { return pagina._cdsItens->index(linha, coluna).data().toString(); }
};

TEST_F(PaginaImprimir, InsertCountAndPrintInListOrder) {
    inserir("10", "3");
    EXPECT_EQ(avisos(), QStringList());
    // The counter shows distinct items and total labels: 3 of product 10 gives 1 item and 3
    // labels, and adding 1 of product 20 makes it 2 and 4.
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 1 | Etiquetas : 3");
    // A successful insert empties the code box, the quantity box and the product lookup, ready for
    // the next entry.
    EXPECT_TRUE(pagina._edtCodigoProduto->text().isEmpty());
    EXPECT_TRUE(pagina._edtQuantidade->text().isEmpty());
    EXPECT_TRUE(pagina._lokNomeProduto->currentText().isEmpty());
    inserir("20", "1");
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 2 | Etiquetas : 4");
    EXPECT_EQ(celula(0, 1), "BANANA PRATA");
    EXPECT_EQ(celula(0, 3), "12,50"); // no VALOR_REAL: VALOR
    EXPECT_EQ(celula(1, 3), "11,90"); // VALOR_REAL wins
    EXPECT_EQ(celula(1, 4), "9,99");
    EXPECT_EQ(celula(1, 5), "1");

    pagina._cbbListaEtiquetas->setCurrentIndex(pagina._cbbListaEtiquetas->findText("GONDOLA"));
    QTest::mouseClick(pagina._btnImprimir, Qt::LeftButton);
    ASSERT_EQ(janelas.aberturas.size(), 1u);
    const auto& previa = janelas.aberturas[0];
    EXPECT_EQ(previa.tipo, "previa");
    EXPECT_EQ(previa.arquivo, pasta / "GONDOLA.fr3");
    // Each label carries the product ID and the list's IDTEMP: a quantity of 3 turns into three
    // labels with the same IDTEMP, kept in the order they were inserted.
    std::vector<std::pair<std::int64_t, std::int64_t>> linhas;
    for (const auto& e : previa.etiquetas)
        linhas.emplace_back(e.ID, e.IDTEMP);
    EXPECT_EQ(linhas,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 1}, {10, 1}, {10, 1}, {20, 2}}));
    // The manufacturer's and the original code cross over, as templates expect.
    EXPECT_EQ(previa.etiquetas[3].CODFABRICANTE, "ORIG20");
    EXPECT_EQ(previa.etiquetas[3].CODORIGINAL, "FAB20");
    EXPECT_EQ(previa.etiquetas[3].BARRA, "7891000000020");
}

TEST_F(PaginaImprimir, FocusMovesAlongTheEntryBoxes) {
    // The page is made the active window so that hasFocus reports the focus changes below.
    QApplication::setActiveWindow(&pagina);
    pagina._edtCodigoProduto->setFocus();
    QTest::keyClicks(pagina._edtCodigoProduto, "20");
    QTest::keyClick(pagina._edtCodigoProduto, Qt::Key_Return);
    EXPECT_EQ(pagina._lokNomeProduto->currentText(), "ABACAXI");
    EXPECT_TRUE(pagina._edtQuantidade->hasFocus());
    QTest::keyClicks(pagina._edtQuantidade, "2");
    QTest::keyClick(pagina._edtQuantidade, Qt::Key_Return);
    EXPECT_TRUE(pagina._btnInserir->hasFocus());
    // Return on the focused Inserir button inserts the item and puts the focus back in the code
    // box.
    QTest::keyClick(pagina._btnInserir, Qt::Key_Return);
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 1 | Etiquetas : 2");
    EXPECT_TRUE(pagina._edtCodigoProduto->hasFocus());

    // The lookup puts its product's code in the code box.
    pagina._lokNomeProduto->setCurrentIndex(pagina._lokNomeProduto->findText("BANANA PRATA"));
    EXPECT_EQ(pagina._edtCodigoProduto->text(), "10");
    // An unknown code changes nothing.
    pagina._edtCodigoProduto->setText("999");
    // Calls the code box's exit handler directly, as leaving the box would.
    pagina._edtCodigoProdutoExit();
    EXPECT_EQ(pagina._lokNomeProduto->currentText(), "BANANA PRATA");
}

// One refused entry: the case name, the code and quantity to type, and the notice text expected
// after an empty title.
struct EntradaRecusada {
    const char* caso;
    const char* codigo;
    const char* quantidade;
    const char* aviso;
};

void PrintTo(const EntradaRecusada& c, std::ostream* os) {
    *os << c.caso;
}

class PaginaImprimirRecusa : public PaginaImprimir, public ::testing::WithParamInterface<EntradaRecusada> {};

TEST_P(PaginaImprimirRecusa, NothingIsAdded) {
    inserir(GetParam().codigo, GetParam().quantidade);
    // These notices have an empty title, so the expected text is prefixed with the bar.
    EXPECT_EQ(avisos(), QStringList{"|" + QString::fromUtf8(GetParam().aviso)});
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 0 | Etiquetas : 0");
    EXPECT_TRUE(controle->lista().vazia());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaImprimirRecusa,
    ::testing::Values(EntradaRecusada{"SemProduto", "", "2", "Informe o produto!"},
                      EntradaRecusada{"CodigoZero", "0", "2", "Informe o produto!"},
                      EntradaRecusada{"SemQuantidade", "10", "", "Informe uma quantidade válida!"},
                      EntradaRecusada{"QuantidadeZero", "10", "0", "Informe uma quantidade válida!"}));

TEST_F(PaginaImprimir, PrintingNeedsAListAndATemplate) {
    // With an empty list, printing is refused even though a template is selected; with an item but
    // no selection (index -1), the page asks for a template.
    pagina._cbbListaEtiquetas->setCurrentIndex(0);
    QTest::mouseClick(pagina._btnImprimir, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList{QString::fromUtf8("|Não a produtos na lista!")});
    limparAvisos();
    inserir("10", "1");
    pagina._cbbListaEtiquetas->setCurrentIndex(-1);
    QTest::mouseClick(pagina._btnImprimir, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList{"|Selecione o modelo da etiqueta!"});
    EXPECT_TRUE(janelas.aberturas.empty());
}

TEST_F(PaginaImprimir, RemoveAndClearKeepTheNumberingGoing) {
    inserir("10", "2");
    inserir("20", "3");
    // The empty-grid text can be read from the grid even while it has rows.
    EXPECT_EQ(pagina._grdItens->textoVazio(), QString::fromUtf8("<Não a produtos na lista>"));

    // Double-clicking a row asks whether to remove it; answering no keeps both items and all 5
    // labels.
    confirmar = false;
    pagina._grdItens->doubleClicked(pagina._cdsItens->index(0, 1));
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 2 | Etiquetas : 5");
    confirmar = true;
    pagina._grdItens->doubleClicked(pagina._cdsItens->index(0, 1));
    EXPECT_EQ(confirmacoes.back(),
              std::make_pair(QString("Exclusão"), QString("Deseja excluir esse registro?")));
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 1 | Etiquetas : 3");
    // Removing the first item tells the window opener about its IDTEMP, 1.
    EXPECT_EQ(janelas.camposRemovidos, std::vector<std::int64_t>{1});
    inserir("10", "1");
    // IDTEMP keeps counting after a removal: 1 and 2 were already used, so the next insert gets 3
    // instead of reusing 1.
    EXPECT_EQ(controle->lista().itens().back().IDTEMP, 3);

    QTest::mouseClick(pagina._btnLimpar, Qt::LeftButton);
    EXPECT_EQ(confirmacoes.back(),
              std::make_pair(QString("Limpar"), QString("Deseja limpar a lista de etiquetas?")));
    EXPECT_EQ(pagina._lblQtd->text(), "Itens : 0 | Etiquetas : 0");
    EXPECT_EQ(pagina._cdsItens->rowCount(), 0);
    // Clearing asks once, empties the model and the counter and is reported once to the window
    // opener; the numbering still goes on, so the next item gets 4.
    EXPECT_EQ(janelas.limpezas, 1);
    inserir("20", "1");
    EXPECT_EQ(controle->lista().itens().back().IDTEMP, 4);

    // Clearing an empty list asks nothing.
    controle->LimparLista();
    const auto perguntas = confirmacoes.size();
    QTest::mouseClick(pagina._btnLimpar, Qt::LeftButton);
    EXPECT_EQ(confirmacoes.size(), perguntas);
}

TEST_F(PaginaImprimir, RefreshKeepsTheChosenTemplateAndListsNewOnes) {
    pagina._cbbListaEtiquetas->setCurrentIndex(pagina._cbbListaEtiquetas->findText("GONDOLA"));
    // The new template is added only to the table; the refresh icon reloads the combo, which then
    // lists NOVA first and keeps GONDOLA selected.
    executar("INSERT INTO ETIQUETA(NOME, DESCRICAO) VALUES('NOVA', 'D')");
    QTest::mouseClick(pagina._imgAtualizarEtiquetas, Qt::LeftButton);
    EXPECT_EQ(pagina._cbbListaEtiquetas->count(), 2);
    EXPECT_EQ(pagina._cbbListaEtiquetas->itemText(0), "NOVA");
    EXPECT_EQ(pagina._cbbListaEtiquetas->currentText(), "GONDOLA");
    // Only active products, by description.
    EXPECT_EQ(pagina._lokNomeProduto->count(), 2);
    // ABACAXI comes before BANANA PRATA, and INATIVO is left out.
    EXPECT_EQ(pagina._lokNomeProduto->itemText(0), "ABACAXI");
}

} // namespace
} // namespace mvf
