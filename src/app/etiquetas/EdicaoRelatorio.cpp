/*
 * Builds and edits the report tree the label designer works on. It makes the first page and the
 * master band when they are missing, inserts new objects with default geometry and attributes, and
 * finds elements by name or by the element holding them. Each made element is named through
 * nomeLivre, which scans the whole tree, so names stay unique without regard to case. Sizes come
 * in millimetres and are written as pixel text through mmParaPx and numero.
 */
#include "app/etiquetas/EdicaoRelatorio.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace mvf::edicao {

using labels::Fr3No;

namespace {

// Writes at most five decimals and drops trailing zeros and a bare point: mmParaPx(30) =
// 113.385826… gives "113.38583", and 0 gives "0.00000", then "0".
QString numero(double v) {
    return QString::number(v, 'f', 5).remove(QRegularExpression("\\.?0+$"));
}

// Collects the upper-cased Name of the node and of all its descendants, root included, so that
// names are compared without regard to case.
void colherNomes(const Fr3No& no, QSet<QString>& nomes) {
    if (no.tem("Name"))
        nomes.insert(no.atributo("Name").toUpper());
    for (const auto& filho : no.filhos())
        colherNomes(*filho, nomes);
}

// Sets all four position and size attributes from millimetres, with cantoMm counted from the
// holding band's corner.
void geometria(Fr3No& no, QPointF cantoMm, double larguraMm, double alturaMm) {
    no.definir("Left", numero(mmParaPx(cantoMm.x())));
    no.definir("Top", numero(mmParaPx(cantoMm.y())));
    no.definir("Width", numero(mmParaPx(larguraMm)));
    no.definir("Height", numero(mmParaPx(alturaMm)));
}

// The designer's default font: Arial, 13 pixels.
void fontePadrao(Fr3No& no) {
    no.definir("Font.Charset", "1");
    no.definir("Font.Color", "0");
    no.definir("Font.Height", "-13");
    no.definir("Font.Name", "Arial");
    no.definir("Font.Style", "0");
    no.definir("ParentFont", "False");
}

} // namespace

