/*
 * Tests the label designer over a template file, compiled only when MVF_HAS_LABELS is defined. The
 * fixture writes kModelo, or points at a missing file, fills demonstration fields and opens a
 * designer over the loaded component. The tests insert, move, resize, copy, paste and delete
 * objects, use undo and redo, edit properties, save and read the file back with the Fr3 reader.
 * They also cover saving only inside the folder, the prompt on closing with changes, mouse
 * dragging on the millimetre grid, and page setup. The helpers find or select items by their Name
 * attribute and compare rectangles in millimetres.
 */
#ifdef MVF_HAS_LABELS

#include "app/etiquetas/DesignerEtiqueta.h"

#include "EtiquetasFixture.h"
#include "app/etiquetas/ConfiguracaoPaginaEtiqueta.h"
#include "app/etiquetas/EdicaoRelatorio.h"
#include "app/etiquetas/ItemObjetoEtiqueta.h"
#include "app/etiquetas/PropriedadesObjeto.h"
#include "labels/Fr3Escritor.h"
#include "labels/Fr3Leitor.h"
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <QFile>
#include <QGraphicsView>
#include <QTest>
#include <QUndoStack>

namespace mvf {
namespace {

namespace fs = std::filesystem;
using labels::Fr3No;
using labels::ObjetoRelatorio;

// base.fr3's label plus parts the designer does not know: they must come back unchanged.
const char* const kModelo = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3" ScriptLanguage="PascalScript" ScriptText.Text="begin&#13;&#10;end." PrintOptions.Printer="Padrão" Desconhecido="sim">
  <Datasets><item DataSet="_frxEtiqueta" DataSetName="_frxEtiqueta"/></Datasets>
  <Styles Name="Estilos"><item Name="Titulo" Font.Name="Arial"/></Styles>
  <TfrxDataPage Name="Data" Height="1000" Left="0" Top="0" Width="1000"/>
  <TfrxReportPage Name="Page1" PaperWidth="104" PaperHeight="23" PaperSize="256" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0" Columns="3" ColumnWidth="34" ColumnPositions.Text="0&#13;&#10;34&#13;&#10;68">
    <TfrxMasterData Name="MasterData1" Height="86.92913" Left="0" Top="18.89765" Width="128.50394" DataSet="_frxEtiqueta" DataSetName="_frxEtiqueta" RowCount="0">
      <TfrxMemoView Name="Memo1" Left="3.77953" Top="1.13386" Width="120.94488" Height="27.96851" Font.Name="Arial" Font.Height="-11" HAlign="haCenter" ParentFont="False" Text="[_frxEtiqueta.&#34;DESCRICAO&#34;]" Extra.Coisa="1"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)";

class DesignerTeste : public test::EtiquetasFixture {
protected:
    labels::ComponenteRelatorio componente;
    labels::CamposEtiqueta campos;
    // pasta comes from EtiquetasFixture; the designer saves only inside it.
    fs::path arquivo = pasta / "PRECO.fr3";
    // Declared last, so it is destroyed before componente and campos, to which it holds
    // references.
    std::unique_ptr<DesignerEtiqueta> designer;

    // Without a file, the load of a path that does not exist is not checked, and the designer
    // starts with no objects.
    void abrir(bool comArquivo = true) {
        campos.preencherDemonstracaoDesign();
        if (comArquivo) {
            test::writeFile(arquivo, kModelo);
            ASSERT_TRUE(componente.CarregarArquivo(QString::fromStdString(arquivo.string())));
        } else {
            componente.CarregarArquivo(QString::fromStdString((pasta / "NAOEXISTE.fr3").string()));
        }
        designer = std::make_unique<DesignerEtiqueta>(componente, campos, pasta);
        designer->show();
    }
    // Linear search by Name; nullptr if no item has it.
    ItemObjetoEtiqueta* item(const QString& nome) {
        for (auto* i : designer->itens())
            if (i->no().atributo("Name") == nome)
                return i;
        return nullptr;
    }
    // Selects only the named item and deselects every other one.
    void selecionarSo(const QString& nome) {
        for (auto* i : designer->itens())
            i->setSelected(i->no().atributo("Name") == nome);
    }
    static QRectF mm(const QRectF& px) {
        return QRectF(edicao::pxParaMm(px.x()), edicao::pxParaMm(px.y()), edicao::pxParaMm(px.width()),
                      edicao::pxParaMm(px.height()));
    }
    // The 0.01 tolerance absorbs the rounding of pixel to millimetre conversions.
    static void esperarPerto(const QRectF& a, const QRectF& b) {
        EXPECT_NEAR(a.x(), b.x(), 0.01);
        EXPECT_NEAR(a.y(), b.y(), 0.01);
        EXPECT_NEAR(a.width(), b.width(), 0.01);
        EXPECT_NEAR(a.height(), b.height(), 0.01);
    }
};

// Memo2 and BarCode1 are the first free names of their kinds, since Memo1 already exists. Both are
// inserted at 2,2 mm. Moving the memo by 3,1 takes it to 5,3, and the barcode's 28 by 8.5 mm is
// resized to 20 by 6.
TEST_F(DesignerTeste, EditsSurviveSaveAndReloadAndUnknownPartsAreKept) {
    abrir();
    ASSERT_EQ(designer->itens().size(), 1u);
    ItemObjetoEtiqueta* memo = designer->Inserir(static_cast<int>(edicao::TipoNovoObjeto::Memo), "OFERTA");
    ASSERT_NE(memo, nullptr);
    const QString nomeMemo = memo->no().atributo("Name");
    EXPECT_EQ(nomeMemo, "Memo2");
    ItemObjetoEtiqueta* codigo = designer->Inserir(static_cast<int>(edicao::TipoNovoObjeto::CodigoBarras));
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->no().atributo("Name"), "BarCode1");
    EXPECT_EQ(codigo->no().atributo("Expression"), "<_frxEtiqueta.\"BARRA\">");

