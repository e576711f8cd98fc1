/*
 * Checks how memo texts are parsed, evaluated against one label row and formatted. analisarTexto
 * splits a text into literal parts and delimited expressions, and avaliarTexto replaces each
 * _frxEtiqueta field reference with the row's value using any display formats given. When asked,
 * avaliarTexto also collects the expressions it could not evaluate. formatarValor and textoBruto
 * turn values into text through the active Locale, which each test fixes with ScopedLocale so that
 * separators are predictable.
 */
#include "core/Locale.h"
#include "labels/Expressao.h"
#include "labels/FormatoExibicao.h"

#include <QDate>
#include <gtest/gtest.h>

namespace mvf::labels {
namespace {

// One row with an integer ID, a floating VALOR and a DESCRICAO that itself contains brackets, so
// the tests show such a value is printed as is.
LinhaEtiqueta linhaExemplo() {
    LinhaEtiqueta l;
    l[CampoEtiqueta::ID] = 42LL;
    l[CampoEtiqueta::BARRA] = QStringLiteral("7891234567895");
    l[CampoEtiqueta::DESCRICAO] = QStringLiteral("ARROZ [TIPO 1] 5KG");
    l[CampoEtiqueta::VALOR] = 1234.5;
    l[CampoEtiqueta::UNIDADE] = QStringLiteral("UN");
    // VALOR_PROMOCAO, CODFABRICANTE and the rest stay null
    return l;
}

struct CasoTexto {
    const char* memo;
    const char* kind;
    const char* formato;
    const char* esperado;
    bool avaliavel;
};

class TextoDeMemo : public ::testing::TestWithParam<CasoTexto> {
protected:
    // The Brazilian locale gives the comma decimal and dot thousands separators that the expected
    // strings use.
    ScopedLocale locale{Locale::brazilian()};
};

TEST_P(TextoDeMemo, TextoImpresso) {
    const CasoTexto& c = GetParam();
    std::vector<FormatoExibicao> formatos;
    // A null kind means no display format at all; otherwise one format is built from the kind name
    // and the pattern.
    if (c.kind)
        formatos.push_back(
            {FormatoExibicao::tipoDoTexto(QString::fromLatin1(c.kind)), QString::fromUtf8(c.formato)});
    const LinhaEtiqueta linha = linhaExemplo();
    QStringList naoAvaliadas;
    const QString saida =
        avaliarTexto(analisarTexto(QString::fromUtf8(c.memo)), &linha, formatos, &naoAvaliadas);
    EXPECT_EQ(saida, QString::fromUtf8(c.esperado)) << c.memo;
    // avaliavel states whether every expression could be evaluated, that is, whether nothing was
    // reported.
    EXPECT_EQ(naoAvaliadas.isEmpty(), c.avaliavel) << c.memo;
}

// The cases cover each spelling of a field reference, literal and unterminated brackets, null
// fields, and numeric patterns with width, precision and index. For example, %5.4d pads 42 to four
// digits, 0042, then to width five. Patterns that do not fit the value fall back to the raw text,
// and functions, unknown fields or other data sets stay as written and are reported.
INSTANTIATE_TEST_SUITE_P(
    Memos, TextoDeMemo,
    ::testing::Values(
        // field references in every spelling the engine writes
        CasoTexto{"[_frxEtiqueta.\"DESCRICAO\"]", nullptr, "", "ARROZ [TIPO 1] 5KG", true},
        CasoTexto{"[<_frxEtiqueta.\"ID\">]", nullptr, "", "42", true},
        CasoTexto{"[_FRXETIQUETA.\"unidade\"]", nullptr, "", "UN", true},
        CasoTexto{"[_frxEtiqueta.BARRA]", nullptr, "", "7891234567895", true},
        CasoTexto{"[ <_frxEtiqueta.\"ID\"> ]", nullptr, "", "42", true},
        // literal text mixed with several expressions, line breaks kept
        CasoTexto{"R$ [_frxEtiqueta.\"VALOR\"] / [_frxEtiqueta.\"UNIDADE\"]", nullptr, "", "R$ 1234,5 / UN",
                  true},
        CasoTexto{"Cód. [_frxEtiqueta.\"ID\"]\r\nFim", nullptr, "", "Cód. 42\r\nFim", true},
        CasoTexto{"sem expressões", nullptr, "", "sem expressões", true},
        CasoTexto{"[ aberto sem fechar", nullptr, "", "[ aberto sem fechar", true},
        CasoTexto{"['texto literal']", nullptr, "", "texto literal", true},
        // null fields print empty, also under a format
        CasoTexto{"<[_frxEtiqueta.\"VALOR_PROMOCAO\"]>", nullptr, "", "<>", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR_PROMOCAO\"]", "fkNumeric", "%2.2m", "", true},
        CasoTexto{"[_frxEtiqueta.\"CODFABRICANTE\"]", nullptr, "", "", true},
        // display formats
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%2.2m", "R$ 1.234,50", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%2.2n", "1.234,50", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%2.2f", "1234,50", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%2.3f", "1234,500", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%g", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "Por %2.2n!", "Por 1.234,50!", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%10.1f", "    1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%e", "1,23450000000000E+003", true},
        CasoTexto{"[_frxEtiqueta.\"ID\"]", "fkNumeric", "%d", "42", true},
        CasoTexto{"[_frxEtiqueta.\"ID\"]", "fkNumeric", "%5.4d", " 0042", true},
        CasoTexto{"[_frxEtiqueta.\"ID\"]", "fkNumeric", "%0:2.2m", "R$ 42,00", true},
        // formats that do not fit the value print the raw value, never fail
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%d", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"DESCRICAO\"]", "fkNumeric", "%2.2m", "ARROZ [TIPO 1] 5KG", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "#,##0.00", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%2.2q", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkNumeric", "%", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkDateTime", "dd/mm/yyyy", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"VALOR\"]", "fkText", "%2.2m", "1234,5", true},
        CasoTexto{"[_frxEtiqueta.\"ID\"]", "fkBoolean", "Não,Sim", "Sim", true},
        // what the program cannot evaluate prints as written and is reported
        CasoTexto{"[Date]", nullptr, "", "[Date]", false},
        CasoTexto{"Total: [SUM(<_frxEtiqueta.\"VALOR\">)]", nullptr, "",
                  "Total: [SUM(<_frxEtiqueta.\"VALOR\">)]", false},
        CasoTexto{"[_frxEtiqueta.\"NAOEXISTE\"]", nullptr, "", "[_frxEtiqueta.\"NAOEXISTE\"]", false},
        CasoTexto{"[OutroConjunto.\"VALOR\"]", nullptr, "", "[OutroConjunto.\"VALOR\"]", false},
        CasoTexto{"[IIF(<_frxEtiqueta.\"ID\"> > 0, '[x]', '')]", nullptr, "",
                  "[IIF(<_frxEtiqueta.\"ID\"> > 0, '[x]', '')]", false}));

