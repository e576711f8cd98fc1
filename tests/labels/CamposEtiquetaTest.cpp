/*
 * Tests the label data and the report component. CamposEtiqueta has a fixed ordered field list,
 * cuts text to field sizes, fills demonstration rows, expands a JSON label list by quantity with
 * IDTEMP tying rows back to list positions, and removes rows by IDTEMP. ComponenteRelatorio starts
 * from an embedded report. It loads and saves .fr3 files and clears itself and its path when a
 * load fails.
 */
#include "ApoioEtiquetas.h"
#include "labels/ComponenteRelatorio.h"
#include "labels/Fr3Escritor.h"
#include "labels/ListaEtiquetasJson.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace mvf::labels {
namespace {

TEST(CamposEtiqueta, CamposNaOrdemDoConjunto) {
    EXPECT_EQ(CamposEtiqueta::nomesCampos(),
              QStringList({"ID", "BARRA", "CODFABRICANTE", "DESCRICAO", "VALOR", "UNIDADE", "CODORIGINAL",
                           "IDTEMP", "VALOR_PROMOCAO"}));
    // Names are matched without regard to case, and an unknown name gives no value.
    EXPECT_EQ(CamposEtiqueta::campoDoNome("valor_promocao"), CampoEtiqueta::VALOR_PROMOCAO);
    EXPECT_FALSE(CamposEtiqueta::campoDoNome("VALOR_NORMAL").has_value());
}

TEST(CamposEtiqueta, TextosCortadosNoTamanhoDoCampo) {
    CamposEtiqueta c;
    LinhaEtiqueta l;
    // 130 'ç' are cut to 120 QChars. The limit counts characters, not UTF-8 bytes.
    l[CampoEtiqueta::DESCRICAO] = QString(130, QChar(0xE7)); // ç, a character, not a byte
    l[CampoEtiqueta::UNIDADE] = QStringLiteral("UNIDADES");
    c.adicionar(l);
    EXPECT_EQ(c.linhas()[0][CampoEtiqueta::DESCRICAO].toString(), QString(120, QChar(0xE7)));
    EXPECT_EQ(c.linhas()[0][CampoEtiqueta::UNIDADE].toString(), QStringLiteral("UNIDAD"));
    // Fields never assigned stay null rather than empty text.
    EXPECT_TRUE(c.linhas()[0][CampoEtiqueta::BARRA].isNull());
}

TEST(CamposEtiqueta, DemonstracaoDoDesigner) {
    CamposEtiqueta c;
    // The design demo replaces what was there: the empty row added here does not survive, leaving
    // exactly 11 rows with IDs 0 to 10.
    c.adicionar({});
    c.preencherDemonstracaoDesign();
    ASSERT_EQ(c.linhas().size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        const LinhaEtiqueta& l = c.linhas()[static_cast<std::size_t>(i)];
        EXPECT_EQ(l[CampoEtiqueta::ID].toLongLong(), i);
        EXPECT_EQ(l[CampoEtiqueta::BARRA].toString(), QStringLiteral("1000000000016"));
        EXPECT_EQ(l[CampoEtiqueta::CODFABRICANTE].toString(), QStringLiteral("521"));
        EXPECT_EQ(l[CampoEtiqueta::DESCRICAO].toString(), QStringLiteral("NOME DO PRODUTO %1").arg(i));
        EXPECT_EQ(l[CampoEtiqueta::VALOR].toDouble(), 99.9);
        EXPECT_EQ(l[CampoEtiqueta::UNIDADE].toString(), QStringLiteral("UN"));
        EXPECT_EQ(l[CampoEtiqueta::CODORIGINAL].toString(), QStringLiteral("494"));
        EXPECT_TRUE(l[CampoEtiqueta::IDTEMP].isNull());
        // Only row 0 carries a promotional price. The others hold 0, not null.
        EXPECT_EQ(l[CampoEtiqueta::VALOR_PROMOCAO].toDouble(), i == 0 ? 49.0 : 0.0);
        EXPECT_FALSE(l[CampoEtiqueta::VALOR_PROMOCAO].isNull());
    }
}

TEST(CamposEtiqueta, DemonstracaoDaVisualizacao) {
    CamposEtiqueta c;
    c.preencherDemonstracaoDesign();
    c.preencherDemonstracaoVisualizacao();
    // Starting from the 11 design rows, the preview demo leaves 10, numbered from 1, with every
    // promotional price null.
    ASSERT_EQ(c.linhas().size(), 10u);
    EXPECT_EQ(c.linhas()[0][CampoEtiqueta::ID].toLongLong(), 1);
    EXPECT_EQ(c.linhas()[9][CampoEtiqueta::DESCRICAO].toString(), QStringLiteral("NOME DO PRODUTO 10"));
    for (const auto& l : c.linhas())
        EXPECT_TRUE(l[CampoEtiqueta::VALOR_PROMOCAO].isNull());
}

TEST(CamposEtiqueta, ListaExpandidaPelaQuantidade) {
    std::vector<ItemListaEtiqueta> itens;
    QString erro;
    // Row 2 has a negative quantity and row 3 none; both yield no labels. BARRA comes as a JSON
    // number and VALOR as "11,9" with a comma.
    ASSERT_TRUE(lerListaEtiquetasJson(R"([
        {"ID": 10, "QUANTIDADE": 3, "VALOR": 12.5, "BARRA": 7891000100103},
        {"ID": 15, "QUANTIDADE": -2},
        {"ID": 16},
        {"ID": 20, "QUANTIDADE": 1, "VALOR": "11,9", "VALOR_PROMOCAO": null, "DESCRICAO": "B"}
    ])",
                                      itens, erro))
        << erro.toStdString();
    CamposEtiqueta c;
    c.preencherDemonstracaoDesign();
    expandirListaEtiquetas(itens, c);
    // The demo rows are replaced, not appended to: 3 + 1 = 4.
    ASSERT_EQ(c.linhas().size(), 4u);
    // IDTEMP is the item's 1-based position in the list: 1 for ID 10 and 4 for ID 20. Positions 2
    // and 3 produced no rows.
    const std::pair<long long, long long> esperados[] = {{10, 1}, {10, 1}, {10, 1}, {20, 4}}; // ID, IDTEMP
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.linhas()[i][CampoEtiqueta::ID].toLongLong(), esperados[i].first);
        EXPECT_EQ(c.linhas()[i][CampoEtiqueta::IDTEMP].toLongLong(), esperados[i].second);
    }
    // A numeric barcode becomes its digit text.
    EXPECT_EQ(c.linhas()[0][CampoEtiqueta::BARRA].toString(), QStringLiteral("7891000100103"));
    EXPECT_EQ(c.linhas()[3][CampoEtiqueta::VALOR].toDouble(), 11.9);
    EXPECT_TRUE(c.linhas()[3][CampoEtiqueta::VALOR_PROMOCAO].isNull());

    // Removing list row 1 drops its three labels and keeps the rest in order.
    c.removerIdTemp(1);
    ASSERT_EQ(c.linhas().size(), 1u);
    EXPECT_EQ(c.linhas()[0][CampoEtiqueta::ID].toLongLong(), 20);
}