    // Move the memo 3 mm right and 1 mm down (arrow keys), resize the barcode by its handle.
    selecionarSo(nomeMemo);
    designer->MoverSelecao(3, 1);
    item("BarCode1")->definirTamanhoMm(QSizeF(20, 6));
    // Writes the items' geometry into the report, so the checks read the nodes rather than the
    // scene.
    designer->GravarGeometria();
    esperarPerto(mm(ObjetoRelatorio(edicao::acharPorNome(componente.relatorio(), "BarCode1")).geometria()),
                 QRectF(2, 2, 20, 6));
    // Undo takes back the resize only; redo brings it again.
    designer->_historico->undo();
    esperarPerto(mm(ObjetoRelatorio(edicao::acharPorNome(componente.relatorio(), "BarCode1")).geometria()),
                 QRectF(2, 2, 28, 8.5));
    designer->_historico->redo();
    EXPECT_TRUE(designer->alterado());

    // Saving clears the changed flag; the file is then read by the Fr3 reader, apart from the
    // designer.
    ASSERT_TRUE(designer->Salvar());
    EXPECT_FALSE(designer->alterado());
    QString erro;
    auto relido = labels::lerArquivoFr3(QString::fromStdString(arquivo.string()), erro);
    ASSERT_TRUE(relido) << erro.toStdString();
    esperarPerto(mm(ObjetoRelatorio(edicao::acharPorNome(*relido, nomeMemo)).geometria()),
                 QRectF(5, 3, 30, 5));
    EXPECT_EQ(ObjetoRelatorio(edicao::acharPorNome(*relido, nomeMemo)).texto(), "OFERTA");
    esperarPerto(mm(ObjetoRelatorio(edicao::acharPorNome(*relido, "BarCode1")).geometria()),
                 QRectF(2, 2, 20, 6));
    EXPECT_EQ(edicao::acharPorNome(*relido, "BarCode1")->atributo("BarType"), "bcCodeEAN13");
    // What the designer did not touch is as it was.
    EXPECT_EQ(relido->raiz().atributo("Desconhecido"), "sim");
    EXPECT_EQ(relido->raiz().atributo("PrintOptions.Printer"), "Padrão");
    ASSERT_NE(relido->raiz().filho("Styles"), nullptr);
    EXPECT_EQ(relido->raiz().filho("Styles")->filhos().size(), 1u);
    const Fr3No* memo1 = edicao::acharPorNome(*relido, "Memo1");
    ASSERT_NE(memo1, nullptr);
    EXPECT_EQ(memo1->atributo("Extra.Coisa"), "1");
    // Memo1's Left keeps its exact text, so untouched attributes are not reformatted.
    EXPECT_EQ(memo1->atributo("Left"), "3.77953");
    EXPECT_NE(edicao::acharPorNome(*relido, "Data"), nullptr);
}

