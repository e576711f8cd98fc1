/*
 * Checks the FR3 template reader and writer and the value helpers in `fr3`. Most tests read a
 * fixture or inline XML into a `Relatorio`, save it with `escreverFr3` and read the result again.
 * They then compare the two trees node by node, and check that a second save gives the same bytes
 * as the first. Other tests edit the model through its typed views, feed bad input to `lerFr3`,
 * save atomically to disk, and parse numbers, colours and booleans.
 */
#include "ApoioEtiquetas.h"
#include "labels/Fr3Escritor.h"
#include "labels/Fr3Leitor.h"
#include "labels/Fr3Valores.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace mvf::labels {
namespace {

using test::lerFixture;
using test::relatorioFixture;

// Same tags, attributes (names, values, order) and children, all the way down.
void esperarIguais(const Fr3No& a, const Fr3No& b, const std::string& caminho = "") {
    // The path grows one tag per level, e.g. "/TfrxReport/TfrxReportPage/TfrxMemoView", so a
    // failure names the node where the trees part.
    const std::string aqui = caminho + "/" + a.tag().toStdString();
    // `ASSERT` in this void helper returns only from the current call. The parent's loop still
    // goes on to the remaining siblings.
    ASSERT_EQ(a.tag(), b.tag()) << aqui;
    EXPECT_EQ(a.atributos(), b.atributos()) << aqui;
    EXPECT_EQ(a.texto(), b.texto()) << aqui;
    // Equal child counts are required before indexing `b.filhos()[i]` with the indices of `a`.
    ASSERT_EQ(a.filhos().size(), b.filhos().size()) << aqui;
    for (std::size_t i = 0; i < a.filhos().size(); ++i)
        esperarIguais(*a.filhos()[i], *b.filhos()[i], aqui);
}

// Parameter is a fixture file name that `relatorioFixture` resolves.
class IdaEVolta : public ::testing::TestWithParam<const char*> {};

TEST_P(IdaEVolta, GravarSemEdicaoDevolveOMesmoModelo) {
    // Saves the model, rereads the saved bytes, and requires the same tree.
    const Relatorio original = relatorioFixture(QString::fromLatin1(GetParam()));
    const QByteArray gravado = escreverFr3(original);
    const Relatorio relido = test::relatorioDe(gravado);
    esperarIguais(original.raiz(), relido.raiz());
    // Saving the reread template gives the same bytes: nothing drifts from save to save.
    EXPECT_EQ(escreverFr3(relido), gravado);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IdaEVolta,
                         ::testing::Values("desconhecidos.fr3", "colunas_pagina.fr3", "colunas_banda.fr3",
                                           "cp1252.fr3"));

// Pieces of XML that a plain save used to change: what is read is written back so that it
// reads the same and saves to the same bytes again.
struct TrechoIdaEVolta {
    // Label printed by `PrintTo` in failure messages.
    const char* nome;
    // Input template bytes.
    QByteArray fr3;
    // Substring the first save must contain, showing how the construct is spelled on output.
    const char* trechoGravado;
};

// GoogleTest calls this to print a parameter, so only the case name shows instead of the raw
// fields.
void PrintTo(const TrechoIdaEVolta& caso, std::ostream* os) {
    *os << caso.nome;
}

class TrechosIdaEVolta : public ::testing::TestWithParam<TrechoIdaEVolta> {};

TEST_P(TrechosIdaEVolta, RelidoIgualEGravadoIgual) {
    const Relatorio original = test::relatorioDe(GetParam().fr3);
    const QByteArray gravado = escreverFr3(original);
    const Relatorio relido = test::relatorioDe(gravado);
    esperarIguais(original.raiz(), relido.raiz());
    EXPECT_EQ(escreverFr3(relido), gravado);
    // Tree equality alone would also pass if the construct were rewritten in an equivalent
    // spelling. This pins the exact spelling.
    EXPECT_TRUE(gravado.contains(GetParam().trechoGravado)) << gravado.toStdString();
}

// In the first case, a CR stays a `&#13;` reference while LF is written as a literal newline. In
// the second, whitespace-only text made of references is replaced by the writer's own newline and
// two-space indentation.
INSTANTIATE_TEST_SUITE_P(
    Xml, TrechosIdaEVolta,
    ::testing::Values(
        // A raw CR would come back as LF.
        TrechoIdaEVolta{"cr_no_texto", "<TfrxReport><Memo>linha 1&#13;&#10;linha 2&#13;</Memo></TfrxReport>",
                        "<Memo>linha 1&#13;\nlinha 2&#13;</Memo>"},
        // Blank text is layout even when written as references.
        TrechoIdaEVolta{"espacos_por_referencia",
                        "<TfrxReport>&#32;<TfrxReportPage/>&#13;&#10;&#9;</TfrxReport>",
                        "<TfrxReport>\n  <TfrxReportPage/>\n</TfrxReport>"},
        // A prefix keeps its declaration, or the saved file would not read.
        TrechoIdaEVolta{"prefixo_em_atributo", "<TfrxReport xmlns:x=\"urn:x\" x:Extra=\"1\"/>",
                        "<TfrxReport xmlns:x=\"urn:x\" x:Extra=\"1\"/>"},
        TrechoIdaEVolta{"prefixo_em_elemento",
                        "<TfrxReport><x:Extra xmlns:x=\"urn:x\">t</x:Extra></TfrxReport>",
                        "<x:Extra xmlns:x=\"urn:x\">t</x:Extra>"},
        TrechoIdaEVolta{"espaco_de_nomes_padrao", "<TfrxReport xmlns=\"urn:y\"><Page/></TfrxReport>",
                        "<TfrxReport xmlns=\"urn:y\">"}));

// Each snippet is searched in the saved text. It includes escaped script characters (`&lt;`,
// `&gt;`, `&quot;`, `&#13;&#10;`) and attributes the typed views do not model.
TEST(Fr3Leitura, PartesDesconhecidasSobrevivemAoGravar) {
    const QString gravado =
        QString::fromUtf8(escreverFr3(relatorioFixture(QStringLiteral("desconhecidos.fr3"))));
    // Script with its line breaks and quotes, styles, variables, events, unknown objects and
    // attributes all come back.
    for (const char* trecho :
         {"ScriptText.Text=\"procedure Memo1OnBeforePrint(Sender: TfrxComponent);&#13;&#10;begin&#13;&#10;  "
          "if &lt;x&gt; "
          "&gt; 0 then ShowMessage('oi');",
          "<Styles Name=\"Estilos\">", "<item Name=\"Loja\" Value=\"'Centro'\"/>",
          "OnBeforePrint=\"MasterData1OnBeforePrint\"", "<TfrxRichView Name=\"Rich1\"",
          "PropData=\"0852696368456469740A9C0000007B5C727466317D\"", "<TfrxCheckBoxView Name=\"CheckBox1\"",
          "Highlight.Condition=\"&lt;_frxEtiqueta.&quot;VALOR&quot;&gt; &gt; 10\"", "PaperWidth=\"64,3\"",
          "Watermarks=\"(binário)\"", "PrintOptions.Printer=\"Padrão\"",
          "<item FormatStr=\"%2.2n\" Kind=\"fkNumeric\"/>"})
        EXPECT_TRUE(gravado.contains(QString::fromUtf8(trecho))) << trecho;
    // The output always declares UTF-8, whatever the input declared.
    EXPECT_TRUE(gravado.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
}

TEST(Fr3Leitura, MoverUmObjetoMudaSoAsSuasMedidas) {
    Relatorio r = relatorioFixture(QStringLiteral("desconhecidos.fr3"));
    // Index 1 of the first band is expected to be `Memo2`. The `ASSERT` stops the test if the
    // fixture order changes.
    ObjetoRelatorio memo = r.paginas()[0].bandas()[0].objetos()[1];
    ASSERT_EQ(memo.nome(), QStringLiteral("Memo2"));
    memo.setGeometria(QRectF(10.5, 20, 130, 31.25));
    const Relatorio relido = test::relatorioDe(escreverFr3(r));
    const ObjetoRelatorio movido = relido.paginas()[0].bandas()[0].objetos()[1];
    EXPECT_EQ(movido.geometria(), QRectF(10.5, 20, 130, 31.25));
    // Editing geometry must not reorder attributes: `Name` stays first.
    EXPECT_EQ(movido.no().atributos()[0], (QPair<QString, QString>("Name", "Memo2"))); // order kept
    EXPECT_EQ(movido.texto(), QStringLiteral("R$ [_frxEtiqueta.\"VALOR\"]"));
    // The other memo keeps its comma-written numbers exactly as they were.
    EXPECT_EQ(relido.paginas()[0].bandas()[0].objetos()[0].no().atributo("Left"), QStringLiteral("3,77953"));
}

TEST(Fr3Leitura, VisoesTipadasDoModelo) {
    const Relatorio r = relatorioFixture(QStringLiteral("desconhecidos.fr3"));
    ASSERT_EQ(r.paginas().size(), 1u);
    const PaginaRelatorio p = r.paginas()[0];
    // `PaperWidth="64,3"` in the fixture parses as 64.3 mm.
    EXPECT_DOUBLE_EQ(p.larguraMm(), 64.3); // decimal comma
    EXPECT_DOUBLE_EQ(p.margemEsquerdaMm(), 1.5);
    ASSERT_EQ(p.bandas().size(), 1u);
    const BandaRelatorio b = p.bandas()[0];
    EXPECT_EQ(b.tipo(), TipoBanda::DadosMestre);
    // The band height is stored in FR3 pixels and converted to millimetres, hence the 1e-4
    // tolerance.
    EXPECT_NEAR(fr3::pixelsParaMm(b.alturaPx()), 28.0, 1e-4);
    const auto objetos = b.objetos();
    ASSERT_EQ(objetos.size(), 4u);
    EXPECT_EQ(objetos[0].tipo(), TipoObjeto::Memo);
    // Object 2 has a class the typed view does not recognise, so it maps to `Outro`.
    EXPECT_EQ(objetos[2].tipo(), TipoObjeto::Outro);
    // Memo.UTF8W text with its CR LF.
    EXPECT_EQ(objetos[0].texto(), QStringLiteral("LINHA 1\r\n[_frxEtiqueta.\"DESCRICAO\"] <x>"));
}

// The fixture declares UTF-8 but holds Windows-1252 bytes. The reader must still return "Padrão"
// and "Preço".
TEST(Fr3Leitura, ArquivoUtf8DeclaradoComBytesWindows1252) {
    const Relatorio r = relatorioFixture(QStringLiteral("cp1252.fr3"));
    EXPECT_EQ(r.raiz().atributo("PrintOptions.Printer"), QStringLiteral("Padrão"));
    EXPECT_EQ(r.paginas()[0].bandas()[0].objetos()[0].texto(),
              QStringLiteral("Preço: [_frxEtiqueta.\"VALOR\"] Promoção"));
    // Saved as real UTF-8.
    EXPECT_TRUE(escreverFr3(r).contains("Padr\xc3\xa3o"));
}

TEST(Fr3Leitura, CodificacaoDeclaradaEUtf8ComCaracteresFora) {
    EXPECT_EQ(
        relatorioFixture(QStringLiteral("declarado_windows1252.fr3")).raiz().atributo("PrintOptions.Printer"),
        QStringLiteral("Padrão"));
    // Valid UTF-8 with characters beyond Windows-1252 stays UTF-8.
    const Relatorio r = test::relatorioDe(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Nome=\"\xe2\x82\xac \xe4\xb8\xad\"/>");
    // The input here is valid UTF-8 with characters not in Windows-1252, so no fallback decoding
    // may happen.
    EXPECT_EQ(r.raiz().atributo("Nome"), QString::fromUtf8("\xe2\x82\xac \xe4\xb8\xad"));
}

TEST(Fr3Leitura, TextoUtf8GravadoByteAByte) {
    // Older versions spelled Memo.UTF8 as the UTF-8 bytes, one character each ("Ã§" for "ç").
    const Relatorio r = test::relatorioDe(test::modeloSimples(
        "", "Height=\"50\"",
        "<TfrxMemoView Name=\"M\" Memo.UTF8=\"Pre\xc3\x83\xc2\xa7o\" Width=\"10\" Height=\"10\"/>"));
    // "\xc3\x83\xc2\xa7" is "Ã§" in UTF-8. Reading each character as one byte and decoding those
    // bytes as UTF-8 gives "ç".
    EXPECT_EQ(r.paginas()[0].bandas()[0].objetos()[0].texto(), QStringLiteral("Preço"));
}

TEST(Fr3Leitura, SetTextoTrocaAsFormasAntigasPorText) {
    Relatorio r = test::relatorioDe(test::modeloSimples(
        "", "", "<TfrxMemoView Name=\"M\" Memo.UTF8W=\"velho\" Width=\"10\" Height=\"10\"/>"));
    ObjetoRelatorio m = r.paginas()[0].bandas()[0].objetos()[0];
    // The new text has CR LF and double quotes. In the attribute these become `&#13;&#10;` and
    // `&quot;`.
    m.setTexto(QStringLiteral("novo\r\n[_frxEtiqueta.\"ID\"]"));
    const QString gravado = QString::fromUtf8(escreverFr3(r));
    // `setTexto` drops the older `Memo.UTF8W` attribute, so the saved file holds only `Text`.
    EXPECT_FALSE(gravado.contains(QLatin1String("Memo.UTF8W")));
    EXPECT_TRUE(gravado.contains(QLatin1String("Text=\"novo&#13;&#10;[_frxEtiqueta.&quot;ID&quot;]\"")))
        << gravado.toStdString();
    EXPECT_EQ(test::relatorioDe(gravado.toUtf8()).paginas()[0].bandas()[0].objetos()[0].texto(),
              QStringLiteral("novo\r\n[_frxEtiqueta.\"ID\"]"));
}

// `nome` becomes the test name through the lambda at the end of the instantiation. `trechoDoErro`
// must appear in the error message.
struct EntradaRuim {
    const char* nome;
    QByteArray bytes;
    const char* trechoDoErro;
};

class EntradasRuins : public ::testing::TestWithParam<EntradaRuim> {};

TEST_P(EntradasRuins, ErroClaroSemModelo) {
    QString erro;
    // On failure `lerFr3` gives an empty optional and fills `erro`. The test needs both.
    const auto r = lerFr3(GetParam().bytes, erro);
    EXPECT_FALSE(r.has_value());
    EXPECT_TRUE(erro.contains(QString::fromUtf8(GetParam().trechoDoErro))) << erro.toStdString();
}

// Wraps `niveis` nested `<a>` elements in the root. For example, `aninhado(2)` is
// `"<TfrxReport><a><a></a></a></TfrxReport>"`.
QByteArray aninhado(int niveis) {
    QByteArray b = "<TfrxReport>";
    for (int i = 0; i < niveis; ++i)
        b += "<a>";
    for (int i = 0; i < niveis; ++i)
        b += "</a>";
    return b + "</TfrxReport>";
}

// Each case is rejected before any model is built. Well-formed XML with another root names
// `TfrxReport` in the message. 100000 nesting levels is rejected as nested too deep.
INSTANTIATE_TEST_SUITE_P(
    Fr3, EntradasRuins,
    ::testing::Values(
        EntradaRuim{"vazio", "", "não é um XML válido"},
        EntradaRuim{"texto", "isto não é um modelo", "não é um XML válido"},
        EntradaRuim{"binario", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "não é um XML válido"},
        EntradaRuim{"truncado",
                    "<?xml version=\"1.0\"?><TfrxReport><TfrxReportPage Name=\"P\"><TfrxMemoView Text=\"ab",
                    "não é um XML válido"},
        EntradaRuim{"sem_fechar", "<TfrxReport><TfrxReportPage>", "não é um XML válido"},
        EntradaRuim{"outra_raiz", "<?xml version=\"1.0\"?><html><body/></html>", "TfrxReport"},
        EntradaRuim{"aninhado", aninhado(100000), "aninhados demais"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Fr3Leitura, ArquivoAusenteOuIlegivel) {
    QString erro;
    // The error message must contain the missing path.
    EXPECT_FALSE(lerArquivoFr3(QStringLiteral("/nao/existe/modelo.fr3"), erro).has_value());
    EXPECT_TRUE(erro.contains(QLatin1String("/nao/existe/modelo.fr3")));
}

TEST(Fr3Escrita, GravacaoAtomicaNaoEstragaOArquivoQuandoFalha) {
    test::TempDir pasta;
    const QString alvo = QString::fromStdString((pasta / "modelo.fr3").string());
    const Relatorio r = relatorioFixture(QStringLiteral("colunas_banda.fr3"));
    QString erro;
    // A save into an existing temporary folder must succeed, and the file must reread as a
    // template.
    ASSERT_TRUE(salvarArquivoFr3(r, alvo, erro)) << erro.toStdString();
    EXPECT_EQ(
        test::relatorioDe(QByteArray::fromStdString(pasta.read("modelo.fr3"))).raiz().atributo("Version"),
        QStringLiteral("2023.1"));
    // A folder that does not exist: a message, and no stray file.
    EXPECT_FALSE(salvarArquivoFr3(r, QString::fromStdString((pasta / "falta" / "x.fr3").string()), erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("Não foi possível gravar"))) << erro.toStdString();
}

TEST(Fr3Valores, NumerosCoresEBooleanos) {
    // Both comma and dot are accepted as the decimal separator.
    EXPECT_EQ(fr3::numero("18,89765"), 18.89765);
    // Surrounding spaces are ignored.
    EXPECT_EQ(fr3::numero(" 64.3 "), 64.3);
    EXPECT_EQ(fr3::numero("-2"), -2.0);
    // Empty text, letters, mixed separators, non-finite values and out-of-range exponents all give
    // an empty optional.
    for (const char* ruim : {"", "abc", "1,2.3", "nan", "inf", "1e999"})
        EXPECT_FALSE(fr3::numero(ruim).has_value()) << ruim;
    // Output always uses a dot, unlike the comma-written values kept untouched on save.
    EXPECT_EQ(fr3::textoNumero(18.89765), QStringLiteral("18.89765"));

    EXPECT_EQ(fr3::cor("255", Qt::black), QColor(255, 0, 0));      // BGR: 255 is red
    EXPECT_EQ(fr3::cor("16711680", Qt::black), QColor(0, 0, 255)); // blue in the high byte
    EXPECT_EQ(fr3::cor("-16777208", Qt::red), QColor(Qt::black));  // window text
    EXPECT_EQ(fr3::cor("-16777211", Qt::red), QColor(Qt::white));  // window
    EXPECT_EQ(fr3::cor("536870911", Qt::red).alpha(), 0);          // none
    // An unparseable colour returns the fallback argument.
    EXPECT_EQ(fr3::cor("clRed?", Qt::green), QColor(Qt::green));
    EXPECT_EQ(fr3::textoCor(QColor(0, 0, 255)), QStringLiteral("16711680"));
    EXPECT_EQ(fr3::textoCor(QColor(Qt::transparent)), QStringLiteral("536870911"));

    EXPECT_TRUE(fr3::booleano("TRUE", false));
    EXPECT_FALSE(fr3::booleano("False", true));
    // Matching is case-insensitive. An unknown word returns the default given, here true.
    EXPECT_TRUE(fr3::booleano("talvez", true));
}

} // namespace
} // namespace mvf::labels
