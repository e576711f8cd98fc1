/*
 * Renders label documents onto a recording device and checks the positions, sizes and counts of
 * the texts, lines, rectangles and images it records. `DocumentoEtiquetas` combines a `Relatorio`,
 * built from the embedded template or from inline FR3 XML via `comObjetos`, with field values.
 * Each page is drawn through `gravar` and queried with `texto` and `dentro`. Further tests compare
 * a 150 dpi render against a stored PNG and check warnings for bad barcodes, formulas and
 * oversized images. They also check that picture data built by `propData` decodes, and that absurd
 * measurements still render.
 */
#include "ApoioEtiquetas.h"
#include "DispositivoGravador.h"
#include "core/Locale.h"
#include "labels/ComponenteRelatorio.h"
#include "labels/Fr3Valores.h"
#include "labels/ImagemFr3.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

namespace mvf::labels {
namespace {

using test::DispositivoGravador;

// Millimetres as the FR3 pixel string written in attributes. It places objects at exact millimetre
// positions that the assertions can test.
QString px(double mm) {
    return fr3::textoNumero(fr3::mmParaPixels(mm));
}

// The page drawn on the recording device, with the painter's unit set to one millimetre.
void gravar(DocumentoEtiquetas& doc, int pagina, DispositivoGravador& d) {
    // The painter ends when it is destroyed at the end of this function, so all drawing is
    // finished before the caller reads `d`.
    QPainter p(&d);
    p.scale(10, 10);
    doc.desenharPagina(pagina, p);
}

// Keeps the rectangles that lie inside `area`. The area is grown by 0.01 on every side, so bars
// touching its edge after rounding still count.
std::vector<QRectF> dentro(const std::vector<QRectF>& rects, const QRectF& area) {
    std::vector<QRectF> r;
    for (const QRectF& x : rects)
        if (area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(x))
            r.push_back(x);
    return r;
}

// Returns the match with index `ocorrencia`, counting from 0, or nullptr if there are not that
// many. `ocorrencia--` runs only after a text matches, because of `&&`. So `ocorrencia = 2` skips
// two matches and returns the third.
const DispositivoGravador::Texto* texto(const DispositivoGravador& d, const QString& t, int ocorrencia = 0) {
    for (const auto& x : d.textos)
        if (x.texto == t && ocorrencia-- == 0)
            return &x;
    return nullptr;
}

// The expected price text "R$ 99,90" and other locale-formatted output depend on this Brazilian
// locale being active for the whole test.
class RenderizacaoBase : public ::testing::Test {
protected:
    ScopedLocale locale{Locale::brazilian()};
};

TEST_F(RenderizacaoBase, EtiquetaEmbutidaNasTresColunas) {
    CamposEtiqueta campos;
    campos.preencherDemonstracaoVisualizacao();
    DocumentoEtiquetas doc(Relatorio::embutido(), campos);
    // The demo fields fill 4 pages of 104 x 23 mm. Each page holds three labels side by side, 34
    // mm apart.
    ASSERT_EQ(doc.quantidadePaginas(), 4);
    EXPECT_EQ(doc.tamanhoPaginaMm(0), QSizeF(104, 23));
    DispositivoGravador d;
    gravar(doc, 0, d);
    for (int coluna = 0; coluna < 3; ++coluna) {
        // Columns start at 0, 34 and 68 mm.
        const double x0 = coluna * 34.0;
        // Description: centred across the top (Arial 8 is 11 px high).
        const auto* nome = texto(d, QStringLiteral("NOME DO PRODUTO"), coluna);
        ASSERT_NE(nome, nullptr) << coluna;
        EXPECT_GT(nome->baseMm.x(), x0 + 1);
        EXPECT_LT(nome->baseMm.y(), 5);
        EXPECT_NEAR(nome->alturaPx, 11, 0.01);
        // EAN-13 of 1000000000016: 30 bars inside the barcode box.
        const QRectF caixa(x0 + 3, 7.8, 28, 8.4);
        // Only rectangles inside this column's barcode box are counted. This keeps the fill of
        // other objects and the neighbouring labels out.
        const auto barras = dentro(d.retangulos, caixa);
        EXPECT_EQ(barras.size(), 30u) << coluna;
        double esquerda = 1e9, direita = 0;
        for (const QRectF& b : barras) {
            esquerda = std::min(esquerda, b.left());
            direita = std::max(direita, b.right());
        }
        EXPECT_GT(esquerda, x0 + 3.5); // the leading digit sits in the quiet zone
        EXPECT_LT(direita, x0 + 31);
        // Price: right- and bottom-aligned, in the locale's currency.
        const auto* preco = texto(d, QStringLiteral("R$ 99,90"), coluna);
        ASSERT_NE(preco, nullptr);
        QFont arial11(QStringLiteral("Arial"));
        // 15 px is about 11 pt at 96 dpi (11 × 96 / 72 ≈ 14.7). Multiplying by 25.4 / 96 below
        // turns the width into millimetres.
        arial11.setPixelSize(15);
        arial11.setBold(true);
        const double largura =
            QFontMetricsF(arial11).horizontalAdvance(QStringLiteral("R$ 99,90")) * 25.4 / 96;
        // The right edge is the column's right edge minus a 2 px gap. For column 1 the text should
        // end near 34 + 33 − 0.53 = 66.47 mm.
        EXPECT_NEAR(preco->baseMm.x() + largura, x0 + 33 - 2 * 25.4 / 96, 0.2); // right edge less the gap
        EXPECT_GT(preco->baseMm.y(), 20);
        EXPECT_LT(preco->baseMm.y(), 22.7);
    }
    // The readable digits of the code under the bars.
    EXPECT_NE(texto(d, QStringLiteral("000016")), nullptr);
    // The embedded template with demo data must render without any warning.
    EXPECT_TRUE(doc.avisos().isEmpty()) << doc.avisos().join("\n").toStdString();
}

TEST_F(RenderizacaoBase, ImagemPngComparadaComAGuardada) {
    CamposEtiqueta campos;
    campos.preencherDemonstracaoDesign();
    DocumentoEtiquetas doc(Relatorio::embutido(), campos);
    const QImage obtida = test::renderizar(doc, 0, 150);
    const QString guardada = test::caminhoFixture(QStringLiteral("base_demo_150dpi.png"));
    // A missing reference image is written only when `MVF_GRAVAR_IMAGENS` is set. Without it the
    // test goes on and fails at the null-image assertion.
    if (!QFile::exists(guardada) && qEnvironmentVariableIsSet("MVF_GRAVAR_IMAGENS")) {
        obtida.save(guardada);
        GTEST_SKIP() << "imagem gravada";
    }
    QImage esperada(guardada);
    ASSERT_FALSE(esperada.isNull());
    // The stored image is converted to the format of the render before pixels are compared.
    esperada = esperada.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(obtida.size(), esperada.size());
    long diferentes = 0;
    for (int y = 0; y < obtida.height(); ++y)
        for (int x = 0; x < obtida.width(); ++x)
            if (std::abs(qGray(obtida.pixel(x, y)) - qGray(esperada.pixel(x, y))) > 96)
                ++diferentes;
    // Antialiasing may differ on edges; a moved or missing object changes far more.
    EXPECT_LT(diferentes, obtida.width() * obtida.height() / 100) << diferentes;
}

// A single-page template with a band as tall as the page, so objects placed anywhere on the page
// stay inside the band.
Relatorio comObjetos(const QString& objetos, double larguraMm = 60, double alturaMm = 30) {
    return test::relatorioDe(test::modeloSimples(
        QStringLiteral("PaperWidth=\"%1\" PaperHeight=\"%2\"").arg(larguraMm).arg(alturaMm),
        QStringLiteral("Height=\"%1\"").arg(px(alturaMm)), objetos));
}

TEST_F(RenderizacaoBase, AlinhamentosDoTexto) {
    const Relatorio r = comObjetos(
        QStringLiteral(
            "<TfrxMemoView Name=\"D\" Left=\"%1\" Top=\"%2\" Width=\"%3\" Height=\"%4\" HAlign=\"haRight\" "
            "VAlign=\"vaBottom\" GapX=\"0\" GapY=\"0\" Font.Name=\"Arial\" Font.Height=\"-20\" Text=\"ABC\"/>"
            "<TfrxMemoView Name=\"C\" Left=\"%1\" Top=\"%2\" Width=\"%3\" Height=\"%4\" HAlign=\"haCenter\" "
            "VAlign=\"vaCenter\" GapX=\"0\" GapY=\"0\" Font.Name=\"Arial\" Font.Height=\"-20\" "
            "Text=\"XYZ\"/>")
            .arg(px(10), px(5), px(40), px(20)));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(1));
    DispositivoGravador d;
    gravar(doc, 0, d);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20);
    const QFontMetricsF m(f);
    const double mmPorPx = 25.4 / 96;
    const auto* direita = texto(d, QStringLiteral("ABC"));
    ASSERT_NE(direita, nullptr);
    // The box spans 10..50 mm across and 5..25 mm down. So the right-aligned text must end at x
    // 50, and its baseline plus descent must sit on 25.
    EXPECT_NEAR(direita->baseMm.x() + m.horizontalAdvance("ABC") * mmPorPx, 50, 0.3);
    EXPECT_NEAR(direita->baseMm.y() + m.descent() * mmPorPx, 25, 0.3);
    const auto* centro = texto(d, QStringLiteral("XYZ"));
    ASSERT_NE(centro, nullptr);
    EXPECT_NEAR(centro->baseMm.x() + m.horizontalAdvance("XYZ") * mmPorPx / 2, 30, 0.3);
    // For centring, the horizontal middle is 30. The baseline minus half of (ascent − descent)
    // approximates the vertical middle, 15.
    EXPECT_NEAR(centro->baseMm.y() - (m.ascent() - m.descent()) * mmPorPx / 2, 15, 0.5);
}