// Pasting puts Memo2 2 mm right and 2 mm down of Memo1, selected and carrying the unknown
// attributes. The first undo brings back the deleted Memo1 and the second removes the paste, after
// which nothing counts as changed.
TEST_F(DesignerTeste, DeleteCopyPasteAndUndo) {
    abrir();
    selecionarSo("Memo1");
    designer->Copiar();
    designer->Colar();
    ASSERT_NE(item("Memo2"), nullptr);
    EXPECT_TRUE(item("Memo2")->isSelected());
    esperarPerto(item("Memo2")->geometriaPx(), ObjetoRelatorio(&item("Memo1")->no())
                                                   .geometria()
                                                   .translated(edicao::mmParaPx(2), edicao::mmParaPx(2)));
    EXPECT_EQ(item("Memo2")->no().atributo("Extra.Coisa"), "1");
    selecionarSo("Memo1");
    designer->Excluir();
    EXPECT_EQ(item("Memo1"), nullptr);
    designer->_historico->undo();
    EXPECT_NE(item("Memo1"), nullptr);
    designer->_historico->undo();
    EXPECT_EQ(item("Memo2"), nullptr);
    EXPECT_FALSE(designer->alterado());
}

// InserirCampo adds a memo whose text is the field expression. alterar changes only the selection,
// which is the new memo, and leaves Memo1 without the format.
TEST_F(DesignerTeste, PropertiesApplyToTheSelection) {
    abrir();
    designer->InserirCampo("VALOR");
    ItemObjetoEtiqueta* valor = item("Memo2");
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(ObjetoRelatorio(&valor->no()).texto(), "[_frxEtiqueta.\"VALOR\"]");
    designer->_pnlPropriedades->alterar("Formato",
                                        [](Fr3No& no) { no.definir("DisplayFormat.FormatStr", "%2.2m"); });
    EXPECT_EQ(edicao::acharPorNome(componente.relatorio(), "Memo2")->atributo("DisplayFormat.FormatStr"),
              "%2.2m");
    EXPECT_EQ(edicao::acharPorNome(componente.relatorio(), "Memo1")->atributo("DisplayFormat.FormatStr"), "");
    EXPECT_TRUE(item("Memo2")->isSelected()); // the selection survives the redraw
}

// With no template, the first insertion creates a page with the designer's defaults. A save to a
// path outside pasta is refused with one warning and writes nothing. A name inside pasta without
// an extension is saved as NOVA.fr3 and becomes the component's file.
TEST_F(DesignerTeste, AMissingTemplateStartsEmptyAndIsSavedOnlyInsideTheFolder) {
    abrir(false);
    EXPECT_TRUE(designer->itens().empty());
    designer->Inserir(static_cast<int>(edicao::TipoNovoObjeto::Memo), "NOVA");
    ASSERT_EQ(designer->itens().size(), 1u);
    // New pages follow the designer's defaults: A4 portrait, 10 mm margins.
    const auto pagina = componente.relatorio().paginas().front();
    EXPECT_EQ(pagina.larguraMm(), 210);
    EXPECT_EQ(pagina.margemEsquerdaMm(), 10);

    fs::create_directories(dir.path() / "fora");
    QString escolha = QString::fromStdString((dir.path() / "fora" / "X.fr3").string());
    designer->EscolherArquivo = [&] { return escolha; };
    EXPECT_FALSE(designer->Salvar());
    EXPECT_FALSE(fs::exists(dir.path() / "fora" / "X.fr3"));
    EXPECT_EQ(avisos().size(), 1);

    escolha = QString::fromStdString((pasta / "NOVA").string());
    ASSERT_TRUE(designer->Salvar());
    EXPECT_TRUE(fs::exists(pasta / "NOVA.fr3"));
    EXPECT_EQ(componente.arquivo(), QString::fromStdString((pasta / "NOVA.fr3").string()));
    // Tied to the file now: the next save writes there without asking.
    escolha.clear();
    designer->MoverSelecao(1, 0);
    ASSERT_TRUE(designer->Salvar());
}

// reject asks through ConfirmarSaida only when something changed. A false answer keeps the dialog
// open, and true closes it without writing the template.
TEST_F(DesignerTeste, ClosingWithUnsavedChangesAsks) {
    abrir();
    int perguntas = 0;
    bool sair = false;
    designer->ConfirmarSaida = [&] {
        ++perguntas;
        return sair;
    };
    designer->reject();
    EXPECT_EQ(perguntas, 0); // nothing changed: closes without asking
    designer->show();
    designer->Inserir(static_cast<int>(edicao::TipoNovoObjeto::Linha));
    designer->reject();
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(designer->isVisible());
    sair = true;
    designer->reject();
    EXPECT_FALSE(designer->isVisible());
    EXPECT_EQ(test::readFile(arquivo), kModelo); // nothing written
}