TEST(FormatoExibicao, NegativosEArredondamento) {
    ScopedLocale locale{Locale::brazilian()};
    // Currency puts the minus before the symbol, and a value that rounds to zero must lose its
    // sign; 0.005 must round up to 0,01 at two decimals.
    const FormatoExibicao moeda{FormatoExibicao::Tipo::Numerico, QStringLiteral("%2.2m")};
    EXPECT_EQ(formatarValor(-1234567.891, moeda), QStringLiteral("-R$ 1.234.567,89"));
    EXPECT_EQ(formatarValor(-0.001, moeda), QStringLiteral("R$ 0,00")); // no "-R$ 0,00"
    EXPECT_EQ(formatarValor(0.005, {FormatoExibicao::Tipo::Numerico, QStringLiteral("%2.2n")}),
              QStringLiteral("0,01"));
    EXPECT_EQ(formatarValor(99.9, {FormatoExibicao::Tipo::Numerico, QStringLiteral("%2.2m")}),
              QStringLiteral("R$ 99,90"));
}

TEST(FormatoExibicao, SeguemOsSeparadoresDoSistema) {
    // Only the two separators change, so both formatted and raw text must follow the active locale
    // rather than a fixed Brazilian layout.
    Locale americano = Locale::brazilian();
    americano.decimalSeparator = '.';
    americano.thousandSeparator = ',';
    ScopedLocale locale{americano};
    EXPECT_EQ(formatarValor(1234.5, {FormatoExibicao::Tipo::Numerico, QStringLiteral("%2.2n")}),
              QStringLiteral("1,234.50"));
    EXPECT_EQ(textoBruto(99.9), QStringLiteral("99.9"));
}

TEST(FormatoExibicao, DatasNoEstiloDelphi) {
    ScopedLocale locale{Locale::brazilian()};
    // The sample moment has a one-digit day and month, so d, m and their doubled forms print
    // differently; nn and an m right after h both mean minutes, and quoted text is copied
    // verbatim.
    const QVariant d = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4));
    const auto data = [](const char* f) {
        return FormatoExibicao{FormatoExibicao::Tipo::DataHora, QString::fromLatin1(f)};
    };
    EXPECT_EQ(formatarValor(d, data("dd/mm/yyyy")), QStringLiteral("07/03/2026"));
    EXPECT_EQ(formatarValor(d, data("d/m/yy hh:nn")), QStringLiteral("7/3/26 09:05"));
    EXPECT_EQ(formatarValor(d, data("hh:mm:ss")), QStringLiteral("09:05:04")); // m after h is minutes
    EXPECT_EQ(formatarValor(d, data("'Validade:' dd/mm")), QStringLiteral("Validade: 07/03"));
}

TEST(Expressao, ValoresBrutos) {
    ScopedLocale locale{Locale::brazilian()};
    EXPECT_EQ(textoBruto(QVariant()), QString());
    EXPECT_EQ(textoBruto(99.9), QStringLiteral("99,9"));
    // Whole doubles print without decimals, and 0.1 + 0.2 must print as 0,3, so raw text never
    // shows the full binary expansion.
    EXPECT_EQ(textoBruto(49.0), QStringLiteral("49"));
    EXPECT_EQ(textoBruto(QVariant(7LL)), QStringLiteral("7"));
    EXPECT_EQ(textoBruto(0.1 + 0.2), QStringLiteral("0,3"));
}

TEST(Expressao, DelimitadoresDoMemo) {
    const LinhaEtiqueta linha = linhaExemplo();
    // With <% and %> as delimiters, square brackets are ordinary text and stay in the output.
    const auto t = analisarTexto(QStringLiteral("ID <%_frxEtiqueta.\"ID\"%> [literal]"), QStringLiteral("<%"),
                                 QStringLiteral("%>"));
    EXPECT_EQ(avaliarTexto(t, &linha, {}, nullptr, QStringLiteral("<%"), QStringLiteral("%>")),
              QStringLiteral("ID 42 [literal]"));
}

TEST(Expressao, SemLinhaOsCamposFicamVazios) {
    const auto t = analisarTexto(QStringLiteral("[_frxEtiqueta.\"DESCRICAO\"]!"));
    // With no row, every field reference evaluates to empty, leaving only the literal text.
    EXPECT_EQ(avaliarTexto(t, nullptr, {}, nullptr), QStringLiteral("!"));
}

} // namespace
} // namespace mvf::labels