TEST_F(RenderizacaoBase, QuebraDeLinhaEMolduraEFundo) {
    const Relatorio r = comObjetos(
        QStringLiteral(
            "<TfrxMemoView Name=\"M\" Left=\"0\" Top=\"0\" Width=\"%1\" Height=\"%2\" Font.Height=\"-12\" "
            "Frame.Typ=\"9\" Frame.Width=\"2\" Fill.BackColor=\"65280\" "
            "Text=\"[_frxEtiqueta.&#34;DESCRICAO&#34;]&#13;&#10;segunda linha\"/>")
            .arg(px(40), px(20)));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(1));
    DispositivoGravador d;
    gravar(doc, 0, d);
    // "ITEM 1" is the DESCRICAO value for the first of the numbered rows. The `&#13;&#10;` in the
    // text splits it into two drawn lines.
    const auto* primeira = texto(d, QStringLiteral("ITEM 1"));
    const auto* segunda = texto(d, QStringLiteral("segunda linha"));
    ASSERT_NE(primeira, nullptr);
    ASSERT_NE(segunda, nullptr);
    EXPECT_GT(segunda->baseMm.y(), primeira->baseMm.y() + 2.5);
    // Frame.Typ 9: left and bottom lines only.
    ASSERT_EQ(d.linhas.size(), 2u);
    // The first line is vertical, which is the left side. The second lies at y 20, the bottom of
    // the 20 mm box.
    EXPECT_EQ(d.linhas[0].de.x(), d.linhas[0].ate.x());
    EXPECT_NEAR(d.linhas[1].de.y(), 20, 1e-3);
    // The green fill covers the box.
    ASSERT_FALSE(d.retangulos.empty());
    EXPECT_NEAR(d.retangulos[0].width(), 40, 1e-3);
}