TEST(CamposEtiqueta, ListasRecusadas) {
    // Each quantity is allowed alone, but 600000 + 600000 = 1200000 passes the 1000000 total
    // limit. 1e300 is refused by name.
    const std::pair<const char*, const char*> casos[] = {
        {"{}", "array"},
        {"[1]", "Item 1"},
        {"[{\"ID\": 1.5}]", "ID não é um número inteiro"},
        {"[{\"VALOR\": \"caro\"}]", "VALOR não é um número"},
        {"[{\"DESCRICAO\": [1]}]", "DESCRICAO não é um texto"},
        {"[{\"QUANTIDADE\": 600000}, {\"QUANTIDADE\": 600000}]", "mais de 1000000 etiquetas"},
        {"[{\"QUANTIDADE\": 1e300}]", "QUANTIDADE"},
        {"[{\"ID\": 1,", "não é um JSON válido"},
    };
    for (const auto& [json, trecho] : casos) {
        std::vector<ItemListaEtiqueta> itens(1);
        QString erro;
        EXPECT_FALSE(lerListaEtiquetasJson(json, itens, erro)) << json;
        EXPECT_TRUE(erro.contains(QString::fromUtf8(trecho))) << json << " -> " << erro.toStdString();
        // On any error the output vector keeps its previous contents.
        EXPECT_EQ(itens.size(), 1u) << "the list given is left as it was";
    }
}