labels::PaginaRelatorio garantirPagina(labels::Relatorio& relatorio) {
    // Only an empty report gets a page, plus a Version on its root when that is missing; otherwise
    // the first existing page is returned untouched.
    if (relatorio.vazio()) {
        Fr3No& raiz = relatorio.raiz();
        if (!raiz.tem("Version"))
            raiz.definir("Version", "6.9.3");
        auto pagina = std::make_unique<Fr3No>("TfrxReportPage");
        pagina->definir("Name", nomeLivre(relatorio, "Page"));
        pagina->definir("PaperWidth", "210");
        pagina->definir("PaperHeight", "297");
        pagina->definir("PaperSize", QString::number(kPapelA4));
        for (const char* margem : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
            pagina->definir(margem, "10");
        raiz.adicionarFilho(std::move(pagina));
    }
    return relatorio.paginas().front();
}

Fr3No* bandaDados(const labels::PaginaRelatorio& pagina) {
    for (const auto& banda : pagina.bandas())
        if (banda.tipo() == labels::TipoBanda::DadosMestre)
            return &banda.no();
    return nullptr;
}

labels::BandaRelatorio garantirBandaDados(labels::Relatorio& relatorio) {
    labels::PaginaRelatorio pagina = garantirPagina(relatorio);
    // An existing master band is reused as it is, whatever its dataset or size.
    if (Fr3No* existente = bandaDados(pagina))
        return labels::BandaRelatorio(existente);
    auto banda = std::make_unique<Fr3No>("TfrxMasterData");
    banda->definir("Name", nomeLivre(relatorio, "MasterData"));
    // The band spans the printable width with a 10 mm floor: a new A4 page gives 210 - 10 - 10 =
    // 190 mm.
    const double largura = pagina.larguraMm() - pagina.margemEsquerdaMm() - pagina.margemDireitaMm();
    geometria(*banda, QPointF(0, 5), std::max(largura, 10.0), 30);
    banda->definir("DataSet", "_frxEtiqueta");
    banda->definir("DataSetName", "_frxEtiqueta");
    banda->definir("RowCount", "0");
    return labels::BandaRelatorio(&pagina.no().adicionarFilho(std::move(banda)));
}

QString nomeLivre(const labels::Relatorio& relatorio, const QString& prefixo) {
    QSet<QString> nomes;
    colherNomes(relatorio.raiz(), nomes);
    // Counts up from 1 until a name is free: with Memo1 and memo2 present, the prefix Memo gives
    // Memo3.
    for (int i = 1;; ++i) {
        const QString nome = prefixo + QString::number(i);
        if (!nomes.contains(nome.toUpper()))
            return nome;
    }
}

Fr3No& inserirObjeto(labels::Relatorio& relatorio, Fr3No& banda, TipoNovoObjeto tipo, QPointF cantoMm,
                     const QString& texto) {
    std::unique_ptr<Fr3No> no;
    switch (tipo) {
    case TipoNovoObjeto::Memo:
    case TipoNovoObjeto::CampoDados:
        no = std::make_unique<Fr3No>("TfrxMemoView");
        no->definir("Name", nomeLivre(relatorio, "Memo"));
        geometria(*no, cantoMm, 30, 5);
        fontePadrao(*no);
        no->definir("Frame.Typ", "0");
        // A data field becomes an expression on the _frxEtiqueta dataset: texto DESCRICAO gives
        // [_frxEtiqueta."DESCRICAO"], while a plain memo keeps texto as its text.
        no->definir("Text", tipo == TipoNovoObjeto::CampoDados ? "[_frxEtiqueta.\"" + texto + "\"]" : texto);
        break;
    case TipoNovoObjeto::CodigoBarras:
        no = std::make_unique<Fr3No>("TfrxBarCodeView");
        no->definir("Name", nomeLivre(relatorio, "BarCode"));
        geometria(*no, cantoMm, 28, 8.5);
        no->definir("BarType", "bcCodeEAN13");
        no->definir("Expression", "<_frxEtiqueta.\"BARRA\">");
        no->definir("Frame.Typ", "0");
        no->definir("Rotation", "0");
        no->definir("ShowText", "True");
        no->definir("Text", "1000000000016");
        no->definir("WideBarRatio", "2");
        no->definir("Zoom", "1");
        // The default font goes first so that the smaller height overrides it; ParentFont is then
        // removed rather than set.
        fontePadrao(*no);
        no->definir("Font.Height", "-9");
        no->remover("ParentFont");
        break;
    case TipoNovoObjeto::Imagem:
        no = std::make_unique<Fr3No>("TfrxPictureView");
        no->definir("Name", nomeLivre(relatorio, "Picture"));
        geometria(*no, cantoMm, 15, 15);
        no->definir("Frame.Typ", "0");
        no->definir("KeepAspectRatio", "True");
        no->definir("Stretched", "True");
        // An empty texto leaves the picture without data.
        if (!texto.isEmpty())
            no->definir("Picture.PropData", texto);
        break;
    case TipoNovoObjeto::Linha:
        no = std::make_unique<Fr3No>("TfrxLineView");
        no->definir("Name", nomeLivre(relatorio, "Line"));
        geometria(*no, cantoMm, 30, 0);
        no->definir("Frame.Typ", "4");
        no->definir("Frame.Width", "1");
        break;
    case TipoNovoObjeto::Retangulo:
        no = std::make_unique<Fr3No>("TfrxShapeView");
        no->definir("Name", nomeLivre(relatorio, "Shape"));
        geometria(*no, cantoMm, 20, 10);
        no->definir("Shape", "skRectangle");
        no->definir("Frame.Typ", "0");
        break;
    }
    return banda.adicionarFilho(std::move(no));
}

namespace {

// Depth-first pre-order search of the descendants of no. The node no itself is never tested, and
// the first match in document order wins.
Fr3No* acharEm(const Fr3No& no, const std::function<bool(const Fr3No&)>& teste) {
    for (const auto& filho : no.filhos()) {
        if (teste(*filho))
            return filho.get();
        if (Fr3No* achado = acharEm(*filho, teste))
            return achado;
    }
    return nullptr;
}

} // namespace

Fr3No* acharPorNome(const labels::Relatorio& relatorio, const QString& nome) {
    return acharEm(relatorio.raiz(), [&](const Fr3No& n) {
        // When names repeat, the first element in document order wins; the root is never matched.
        return n.atributo("Name").compare(nome, Qt::CaseInsensitive) == 0;
    });
}

Fr3No* donoDe(const labels::Relatorio& relatorio, const Fr3No& no) {
    // Tests each descendant for having no among its direct children. Because the root is not
    // tested, an element directly under the root yields null.
    return acharEm(relatorio.raiz(), [&](const Fr3No& n) {
        for (const auto& filho : n.filhos())
            if (filho.get() == &no)
                return true;
        return false;
    });
}

QString corDelphi(const QColor& cor) {
    // Red goes in the low byte, then green, then blue: pure red gives 255 and pure blue gives 255
    // << 16 = 16711680. Alpha is ignored.
    return QString::number(cor.red() | (cor.green() << 8) | (cor.blue() << 16));
}

QString dadosImagem(const QByteArray& bytes) {
    QByteArray classe;
    // The leading signature picks the graphic class; anything that is neither PNG nor JPEG is
    // labelled TBitmap.
    if (bytes.startsWith("\x89PNG"))
        classe = "TPngImage";
    else if (bytes.startsWith("\xFF\xD8"))
        classe = "TJPEGImage";
    else
        classe = "TBitmap";
    QByteArray dados;
    // One byte with the class name's length comes before the name, so a PNG's hex starts with 09,
    // the length of TPngImage.
    dados.append(static_cast<char>(classe.size()));
    dados.append(classe);
    dados.append(bytes);
    return QString::fromLatin1(dados.toHex().toUpper());
}

} // namespace mvf::edicao