TEST_F(RenderizacaoBase, TextoGiradoFicaNaCaixa) {
    for (int graus : {90, 180, 270}) {
        const Relatorio r =
            comObjetos(QStringLiteral("<TfrxMemoView Name=\"M\" Left=\"%1\" Top=\"%1\" Width=\"%2\" "
                                      "Height=\"%3\" Rotation=\"%4\" Text=\"GIRO\"/>")
                           .arg(px(10), px(8), px(30))
                           .arg(graus));
        DocumentoEtiquetas doc(r, test::linhasNumeradas(1));
        DispositivoGravador d;
        gravar(doc, 0, d);
        const auto* t = texto(d, QStringLiteral("GIRO"));
        ASSERT_NE(t, nullptr) << graus;
        // For every angle, the text's baseline point must lie inside the 8 × 30 mm box at (10,
        // 10).
        EXPECT_TRUE(QRectF(10, 10, 8, 30).contains(t->baseMm))
            << graus << " " << t->baseMm.x() << "," << t->baseMm.y();
    }
}

// `aviso` is the text the warning must contain.
struct CasoCodigoRuim {
    const char* nome;
    const char* barType;
    const char* valor;
    const char* aviso;
};

class CodigoEmBranco : public ::testing::TestWithParam<CasoCodigoRuim> {};