TEST(ComponenteRelatorio, ComecaComORelatorioEmbutido) {
    const ComponenteRelatorio c;
    ASSERT_EQ(c.relatorio().paginas().size(), 1u);
    // The embedded report is one 104 × 23 mm page.
    EXPECT_EQ(c.relatorio().paginas()[0].larguraMm(), 104);
    EXPECT_EQ(c.relatorio().paginas()[0].alturaMm(), 23);
    EXPECT_TRUE(c.arquivo().isEmpty());
}

TEST(ComponenteRelatorio, CarregarArquivoAusenteLimpaEDevolveFalso) {
    test::TempDir pasta;
    ComponenteRelatorio c;
    ASSERT_TRUE(c.CarregarArquivo(test::caminhoFixture("colunas_banda.fr3")));
    // A failed load after a good one must not keep the old report or path.
    EXPECT_FALSE(c.CarregarArquivo(QString::fromStdString((pasta / "PRECO.fr3").string())));
    EXPECT_TRUE(c.relatorio().vazio());
    EXPECT_TRUE(c.arquivo().isEmpty());
    QString erro;
    EXPECT_FALSE(c.Salvar(erro)); // tied to no file
    EXPECT_FALSE(erro.isEmpty());
    // An empty report still lays out and renders (an empty preview), without pages.
    EXPECT_EQ(c.preparar(test::linhasNumeradas(3))->quantidadePaginas(), 0);
}

TEST(ComponenteRelatorio, ArquivoInvalidoTambemLimpa) {
    test::TempDir pasta;
    pasta.write("ruim.fr3", "<TfrxReport><TfrxReportPage");
    ComponenteRelatorio c;
    QString erro;
    // The optional error pointer receives the parse message.
    EXPECT_FALSE(c.CarregarArquivo(QString::fromStdString((pasta / "ruim.fr3").string()), &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("não é um XML válido"))) << erro.toStdString();
    EXPECT_TRUE(c.relatorio().vazio());
}

TEST(ComponenteRelatorio, SalvarGravaNoArquivoCarregado) {
    test::TempDir pasta;
    pasta.write("PRECO.fr3", test::lerFixture("colunas_pagina.fr3").toStdString());
    const QString caminho = QString::fromStdString((pasta / "PRECO.fr3").string());
    ComponenteRelatorio c;
    ASSERT_TRUE(c.CarregarArquivo(caminho));
    EXPECT_EQ(c.arquivo(), caminho);
    // The object is taken by value, yet the change below reaches the file. ObjetoRelatorio
    // therefore edits the report it came from.
    ObjetoRelatorio preco = c.relatorio().paginas()[0].bandas()[1].objetos()[2];
    ASSERT_EQ(preco.nome(), QStringLiteral("Preco"));
    preco.setGeometria(QRectF(90, 110, 140, 30));
    QString erro;
    ASSERT_TRUE(c.Salvar(erro)) << erro.toStdString();
    ComponenteRelatorio outro;
    ASSERT_TRUE(outro.CarregarArquivo(caminho));
    // Reloading from disk confirms the new geometry was written.
    EXPECT_EQ(outro.relatorio().paginas()[0].bandas()[1].objetos()[2].geometria(), QRectF(90, 110, 140, 30));
}

TEST(ComponenteRelatorio, BaseEntregueIgualAoEmbutido) {
    // The path is relative to the fixtures folder. Comparing the written FR3 text checks that the
    // shipped base.fr3 and Relatorio::embutido describe the same report.
    const Relatorio entregue = test::relatorioDe(test::lerFixture("../../../data/etiquetas/base.fr3"));
    EXPECT_EQ(escreverFr3(entregue), escreverFr3(Relatorio::embutido()));
}

} // namespace
} // namespace mvf::labels
