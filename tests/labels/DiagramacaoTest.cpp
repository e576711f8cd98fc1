/*
 * Checks how diagramar lays a report's bands out on pages. It takes a parsed report and a row
 * count and returns pages of placed bands, each with a data row index (negative for non-data
 * bands) and an origin in millimetres, plus a list of warnings. The table cases build a one-page
 * model with test::modeloSimples from page and master band attributes, covering page columns, band
 * columns, margins, orientation and decimal commas. Other tests load fixtures with title, header,
 * footer and summary bands, feed nonsensical values that must be corrected with a warning, and
 * make sure degenerate heights cannot hang the layout or multiply its pages.
 */
#include "labels/Diagramacao.h"
#include "ApoioEtiquetas.h"
#include "labels/Fr3Valores.h"

#include <gtest/gtest.h>

namespace mvf::labels {
namespace {

// Band heights are stored in the model as pixels, so a millimetre value is converted and then
// printed the way the model files write numbers.
QString px(double mm) {
    return fr3::textoNumero(fr3::mmParaPixels(mm));
}

struct Lugar {
    int pagina;
    double x, y; // mm
};

struct CasoDiagramacao {
    const char* nome;
    const char* pagina;       // attributes of the page
    double alturaBandaMm;     // master band height
    const char* colunasBanda; // extra attributes of the master band
    int linhas;
    int paginas;
    std::vector<Lugar> lugares; // the first labels, in data order
};

class Diagramacoes : public ::testing::TestWithParam<CasoDiagramacao> {};

TEST_P(Diagramacoes, PosicoesEPaginas) {
    const CasoDiagramacao& c = GetParam();
    const Relatorio r = test::relatorioDe(test::modeloSimples(
        QString::fromLatin1(c.pagina),
        QStringLiteral("Height=\"%1\" %2").arg(px(c.alturaBandaMm), QString::fromLatin1(c.colunasBanda)),
        ""));
    const Diagramacao d = diagramar(r, c.linhas);
    ASSERT_EQ(static_cast<int>(d.paginas.size()), c.paginas);
    std::vector<Lugar> obtidos;
    for (std::size_t p = 0; p < d.paginas.size(); ++p)
        for (const auto& b : d.paginas[p].bandas)
            if (b.linha >= 0) {
                // Rows must appear in data order across all pages, so the nth data band found must
                // be row n.
                EXPECT_EQ(b.linha, static_cast<long long>(obtidos.size())) << "ordem dos dados";
                obtidos.push_back({static_cast<int>(p), b.origemMm.x(), b.origemMm.y()});
            }
    ASSERT_EQ(static_cast<int>(obtidos.size()), c.linhas);
    // Only the first placements listed in the case are compared position by position; the rest are
    // just counted.
    for (std::size_t i = 0; i < c.lugares.size(); ++i) {
        EXPECT_EQ(obtidos[i].pagina, c.lugares[i].pagina) << "etiqueta " << i;
        EXPECT_NEAR(obtidos[i].x, c.lugares[i].x, 1e-3) << "etiqueta " << i;
        EXPECT_NEAR(obtidos[i].y, c.lugares[i].y, 1e-3) << "etiqueta " << i;
    }
    // Every case in this table is a valid layout, so any warning counts as a failure.
    EXPECT_TRUE(d.avisos.isEmpty()) << d.avisos.join("; ").toStdString();
}

// Worked numbers: in colunas_de_pagina_descem_primeiro, 70 − 4 − 6 leaves 60 mm, so each 45 mm
// page column holds three 20 mm rows at x 5 and 50. In colunas_de_banda_atravessam, 113.385826 px
// is 30 mm and 7.559055 px is 2 mm, so band columns step 32 mm. In colunas_de_pagina_e_de_banda,
// 188.97638 px is 50 mm, so two band columns fill each 100 mm page column. In virgulas, rows sit
// at 2.5 and 16.25, and a third row would end at 43.75, past the 30 mm page.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Diagramacoes,
    ::testing::Values(
        // one label per page
        CasoDiagramacao{"uma_por_pagina",
                        "PaperWidth=\"50\" PaperHeight=\"30\"",
                        30,
                        "",
                        3,
                        3,
                        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        // the built-in strip: three page columns of 34 mm, one row per page
        CasoDiagramacao{"tira_tres_colunas",
                        "PaperWidth=\"104\" PaperHeight=\"23\" Columns=\"3\" ColumnWidth=\"34\" "
                        "ColumnPositions.Text=\"0&#13;&#10;34&#13;&#10;68\"",
                        23,
                        "",
                        7,
                        3,
                        {{0, 0, 0}, {0, 34, 0}, {0, 68, 0}, {1, 0, 0}, {1, 34, 0}, {1, 68, 0}, {2, 0, 0}}},
        // page columns fill top to bottom first; margins move everything
        CasoDiagramacao{
            "colunas_de_pagina_descem_primeiro",
            "PaperWidth=\"100\" PaperHeight=\"70\" LeftMargin=\"5\" TopMargin=\"4\" BottomMargin=\"6\" "
            "Columns=\"2\" ColumnWidth=\"45\"",
            20,
            "",
            7,
            2,
            {{0, 5, 4}, {0, 5, 24}, {0, 5, 44}, {0, 50, 4}, {0, 50, 24}, {0, 50, 44}, {1, 5, 4}}},
        // positions without ColumnPositions come from the width
        CasoDiagramacao{"colunas_sem_posicoes",
                        "PaperWidth=\"90\" PaperHeight=\"10\" Columns=\"3\"",
                        10,
                        "",
                        4,
                        2,
                        {{0, 0, 0}, {0, 30, 0}, {0, 60, 0}, {1, 0, 0}}},
        // band columns go across first, then down; the gap counts
        CasoDiagramacao{
            "colunas_de_banda_atravessam",
            "PaperWidth=\"100\" PaperHeight=\"50\"",
            20,
            "Columns=\"3\" ColumnWidth=\"113.385826\" ColumnGap=\"7.559055\"",
            8,
            2,
            {{0, 0, 0}, {0, 32, 0}, {0, 64, 0}, {0, 0, 20}, {0, 32, 20}, {0, 64, 20}, {1, 0, 0}, {1, 32, 0}}},
        // both: band columns inside each page column
        CasoDiagramacao{"colunas_de_pagina_e_de_banda",
                        "PaperWidth=\"200\" PaperHeight=\"40\" Columns=\"2\" ColumnWidth=\"100\"",
                        20,
                        "Columns=\"2\" ColumnWidth=\"188.97638\"",
                        9,
                        2,
                        {{0, 0, 0},
                         {0, 50, 0},
                         {0, 0, 20},
                         {0, 50, 20},
                         {0, 100, 0},
                         {0, 150, 0},
                         {0, 100, 20},
                         {0, 150, 20},
                         {1, 0, 0}}},
        // landscape swaps the sides
        CasoDiagramacao{"paisagem",
                        "PaperWidth=\"30\" PaperHeight=\"60\" Orientation=\"poLandscape\"",
                        10,
                        "",
                        4,
                        2,
                        {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {1, 0, 0}}},
        // a band taller than the page gets a page of its own instead of looping
        CasoDiagramacao{"banda_maior_que_a_pagina",
                        "PaperWidth=\"50\" PaperHeight=\"20\"",
                        35,
                        "",
                        2,
                        2,
                        {{0, 0, 0}, {1, 0, 0}}},
        // no rows: one page, nothing on it
        CasoDiagramacao{"sem_linhas", "PaperWidth=\"50\" PaperHeight=\"20\"", 10, "", 0, 1, {}},
        // decimal commas in real files
        CasoDiagramacao{"virgulas",
                        "PaperWidth=\"64,3\" PaperHeight=\"30\" TopMargin=\"2,5\"",
                        13.75,
                        "",
                        3,
                        2,
                        {{0, 0, 2.5}, {0, 0, 16.25}, {1, 0, 2.5}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Diagramacao, TituloCabecalhoRodapeEResumo) {
    const Relatorio r = test::relatorioFixture(QStringLiteral("colunas_banda.fr3"));
    // 3 across, 25 mm each: under the 8 mm title, 10 rows of 3 fit on the first A4 page.
    const Diagramacao d = diagramar(r, 36);
    ASSERT_EQ(d.paginas.size(), 2u);
    // Each band is labelled by its Name with the row index appended, so row 0 of MasterData1 reads
    // MasterData10 and row 30 reads MasterData130.
    auto nomes = [&](std::size_t p) {
        QStringList n;
        for (const auto& b : d.paginas[p].bandas)
            n << b.banda->atributo("Name") + (b.linha >= 0 ? QString::number(b.linha) : QString());
        return n;
    };
    const QStringList primeira = nomes(0);
    ASSERT_FALSE(primeira.isEmpty());
    EXPECT_EQ(primeira[0], QStringLiteral("ReportTitle1"));
    // The first data row must come directly after the title.
    EXPECT_EQ(primeira[1], QStringLiteral("MasterData10"));
    EXPECT_FALSE(nomes(1).contains(QStringLiteral("ReportTitle1")));
    // Thirty rows fit on page one, so page two starts at row 30 and ends with the summary band.
    EXPECT_EQ(nomes(1).front(), QStringLiteral("MasterData130"));
    EXPECT_EQ(nomes(1).back(), QStringLiteral("ReportSummary1"));
    // Title 30 px at the top margin, the rows right under it.
    EXPECT_NEAR(d.paginas[0].bandas[1].origemMm.y(), 10 + fr3::pixelsParaMm(30), 1e-6);
    // The rows start 5 mm from the left edge of the page.
    EXPECT_NEAR(d.paginas[0].bandas[1].origemMm.x(), 5, 1e-6);
}

TEST(Diagramacao, CabecalhoERodapeDePaginaEmTodasAsPaginas) {
    const Relatorio r = test::relatorioFixture(QStringLiteral("colunas_pagina.fr3"));
    const Diagramacao d = diagramar(r, 40);
    // 267 mm tall area, 10 mm header, 6 mm footer: 6 labels of 38.1 mm per column, 18 per page.
    ASSERT_EQ(d.paginas.size(), 3u);
    for (const auto& p : d.paginas) {
        ASSERT_GE(p.bandas.size(), 2u);
        // The page footer must be on every page, fixed at the bottom: the 297 mm page height minus
        // 15 mm minus the footer's 22.67718 px height.
        const auto rodape = std::find_if(p.bandas.begin(), p.bandas.end(), [](const auto& b) {
            return b.banda->atributo("Name") == "PageFooter1";
        });
        ASSERT_NE(rodape, p.bandas.end());
        EXPECT_NEAR(rodape->origemMm.y(), 297 - 15 - fr3::pixelsParaMm(22.67718), 1e-6);
        EXPECT_TRUE(std::any_of(p.bandas.begin(), p.bandas.end(),
                                [](const auto& b) { return b.banda->atributo("Name") == "PageHeader1"; }));
    }
    // Column two starts back at the top, under the page header.
    const auto& b = d.paginas[0].bandas;
    // With six labels per column, row 6 is the first that no longer fits in column one, so it
    // opens the second column.
    const auto setima = std::find_if(b.begin(), b.end(), [](const auto& x) { return x.linha == 6; });
    ASSERT_NE(setima, b.end());
    // 10 mm from the left plus one 63.3 mm column width.
    EXPECT_NEAR(setima->origemMm.x(), 10 + 63.3, 1e-6);
    EXPECT_NEAR(setima->origemMm.y(), 15 + 10, 1e-4);
}

struct CasoAbsurdo {
    const char* nome;
    const char* pagina;
    const char* banda;
    const char* aviso;
};

class DiagramacaoAbsurda : public ::testing::TestWithParam<CasoAbsurdo> {};

// For 50 rows, each broken layout must still give between 1 and 50 pages and a warning containing
// the expected text, rather than failing or running away.
TEST_P(DiagramacaoAbsurda, CorrigeEAvisa) {
    const Relatorio r = test::relatorioDe(test::modeloSimples(QString::fromLatin1(GetParam().pagina),
                                                              QString::fromLatin1(GetParam().banda), ""));
    const Diagramacao d = diagramar(r, 50);
    EXPECT_GE(d.paginas.size(), 1u);
    EXPECT_LE(d.paginas.size(), 50u);
    EXPECT_TRUE(d.avisos.join("\n").contains(QString::fromUtf8(GetParam().aviso)))
        << d.avisos.join("\n").toStdString();
}

// The cases cover zero, negative and non-numeric paper sizes, margins wider than the paper, an
// absurd column count that the warning must echo, and a master band bound to a data set name the
// report does not define.
INSTANTIATE_TEST_SUITE_P(
    Tabela, DiagramacaoAbsurda,
    ::testing::Values(CasoAbsurdo{"papel_zero", "PaperWidth=\"0\" PaperHeight=\"0\"", "Height=\"50\"",
                                  "Tamanho de papel inválido"},
                      CasoAbsurdo{"papel_negativo", "PaperWidth=\"-100\" PaperHeight=\"50\"", "Height=\"50\"",
                                  "Tamanho de papel inválido"},
                      CasoAbsurdo{"papel_texto", "PaperWidth=\"largo\" PaperHeight=\"50\"", "Height=\"50\"",
                                  "Tamanho de papel inválido"},
                      CasoAbsurdo{"margens_maiores_que_o_papel",
                                  "PaperWidth=\"50\" PaperHeight=\"50\" LeftMargin=\"40\" RightMargin=\"40\"",
                                  "Height=\"50\"", "Margens inválidas"},
                      CasoAbsurdo{"dez_mil_colunas",
                                  "PaperWidth=\"100\" PaperHeight=\"50\" Columns=\"10000\"", "Height=\"50\"",
                                  "10000 colunas"},
                      CasoAbsurdo{"conjunto_desconhecido", "PaperWidth=\"100\" PaperHeight=\"50\"",
                                  "Height=\"50\" DataSetName=\"frxDBDataset1\"", "frxDBDataset1"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Diagramacao, BandaDeAlturaZeroNaoTravaENemMultiplicaPaginas) {
    const Relatorio r =
        test::relatorioDe(test::modeloSimples("PaperWidth=\"50\" PaperHeight=\"30\"", "Height=\"0\"", ""));
    // A band that takes no height must neither loop forever nor open a page per row: 100000 rows
    // must still end on a single page.
    const Diagramacao d = diagramar(r, 100000);
    EXPECT_EQ(d.paginas.size(), 1u);
}

TEST(Diagramacao, RowCountSemDados) {
    const QByteArray fr3 = "<TfrxReport><TfrxReportPage PaperWidth=\"50\" PaperHeight=\"20\">"
                           "<TfrxMasterData Name=\"M\" Height=\"37.795276\" RowCount=\"5\"/>"
                           "</TfrxReportPage></TfrxReport>";
    // The band's RowCount of 5 takes the place of the zero data rows passed here; five rows at two
    // per page round up to three pages.
    const Diagramacao d = diagramar(test::relatorioDe(fr3), 0);
    EXPECT_EQ(d.paginas.size(), 3u); // two rows of 10 mm per 20 mm page
}

} // namespace
} // namespace mvf::labels