TEST_P(CodigoEmBranco, MolduraVaziaEAviso) {
    // This suite does not derive from `RenderizacaoBase`, so it sets the locale itself.
    ScopedLocale locale{Locale::brazilian()};
    const Relatorio r =
        comObjetos(QStringLiteral("<TfrxBarCodeView Name=\"Codigo\" Left=\"0\" Top=\"0\" Width=\"%1\" "
                                  "Height=\"%2\" BarType=\"%3\" Expression=\"'%4'\"/>")
                       .arg(px(40), px(15), QString::fromLatin1(GetParam().barType),
                            QString::fromLatin1(GetParam().valor)));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(2));
    DispositivoGravador d;
    gravar(doc, 0, d);
    // An invalid value draws no bars at all, rather than a code of another type. Only the four
    // sides of the empty frame remain.
    EXPECT_TRUE(d.retangulos.empty()) << "no bars of another code";
    EXPECT_EQ(d.linhas.size(), 4u) << "the empty frame";
    const QString avisos = doc.avisos().join(QLatin1Char('\n'));
    EXPECT_TRUE(avisos.contains(QString::fromUtf8(GetParam().aviso))) << avisos.toStdString();
    // Two labels use the same bad value, and the warning is still stored once.
    EXPECT_EQ(doc.avisos().size(), 1) << "reported once, not per label";
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, CodigoEmBranco,
    ::testing::Values(CasoCodigoRuim{"ean13_digito_errado", "bcCodeEAN13", "7891000100104",
                                     "dígito verificador errado (o certo é 3)"},
                      CasoCodigoRuim{"ean13_letras", "bcCodeEAN13", "78910001001AB", "não é numérico"},
                      CasoCodigoRuim{"ean13_curto", "bcCodeEAN13", "12345", "deve ter 12 ou 13 dígitos"},
                      CasoCodigoRuim{"ean8_digito_errado", "bcCodeEAN8", "96385071", "EAN-8"},
                      CasoCodigoRuim{"upca_digito_errado", "bcCodeUPC_A", "036000291453", "UPC-A"},
                      CasoCodigoRuim{"itf14_digito_errado", "bcCodeITF14", "10012345678900", "ITF-14"},
                      CasoCodigoRuim{"vazio", "bcCode128", "", "sem valor"},
                      CasoCodigoRuim{"tipo_desconhecido", "bcCodeInventado", "123",
                                     "tipo desconhecido \"bcCodeInventado\""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RenderizacaoBase, ExpressaoQueNaoSeCalculaViraAvisoENaoQuebra) {
    const Relatorio r = comObjetos(QStringLiteral(
        "<TfrxMemoView Name=\"Data\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"20\" Text=\"Hoje: [Date]\"/>"
        "<TfrxBarCodeView Name=\"Codigo\" Left=\"0\" Top=\"30\" Width=\"150\" Height=\"40\" "
        "BarType=\"bcCode128\" "
        "Expression=\"&#60;frxDBDataset1.&#34;COD&#34;&#62;\"/>"));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(3));
    DispositivoGravador d;
    gravar(doc, 0, d);
    // An unknown expression is drawn as its literal text.
    EXPECT_NE(texto(d, QStringLiteral("Hoje: [Date]")), nullptr);
    const QString avisos = doc.avisos().join(QLatin1Char('\n'));
    // The warnings must name both the memo ("Data") and the dataset used in the barcode's
    // expression.
    EXPECT_TRUE(avisos.contains(QLatin1String("Data"))) << avisos.toStdString();
    EXPECT_TRUE(avisos.contains(QLatin1String("frxDBDataset1"))) << avisos.toStdString();
}