TEST_F(DesignerTeste, DraggingWithTheMouseMovesAndResizesOnTheMillimetreGrid) {
    abrir();
    // Enlarged so the memo and its handle lie inside the viewport when clicked.
    designer->resize(1200, 800);
    QWidget* tela = designer->_vwPagina->viewport();
    // The scene is in millimetres; this maps a scene point to viewport pixels for QTest.
    auto ponto = [&](QPointF cenaMm) { return designer->_vwPagina->mapFromScene(cenaMm); };
    const QRectF antes = mm(ObjetoRelatorio(&item("Memo1")->no()).geometria());
    // Grab the middle of the memo and drag it about 4.3 mm right: it lands 4 mm further.
    const QPointF meio = item("Memo1")->sceneBoundingRect().center();
    QTest::mousePress(tela, Qt::LeftButton, {}, ponto(meio));
    QTest::mouseMove(tela, ponto(meio + QPointF(2, 0)));
    QTest::mouseMove(tela, ponto(meio + QPointF(4.3, 0)));
    QTest::mouseRelease(tela, Qt::LeftButton, {}, ponto(meio + QPointF(4.3, 0)));
    const QRectF depois =
        mm(ObjetoRelatorio(edicao::acharPorNome(componente.relatorio(), "Memo1")).geometria());
    // Positions snap to whole millimetres: a left of 1 mm dragged 4.3 gives 5.3, which is stored
    // as 5.
    EXPECT_NEAR(depois.left(), std::round(antes.left() + 4.3), 0.01);
    EXPECT_NEAR(depois.top(), std::round(antes.top()), 0.01);
    // The whole drag makes one undo entry, not one per mouse move.
    EXPECT_EQ(designer->_historico->count(), 1);

    // The lower-right handle of the selected memo resizes it.
    ASSERT_TRUE(item("Memo1")->isSelected());
    // The item's lower-right corner in its own millimetre coordinates is (width, height);
    // mapToScene gives the handle's scene point.
    const QPointF canto = item("Memo1")->mapToScene(
        QPointF(item("Memo1")->tamanhoMm().width(), item("Memo1")->tamanhoMm().height()));
    QTest::mousePress(tela, Qt::LeftButton, {}, ponto(canto));
    QTest::mouseMove(tela, ponto(canto + QPointF(-5, 3)));
    QTest::mouseRelease(tela, Qt::LeftButton, {}, ponto(canto + QPointF(-5, 3)));
    const QRectF redimensionado =
        mm(ObjetoRelatorio(edicao::acharPorNome(componente.relatorio(), "Memo1")).geometria());
    EXPECT_NEAR(redimensionado.left(), depois.left(), 0.01);
    // The 0.51 tolerance accepts either rounding of the snapped size.
    EXPECT_NEAR(redimensionado.width(), std::round(depois.width() - 5), 0.51);
    EXPECT_NEAR(redimensionado.height(), std::round(depois.height() + 3), 0.51);
    EXPECT_EQ(designer->_historico->count(), 2);
}

TEST_F(DesignerTeste, PageSetupWritesPaperMarginsAndColumns) {
    abrir();
    Fr3No& pagina = componente.relatorio().paginas().front().no();
    Fr3No* banda = edicao::bandaDados(componente.relatorio().paginas().front());
    ConfiguracaoPaginaEtiqueta dialogo(componente.relatorio().paginas().front(), banda);
    EXPECT_EQ(dialogo._edtLargura->value(), 104);
    EXPECT_EQ(dialogo._edtColunas->value(), 3);
    dialogo._cbbPapel->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is called directly to run the
    // dialog's paper handler.
    dialogo._cbbPapel->activated(1);
    dialogo._edtMargens[0]->setValue(5);
    dialogo._edtColunas->setValue(2);
    dialogo._edtLarguraColuna->setValue(100);
    dialogo._edtColunasBanda->setValue(2);
    dialogo._edtLarguraColunaBanda->setValue(40);
    dialogo._edtEspacoColunas->setValue(5);
    // Page values are written in millimetres, while the band's column width and gap are written in
    // pixels.
    dialogo.aplicar(pagina, banda);
    EXPECT_EQ(pagina.atributo("PaperSize"), "9");
    EXPECT_EQ(pagina.atributo("PaperWidth"), "210");
    EXPECT_EQ(pagina.atributo("PaperHeight"), "297");
    EXPECT_EQ(pagina.atributo("LeftMargin"), "5");
    EXPECT_EQ(pagina.atributo("Columns"), "2");
    // Two columns of width 100 give the positions 0 and 100, separated by CRLF.
    EXPECT_EQ(pagina.atributo("ColumnPositions.Text"), "0\r\n100");
    EXPECT_EQ(banda->atributo("Columns"), "2");
    EXPECT_NEAR(banda->atributo("ColumnWidth").toDouble(), edicao::mmParaPx(40), 1e-6);
    EXPECT_NEAR(banda->atributo("ColumnGap").toDouble(), edicao::mmParaPx(5), 1e-6);
}

} // namespace
} // namespace mvf

#endif
