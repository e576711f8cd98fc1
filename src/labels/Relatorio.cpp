/*
 * Gives typed, non-owning views over a template's element tree. Relatorio owns the root, and
 * paginas() picks its page elements; each page lists its bands and loose objects, and each band
 * lists its objects. The views hold raw pointers into the tree and read or write attributes on
 * demand, so they stay usable only while the nodes they point to exist. Copying a Relatorio
 * deep-copies the tree, while moving it hands the same nodes to the target.
 */
#include "labels/Relatorio.h"

#include "labels/Fr3Leitor.h"
#include "labels/Fr3Valores.h"
#include "labels/ModeloBase.h"

#include <algorithm>

namespace mvf::labels {

namespace {

// Attribute names shared by the geometry accessors; Fr3No matches them without regard to case.
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");

bool tagIgual(const QString& tag, const char* nome) {
    return tag.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// A missing or unreadable attribute gives padrao: with no PaperWidth, the width reads as 210.
double mmDe(const Fr3No& no, const char* nome, double padrao) {
    return fr3::numeroOu(no.atributo(QLatin1String(nome)), padrao);
}

// Older versions stored memo text as UTF-8 bytes spelled one character per byte; such text
// turns back into the characters it was meant to be.
QString desfazerUtf8EmBytes(const QString& texto) {
    // Text counts as mis-decoded only when every character fits in one byte and at least one is
    // above ASCII. A wider character means real Unicode, and plain ASCII has nothing to undo.
    bool acimaAscii = false;
    for (QChar c : texto) {
        if (c.unicode() > 0xFF)
            return texto;
        acimaAscii |= c.unicode() > 0x7F;
    }
    if (!acimaAscii)
        return texto;
    // Each character becomes the byte of the same value, and the bytes are decoded as UTF-8. For
    // example, U+00C3 U+00A9 becomes "é". If decoding yields a replacement character, the bytes
    // were not UTF-8 and the original is kept.
    const QByteArray bytes = texto.toLatin1();
    QString decodificado = QString::fromUtf8(bytes);
    return decodificado.contains(QChar::ReplacementCharacter) ? texto : decodificado;
}

} // namespace

// Several memo classes share TipoObjeto::Memo; tags not listed give Outro.
TipoObjeto ObjetoRelatorio::tipoDaTag(const QString& tag) {
    return fr3::porNome(tag,
                        {{"TfrxMemoView", TipoObjeto::Memo},
                         {"TfrxSysMemoView", TipoObjeto::Memo},
                         {"TfrxDMPMemoView", TipoObjeto::Memo},
                         {"TfrxBarCodeView", TipoObjeto::CodigoBarras},
                         {"TfrxBarcode2DView", TipoObjeto::CodigoBarras2D},
                         {"TfrxPictureView", TipoObjeto::Imagem},
                         {"TfrxLineView", TipoObjeto::Linha},
                         {"TfrxShapeView", TipoObjeto::Forma}},
                        TipoObjeto::Outro);
}

QRectF ObjetoRelatorio::geometria() const {
    // Each missing geometry attribute reads as 0.
    return QRectF(fr3::numeroOu(no_->atributo(kLeft), 0), fr3::numeroOu(no_->atributo(kTop), 0),
                  fr3::numeroOu(no_->atributo(kWidth), 0), fr3::numeroOu(no_->atributo(kHeight), 0));
}

// definir keeps each attribute where it already is, so a saved file differs only in these values.
void ObjetoRelatorio::setGeometria(const QRectF& px) {
    no_->definir(kLeft, fr3::textoNumero(px.left()));
    no_->definir(kTop, fr3::textoNumero(px.top()));
    no_->definir(kWidth, fr3::textoNumero(px.width()));
    no_->definir(kHeight, fr3::textoNumero(px.height()));
}

QString ObjetoRelatorio::texto() const {
    // The first property present wins, in this order, so Text shadows any older form left in the
    // element.
    for (const char* nome : {"Text", "Memo.UTF8W", "Memo.UTF8", "Memo.Text"}) {
        if (!no_->tem(QLatin1String(nome)))
            continue;
        const QString valor = no_->atributo(QLatin1String(nome));
        // Only the Memo.UTF8 forms, Memo.UTF8W included, go through the byte repair.
        return QLatin1String(nome).startsWith(QLatin1String("Memo.UTF8")) ? desfazerUtf8EmBytes(valor)
                                                                          : valor;
    }
    return {};
}

void ObjetoRelatorio::setTexto(const QString& texto) {
    // The older forms are removed so the saved element carries only the new text, in Text.
    for (const char* antigo : {"Memo.UTF8W", "Memo.UTF8", "Memo.Text"})
        no_->remover(QLatin1String(antigo));
    no_->definir(QStringLiteral("Text"), texto);
}

// Recognises more band tags than tipo() maps; the extra ones still count as bands but read as
// TipoBanda::Outra.
bool BandaRelatorio::ehBanda(const QString& tag) {
    for (const char* t :
         {"TfrxReportTitle", "TfrxReportSummary", "TfrxPageHeader", "TfrxPageFooter", "TfrxHeader",
          "TfrxFooter", "TfrxMasterData", "TfrxDetailData", "TfrxSubdetailData", "TfrxGroupHeader",
          "TfrxGroupFooter", "TfrxChild", "TfrxColumnHeader", "TfrxColumnFooter", "TfrxOverlay",
          "TfrxDataBand4", "TfrxDataBand5", "TfrxDataBand6"})
        if (tagIgual(tag, t))
            return true;
    return false;
}

TipoBanda BandaRelatorio::tipo() const {
    return fr3::porNome(no_->tag(),
                        {{"TfrxReportTitle", TipoBanda::TituloRelatorio},
                         {"TfrxReportSummary", TipoBanda::Resumo},
                         {"TfrxPageHeader", TipoBanda::CabecalhoPagina},
                         {"TfrxPageFooter", TipoBanda::RodapePagina},
                         {"TfrxHeader", TipoBanda::Cabecalho},
                         {"TfrxFooter", TipoBanda::Rodape},
                         {"TfrxMasterData", TipoBanda::DadosMestre}},
                        TipoBanda::Outra);
}

double BandaRelatorio::alturaPx() const {
    return fr3::numeroOu(no_->atributo(kHeight), 0);
}
void BandaRelatorio::setAlturaPx(double px) {
    no_->definir(kHeight, fr3::textoNumero(px));
}
double BandaRelatorio::topoPx() const {
    return fr3::numeroOu(no_->atributo(kTop), 0);
}

std::vector<ObjetoRelatorio> BandaRelatorio::objetos() const {
    std::vector<ObjetoRelatorio> lista;
    // A child counts as an object when its tag is a known drawable type or when it has a Left
    // attribute. Unknown elements with a position are therefore listed too, as TipoObjeto::Outro.
    for (const auto& f : no_->filhos())
        if (ObjetoRelatorio::tipoDaTag(f->tag()) != TipoObjeto::Outro || f->tem(kLeft))
            lista.emplace_back(f.get());
    return lista;
}

bool PaginaRelatorio::paisagem() const {
    return no_->atributo(QStringLiteral("Orientation"))
               .compare(QLatin1String("poLandscape"), Qt::CaseInsensitive) == 0;
}

double PaginaRelatorio::larguraMm() const {
    // Defaults are 210 x 297 mm. In landscape the longer side is the width whatever order the file
    // uses, so 210 x 297 with poLandscape draws 297 wide and 210 high.
    const double w = mmDe(*no_, "PaperWidth", 210), h = mmDe(*no_, "PaperHeight", 297);
    return paisagem() ? std::max(w, h) : w;
}

double PaginaRelatorio::alturaMm() const {
    const double w = mmDe(*no_, "PaperWidth", 210), h = mmDe(*no_, "PaperHeight", 297);
    return paisagem() ? std::min(w, h) : h;
}

double PaginaRelatorio::margemEsquerdaMm() const {
    return mmDe(*no_, "LeftMargin", 0);
}
double PaginaRelatorio::margemDireitaMm() const {
    return mmDe(*no_, "RightMargin", 0);
}
double PaginaRelatorio::margemSuperiorMm() const {
    return mmDe(*no_, "TopMargin", 0);
}
double PaginaRelatorio::margemInferiorMm() const {
    return mmDe(*no_, "BottomMargin", 0);
}

std::vector<BandaRelatorio> PaginaRelatorio::bandas() const {
    std::vector<BandaRelatorio> lista;
    for (const auto& f : no_->filhos())
        if (BandaRelatorio::ehBanda(f->tag()))
            lista.emplace_back(f.get());
    return lista;
}

std::vector<ObjetoRelatorio> PaginaRelatorio::objetos() const {
    std::vector<ObjetoRelatorio> lista;
    // Unlike a band's list, only recognised drawable tags count here, and bands are excluded
    // first.
    for (const auto& f : no_->filhos())
        if (!BandaRelatorio::ehBanda(f->tag()) && ObjetoRelatorio::tipoDaTag(f->tag()) != TipoObjeto::Outro)
            lista.emplace_back(f.get());
    return lista;
}

Relatorio::Relatorio() : raiz_(std::make_unique<Fr3No>(QStringLiteral("TfrxReport"))) {}
Relatorio::Relatorio(std::unique_ptr<Fr3No> raiz) : raiz_(std::move(raiz)) {
    // A null root is replaced by an empty report element, so raiz() can always be dereferenced.
    if (!raiz_)
        raiz_ = std::make_unique<Fr3No>(QStringLiteral("TfrxReport"));
}
Relatorio::Relatorio(const Relatorio& outro) : raiz_(std::make_unique<Fr3No>(*outro.raiz_)) {}
Relatorio& Relatorio::operator=(const Relatorio& outro) {
    if (this != &outro)
        raiz_ = std::make_unique<Fr3No>(*outro.raiz_);
    return *this;
}
Relatorio::Relatorio(Relatorio&& outro) noexcept : raiz_(std::move(outro.raiz_)) {
    // The moved-from report gets a fresh empty root for the same reason.
    outro.raiz_ = std::make_unique<Fr3No>(QStringLiteral("TfrxReport"));
}
Relatorio& Relatorio::operator=(Relatorio&& outro) noexcept {
    // The swap hands this report's old tree to outro, which releases it when outro is destroyed.
    std::swap(raiz_, outro.raiz_);
    return *this;
}
Relatorio::~Relatorio() = default;

Relatorio Relatorio::embutido() {
    QString erro;
    auto r = lerFr3(modeloBaseFr3(), erro);
    // A built-in template that does not parse gives the empty report; the error text is dropped.
    return r ? std::move(*r) : Relatorio();
}

std::vector<PaginaRelatorio> Relatorio::paginas() const {
    std::vector<PaginaRelatorio> lista;
    // Only direct children of the root are taken as pages.
    for (const auto& f : raiz_->filhos())
        if (tagIgual(f->tag(), "TfrxReportPage"))
            lista.emplace_back(f.get());
    return lista;
}

} // namespace mvf::labels