TEST_F(RenderizacaoBase, ObjetosNaPaginaEmTodasAsPaginas) {
    // "Marca" sits on the page outside any band, and the master band has 3 rows over 3 pages. So
    // "LOJA" must appear on every page, shifted by the 5 mm left margin.
    const QByteArray fr3 =
        "<TfrxReport><TfrxReportPage PaperWidth=\"50\" PaperHeight=\"20\" LeftMargin=\"5\" TopMargin=\"2\">"
        "<TfrxMemoView Name=\"Marca\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" Text=\"LOJA\"/>"
        "<TfrxMasterData Name=\"M\" Height=\"60\" DataSetName=\"_frxEtiqueta\"/>"
        "</TfrxReportPage></TfrxReport>";
    DocumentoEtiquetas doc(test::relatorioDe(fr3), test::linhasNumeradas(3));
    ASSERT_EQ(doc.quantidadePaginas(), 3);
    for (int p = 0; p < 3; ++p) {
        DispositivoGravador d;
        gravar(doc, p, d);
        const auto* t = texto(d, QStringLiteral("LOJA"));
        ASSERT_NE(t, nullptr) << p;
        EXPECT_GT(t->baseMm.x(), 5);
        EXPECT_LT(t->baseMm.x(), 6);
    }
}

TEST_F(RenderizacaoBase, LinhaEFormas) {
    const Relatorio r = comObjetos(
        QStringLiteral(
            "<TfrxLineView Name=\"L\" Left=\"%1\" Top=\"%2\" Width=\"%3\" Height=\"0\" Frame.Width=\"2\"/>"
            "<TfrxShapeView Name=\"E\" Left=\"0\" Top=\"0\" Width=\"%1\" Height=\"%1\" Shape=\"skEllipse\" "
            "Fill.BackColor=\"255\"/>")
            .arg(px(10), px(5), px(30)));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(1));
    DispositivoGravador d;
    gravar(doc, 0, d);
    ASSERT_EQ(d.linhas.size(), 1u);
    // The line runs from x 10 to 10 + 30 = 40 at y 5, as given through `px`.
    EXPECT_NEAR(d.linhas[0].de.x(), 10, 1e-3);
    EXPECT_NEAR(d.linhas[0].ate.x(), 40, 1e-3);
    EXPECT_NEAR(d.linhas[0].de.y(), 5, 1e-3);
    // The filled ellipse is recorded once, as a rectangle whose width is the 10 mm shape width.
    ASSERT_EQ(d.retangulos.size(), 1u); // the filled ellipse's path
    EXPECT_NEAR(d.retangulos[0].width(), 10, 0.05);
}

// Builds a picture stream as hex text: a one-byte length, the class name, four zero bytes, then
// the encoded image file, all written as uppercase hex. The length is stored in one `char`, so it
// holds names up to 255 bytes.
QString propData(const char* classe, const char* formato, QSize tamanho) {
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray arquivo;
    QBuffer b(&arquivo);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    QByteArray fluxo;
    fluxo.append(static_cast<char>(std::strlen(classe)));
    fluxo.append(classe);
    fluxo.append(QByteArray(4, '\0'));
    fluxo.append(arquivo);
    return QString::fromLatin1(fluxo.toHex().toUpper());
}

TEST(ImagemFr3, FormatosReconhecidosPelaAssinatura) {
    for (const auto& [classe, formato] :
         {std::pair{"TPngImage", "PNG"}, {"TJPEGImage", "JPG"}, {"TBitmap", "BMP"}}) {
        QString erro;
        // The test expects each stream to decode to its 8 × 6 size with no error.
        const QImage img = decodificarPropData(propData(classe, formato, QSize(8, 6)), erro);
        EXPECT_EQ(img.size(), QSize(8, 6)) << classe << " " << erro.toStdString();
        EXPECT_TRUE(erro.isEmpty());
    }
    QString erro;
    // Empty picture data gives a null image and leaves `erro` empty.
    EXPECT_TRUE(decodificarPropData(QString(), erro).isNull());
    EXPECT_TRUE(erro.isEmpty()); // an empty picture is not an error
    // This stream yields no image and must set an error.
    EXPECT_TRUE(decodificarPropData(QStringLiteral("0754476966496D6167650000"), erro).isNull());
    EXPECT_FALSE(erro.isEmpty());
}

TEST_F(RenderizacaoBase, ImagemDesenhadaNaCaixaMantendoAProporcao) {
    const Relatorio r =
        comObjetos(QStringLiteral("<TfrxPictureView Name=\"Foto\" Left=\"0\" Top=\"0\" Width=\"%1\" "
                                  "Height=\"%2\" Picture.PropData=\"%3\"/>")
                       .arg(px(20), px(10), propData("TPngImage", "PNG", QSize(40, 40))));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(1));
    DispositivoGravador d;
    gravar(doc, 0, d);
    ASSERT_EQ(d.imagens.size(), 1u);
    // A square 40 × 40 image in a 20 × 10 mm box keeps its 1:1 proportion, so it is drawn 10 × 10
    // mm.
    EXPECT_NEAR(d.imagens[0].width(), 10, 1e-3);
    EXPECT_NEAR(d.imagens[0].height(), 10, 1e-3);
}

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted at
// the end. `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
// polynomial is XORed only then.
quint32 crc32(const QByteArray& dados) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : dados) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST_F(RenderizacaoBase, ImagemGiganteFicaEmBrancoComAviso) {
    // A well-formed PNG header that claims 60000 x 60000 pixels (14 GB decoded).
    const QByteArray ihdr = QByteArray::fromHex("494844520000EA600000EA600806000000");
    QByteArray png = QByteArray::fromHex("89504E470D0A1A0A0000000D") + ihdr;
    // The PNG chunk needs a valid CRC, so the decoder reads the header's size instead of rejecting
    // a corrupt chunk.
    const quint32 crc = crc32(ihdr);
    // Appends the CRC most significant byte first.
    for (int i = 3; i >= 0; --i)
        png.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
    const QString hex = QStringLiteral("0954506E67496D616765") + QString::fromLatin1(png.toHex());
    const Relatorio r = comObjetos(QStringLiteral("<TfrxPictureView Name=\"Foto\" Left=\"0\" Top=\"0\" "
                                                  "Width=\"50\" Height=\"50\" Picture.PropData=\"%1\"/>")
                                       .arg(hex));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(1));
    DispositivoGravador d;
    gravar(doc, 0, d);
    // The image is not drawn, and a warning names the object "Foto".
    EXPECT_TRUE(d.imagens.empty());
    EXPECT_TRUE(doc.avisos().join("").contains(QLatin1String("Foto")))
        << doc.avisos().join("\n").toStdString();
}

TEST_F(RenderizacaoBase, MedidasAbsurdasNaoQuebram) {
    // Out-of-range, NaN, negative and overflowing values across memo, barcode and shape
    // attributes. The only requirement is that drawing completes and yields an image.
    const Relatorio r = comObjetos(QStringLiteral(
        "<TfrxMemoView Name=\"A\" Left=\"1e308\" Top=\"-1e308\" Width=\"nan\" Height=\"99999999\" "
        "Font.Height=\"-2147483648\" "
        "Rotation=\"-45\" Frame.Typ=\"255\" Frame.Width=\"1e30\" Text=\"x\"/>"
        "<TfrxBarCodeView Name=\"B\" Left=\"0\" Top=\"0\" Width=\"-50\" Height=\"0\" BarType=\"bcCodeQR\" "
        "Expression=\"'abc'\"/>"
        "<TfrxShapeView Name=\"S\" Width=\"1e400\" Height=\"10\" Curve=\"-3\" Shape=\"skRoundRectangle\"/>"));
    DocumentoEtiquetas doc(r, test::linhasNumeradas(2));
    const QImage img = test::renderizar(doc, 0, 96);
    EXPECT_FALSE(img.isNull());
}

} // namespace
} // namespace mvf::labels
