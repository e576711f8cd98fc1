/*
 * Draws template bands onto a QPainter, one data row at a time. The constructor walks every page
 * and band once and turns each drawable element into an ObjetoPreparado holding its colours, font,
 * parsed expressions and decoded image. Each list is stored under the address of the page or band
 * element that holds the objects. desenhar looks up that address and draws the prepared list in
 * file order, evaluating expressions against the given row. Warnings go through avisar, which
 * drops repeats and caps their number, and barcode drawings are kept in a bounded cache.
 */
#include "labels/Renderizador.h"

#include "labels/CodigoBarras.h"
#include "labels/Expressao.h"
#include "labels/FormatoExibicao.h"
#include "labels/Fr3Valores.h"
#include "labels/ImagemFr3.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace mvf::labels {

namespace {

// Number of distinct warnings kept before a single closing note stands in for the rest.
constexpr int kMaximoAvisos = 200;
constexpr double kMaiorMedidaPx = 100000; // about 26 m: anything beyond is a broken file
// When this many barcodes are stored, the cache is emptied entirely rather than trimmed.
constexpr std::size_t kMaximoCodigosGuardados = 4096;

QString attr(const Fr3No& no, const char* nome, const QString& padrao = {}) {
    return no.atributo(QLatin1String(nome), padrao);
}

// Every geometry value is clamped, so a huge number in a broken file cannot produce an enormous
// box.
double medida(const Fr3No& no, const char* nome, double padrao = 0) {
    return std::clamp(fr3::numeroOu(attr(no, nome), padrao), -kMaiorMedidaPx, kMaiorMedidaPx);
}

} // namespace

// Everything needed to draw one object, read from its element once in the constructor; only the
// expressions are evaluated per row.
struct ObjetoPreparado {
    TipoObjeto tipo = TipoObjeto::Outro;
    QString nome;
    QRectF caixa;
    int rotacao = 0;
    QColor fundo = Qt::transparent;
    int moldura = 0;
    double larguraMoldura = 1;
    QColor corMoldura = Qt::black;
    Qt::PenStyle estiloMoldura = Qt::SolidLine;
    QFont fonte;
    QColor corFonte = Qt::black;
    // memo
    TextoComExpressoes texto;
    // Default memo expression brackets, replaced when ExpressionDelimiters splits into two parts.
    QString abre = QStringLiteral("["), fecha = QStringLiteral("]");
    std::vector<FormatoExibicao> formatos;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop;
    bool quebra = true;
    double folgaX = 2, folgaY = 1;
    bool ocultarZeros = false;
    // barcode
    std::optional<TipoCodigoBarras> tipoCodigo;
    TextoComExpressoes valorCodigo;
    bool mostrarTexto = true;
    // picture
    QImage imagem;
    // Picture fitting flags, read from Stretched, KeepAspectRatio and Center.
    bool esticar = true, manterProporcao = true, centralizar = false;
    // shape and line
    QString forma;
    double curva = 2;
};

// Mutable state behind a pointer: the generated barcodes, and the warnings already issued.
struct Renderizador::Cache {
    std::map<std::pair<QString, QString>, DesenhoCodigoBarras> codigos;
    QSet<QString> avisados;
};

namespace {

// A set property: a number of bits, or as older files spell it, the names of the members
// ("[fsBold,fsItalic]").
int bitsDe(const QString& texto, std::initializer_list<std::pair<const char*, int>> membros) {
    // A plain integer is taken as the bit set itself. Otherwise each member name found anywhere in
    // the text sets its bit, so "[fsBold,fsUnderline]" gives 1 | 4 = 5.
    bool numero = false;
    const int v = texto.trimmed().toInt(&numero);
    if (numero)
        return v;
    int bits = 0;
    for (const auto& [nome, bit] : membros)
        if (texto.contains(QLatin1String(nome), Qt::CaseInsensitive))
            bits |= bit;
    return bits;
}

QFont fonteDe(const Fr3No& no, const Fr3No* pai) {
    // Each font property comes from the object, else from the enclosing band or page, else the
    // default.
    auto valor = [&](const char* nome, const QString& padrao) {
        if (no.tem(QLatin1String(nome)))
            return attr(no, nome);
        if (pai && pai->tem(QLatin1String(nome)))
            return attr(*pai, nome);
        return padrao;
    };
    QFont f(valor("Font.Name", QStringLiteral("Arial")));
    const double altura = fr3::numeroOu(valor("Font.Height", QStringLiteral("-13")), -13);
    // Negative: the character height; positive: the cell height, leading included.
    double px = altura < 0 ? -altura : altura * 0.82;
    // The default height of -13 gives 13 px. A positive 20 is taken as a cell height and gives 20
    // x 0.82 = 16.4, rounded to 16. The result is kept between 1 and 2000 px.
    f.setPixelSize(static_cast<int>(std::clamp(std::round(px), 1.0, 2000.0)));
    const int bits = bitsDe(valor("Font.Style", QStringLiteral("0")),
                            {{"fsBold", 1}, {"fsItalic", 2}, {"fsUnderline", 4}, {"fsStrikeOut", 8}});
    f.setBold(bits & 1);
    f.setItalic(bits & 2);
    f.setUnderline(bits & 4);
    f.setStrikeOut(bits & 8);
    // Hinting is turned off, so glyphs are laid out without snapping to the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor corFonteDe(const Fr3No& no, const Fr3No* pai) {
    QString v = attr(no, "Font.Color");
    // An empty colour on the object falls back to the enclosing element's; text that is not a
    // number gives black.
    if (v.isEmpty() && pai)
        v = attr(*pai, "Font.Color");
    return fr3::cor(v, Qt::black);
}

Qt::PenStyle estiloDe(const QString& s) {
    // Names match whole and without regard to case; anything else, an empty style included, is a
    // solid line.
    return fr3::porNome(s,
                        {{"fsDash", Qt::DashLine},
                         {"fsDot", Qt::DotLine},
                         {"fsDashDot", Qt::DashDotLine},
                         {"fsDashDotDot", Qt::DashDotDotLine}},
                        Qt::SolidLine);
}

int molduraDe(const QString& texto) {
    // Only the four side bits are kept: 1 left, 2 right, 4 top, 8 bottom, as desenharFundoEMoldura
    // tests them.
    return bitsDe(texto, {{"ftLeft", 1}, {"ftRight", 2}, {"ftTop", 4}, {"ftBottom", 8}}) & 15;
}

Qt::Alignment alinhamentoDe(const Fr3No& no) {
    using A = Qt::AlignmentFlag;
    // Unknown or missing values give left and top alignment.
    const A h = fr3::porNome(
        attr(no, "HAlign"),
        {{"haRight", A::AlignRight}, {"haCenter", A::AlignHCenter}, {"haBlock", A::AlignJustify}},
        A::AlignLeft);
    const A v = fr3::porNome(attr(no, "VAlign"),
                             {{"vaBottom", A::AlignBottom}, {"vaCenter", A::AlignVCenter}}, A::AlignTop);
    return h | v;
}

std::vector<FormatoExibicao> formatosDe(const Fr3No& no) {
    std::vector<FormatoExibicao> lista;
    // A Formats child with at least one item takes precedence. Only when it yields none does the
    // single DisplayFormat pair apply, and only if one of its two attributes is present.
    if (const Fr3No* formats = no.filho(QStringLiteral("Formats"))) {
        for (const auto& item : formats->filhos())
            lista.push_back({FormatoExibicao::tipoDoTexto(attr(*item, "Kind")), attr(*item, "FormatStr")});
        if (!lista.empty())
            return lista;
    }
    if (no.tem(QStringLiteral("DisplayFormat.FormatStr")) || no.tem(QStringLiteral("DisplayFormat.Kind")))
        lista.push_back({FormatoExibicao::tipoDoTexto(attr(no, "DisplayFormat.Kind")),
                         attr(no, "DisplayFormat.FormatStr")});
    return lista;
}

// An expression taken as a whole ("<_frxEtiqueta."BARRA">"), as barcodes hold it.
TextoComExpressoes expressaoUnica(const QString& texto) {
    TextoComExpressoes t;
    // One part with empty literal text whose expression is the whole string, unlike analisarTexto,
    // which looks for bracketed expressions inside the text.
    t.partes.push_back({QString(), analisarExpressao(texto)});
    return t;
}

// The value a data-bound object shows when its text is empty.
std::optional<TextoComExpressoes> campoLigado(const Fr3No& no) {
    const QString campo = attr(no, "DataField");
    if (campo.isEmpty())
        return std::nullopt;
    QString conjunto = attr(no, "DataSetName");
    // With no DataSetName, the label row's link name is used; DataField BARRA then gives that name
    // followed by ."BARRA".
    if (conjunto.isEmpty())
        conjunto = QLatin1String(CamposEtiqueta::kNomeLink);
    return expressaoUnica(conjunto + QStringLiteral(".\"") + campo + QLatin1Char('"'));
}

int rotacaoDe(const Fr3No& no) {
    const int graus = static_cast<int>(std::lround(fr3::numeroOu(attr(no, "Rotation"), 0)));
    // Normalises to 0..359: -90 becomes 270 and 450 becomes 90.
    return ((graus % 360) + 360) % 360;
}

} // namespace

Renderizador::Renderizador(const Relatorio& relatorio) : cache_(std::make_unique<Cache>()) {
    auto preparar = [&](const Fr3No& dono, const std::vector<ObjetoRelatorio>& objetos) {
        // The entry is created even when no object survives, so desenhar still finds a band that
        // has nothing to draw.
        auto& lista = bandas_[&dono];
        for (const ObjetoRelatorio& obj : objetos) {
            const Fr3No& no = obj.no();
            ObjetoPreparado o;
            o.tipo = obj.tipo();
            o.nome = obj.nome();
            // Unrecognised elements are reported and skipped here; the template keeps them
            // untouched.
            if (o.tipo == TipoObjeto::Outro) {
                avisar(QStringLiteral("O objeto %1 (%2) não é desenhado por este programa.")
                           .arg(o.nome, no.tag()));
                continue;
            }
            // Hidden objects are dropped here and are never drawn for any row.
            if (!fr3::booleano(attr(no, "Visible"), true))
                continue;
            o.caixa =
                QRectF(medida(no, "Left"), medida(no, "Top"), medida(no, "Width"), medida(no, "Height"));
            o.rotacao = rotacaoDe(no);
            // Fill.BackColor wins, and Color is read only as its fallback; an unreadable value
            // means no background.
            o.fundo = fr3::cor(attr(no, "Fill.BackColor", attr(no, "Color")), Qt::transparent);
            o.moldura = molduraDe(attr(no, "Frame.Typ"));
            o.larguraMoldura = std::clamp(fr3::numeroOu(attr(no, "Frame.Width"), 1), 0.0, 1000.0);
            o.corMoldura = fr3::cor(attr(no, "Frame.Color"), Qt::black);
            o.estiloMoldura = estiloDe(attr(no, "Frame.Style"));
            // The font and its colour inherit from dono, the page or band that holds the object.
            o.fonte = fonteDe(no, &dono);
            o.corFonte = corFonteDe(no, &dono);
            switch (o.tipo) {
            case TipoObjeto::Memo: {
                const QString delim = attr(no, "ExpressionDelimiters", QStringLiteral("[,]"));
                const qsizetype virgula = delim.indexOf(QLatin1Char(','));
                // The delimiter pair needs a comma with text on both sides: "<,>" gives < and >,
                // while ",]" or "[" keeps the square brackets.
                if (virgula > 0 && virgula < delim.size() - 1) {
                    o.abre = delim.left(virgula);
                    o.fecha = delim.mid(virgula + 1);
                }
                const QString texto = obj.texto();
                const bool expressoes = fr3::booleano(attr(no, "AllowExpressions"), true);
                // An empty memo shows its bound data field, if it has one. With AllowExpressions
                // false, the text is one literal part with no expression.
                if (texto.isEmpty()) {
                    if (auto ligado = campoLigado(no))
                        o.texto = *ligado;
                } else {
                    o.texto = expressoes ? analisarTexto(texto, o.abre, o.fecha)
                                         : TextoComExpressoes{{{texto, std::nullopt}}};
                }
                o.formatos = formatosDe(no);
                o.alinhamento = alinhamentoDe(no);
                o.quebra = fr3::booleano(attr(no, "WordWrap"), true);
                o.folgaX = std::clamp(fr3::numeroOu(attr(no, "GapX"), 2), 0.0, 1000.0);
                o.folgaY = std::clamp(fr3::numeroOu(attr(no, "GapY"), 1), 0.0, 1000.0);
                o.ocultarZeros = fr3::booleano(attr(no, "HideZeros"), false);
                break;
            }
            case TipoObjeto::CodigoBarras:
            case TipoObjeto::CodigoBarras2D: {
                // Without a BarType, a 2D object defaults to QR and a linear one to Code 39.
                const QString tipo = attr(no, "BarType",
                                          o.tipo == TipoObjeto::CodigoBarras2D ? QStringLiteral("bcCodeQR")
                                                                               : QStringLiteral("bcCode39"));
                o.tipoCodigo = tipoCodigoBarras(tipo);
                // An unknown type leaves tipoCodigo empty, and desenharCodigo then draws a blank
                // framed box.
                if (!o.tipoCodigo)
                    avisar(QStringLiteral(
                               "O código de barras %1 tem o tipo desconhecido \"%2\"; ficou em branco.")
                               .arg(o.nome, tipo));
                const QString expressao = attr(no, "Expression");
                // The value comes from Expression taken whole, else from the bound field, else
                // from Text with its bracketed expressions.
                if (!expressao.trimmed().isEmpty())
                    o.valorCodigo = expressaoUnica(expressao);
                else if (auto ligado = campoLigado(no))
                    o.valorCodigo = *ligado;
                else
                    o.valorCodigo = analisarTexto(attr(no, "Text"));
                o.mostrarTexto = fr3::booleano(attr(no, "ShowText"), true);
                // Only the barcode's own element is checked: without its own Font.Height, the
                // digits use 12 px even if the band sets a height.
                if (!no.tem(QStringLiteral("Font.Height")))
                    o.fonte.setPixelSize(12);
                break;
            }
            case TipoObjeto::Imagem: {
                QString erro;
                // A picture that fails to decode keeps its object, drawn as background and frame
                // only, with one warning.
                o.imagem = decodificarPropData(attr(no, "Picture.PropData"), erro);
                if (!erro.isEmpty())
                    avisar(QStringLiteral("A imagem %1 ficou em branco: %2.").arg(o.nome, erro));
                o.esticar = fr3::booleano(attr(no, "Stretched"), true);
                o.manterProporcao = fr3::booleano(attr(no, "KeepAspectRatio"), true);
                o.centralizar = fr3::booleano(attr(no, "Center"), false);
                break;
            }
            case TipoObjeto::Forma:
                o.forma = attr(no, "Shape", QStringLiteral("skRectangle"));
                o.curva = std::clamp(fr3::numeroOu(attr(no, "Curve"), 2), 0.0, 1000.0);
                break;
            default:
                break;
            }
            lista.push_back(std::move(o));
        }
    };
    // Page-level objects are stored under the page element, and band objects under their band
    // element.
    for (const PaginaRelatorio& pagina : relatorio.paginas()) {
        preparar(pagina.no(), pagina.objetos());
        for (const BandaRelatorio& banda : pagina.bandas())
            preparar(banda.no(), banda.objetos());
    }
}

Renderizador::~Renderizador() = default;

void Renderizador::avisar(const QString& aviso) {
    // Repeats are dropped. The first 200 distinct warnings are kept. The 201st is replaced by a
    // note that more exist and is still added to the set, so the size passes the limit and every
    // later new warning is discarded.
    if (cache_->avisados.contains(aviso))
        return;
    if (cache_->avisados.size() == kMaximoAvisos) {
        avisos_.append(QStringLiteral("Há mais avisos; os primeiros %1 foram mostrados.").arg(kMaximoAvisos));
        cache_->avisados.insert(aviso);
        return;
    }
    if (cache_->avisados.size() > kMaximoAvisos)
        return;
    cache_->avisados.insert(aviso);
    avisos_.append(aviso);
}

namespace {

// Turns the painter so that a box of the object's rotation is drawn upright; returns the box
// in the turned system.
QRectF girar(QPainter& p, const QRectF& caixa, int rotacao) {
    if (rotacao == 0)
        return caixa;
    // Rotates about the box centre. For 90 and 270 the width and height swap, so a 100 x 20 box at
    // 90 is returned as QRectF(-10, -50, 20, 100).
    p.translate(caixa.center());
    p.rotate(-rotacao); // the engine turns counter-clockwise
    const bool deitado = rotacao == 90 || rotacao == 270;
    const QSizeF tamanho = deitado ? caixa.size().transposed() : caixa.size();
    return QRectF(QPointF(-tamanho.width() / 2, -tamanho.height() / 2), tamanho);
}

void desenharFundoEMoldura(QPainter& p, const ObjetoPreparado& o, bool molduraVazia = false) {
    // Any alpha above zero paints the background; transparent and "none" colours skip it.
    if (o.fundo.alpha() > 0)
        p.fillRect(o.caixa, o.fundo);
    int bits = o.moldura;
    QPen caneta(o.corMoldura, o.larguraMoldura, o.estiloMoldura, Qt::SquareCap);
    // The placeholder frame, drawn where a barcode cannot be: all four sides in a thin black pen.
    if (molduraVazia) {
        bits = 15;
        caneta = QPen(Qt::black, 0.5);
    }
    // Nothing is stroked when no side bit is set or the width is zero.
    if (bits == 0 || caneta.widthF() <= 0)
        return;
    p.setPen(caneta);
    const QRectF& r = o.caixa;
    if (bits & 1)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (bits & 2)
        p.drawLine(r.topRight(), r.bottomRight());
    if (bits & 4)
        p.drawLine(r.topLeft(), r.topRight());
    if (bits & 8)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

void desenharImagem(QPainter& p, const ObjetoPreparado& o) {
    if (o.imagem.isNull() || o.caixa.isEmpty())
        return;
    const QSizeF natural(o.imagem.width(), o.imagem.height());
    QSizeF tamanho = natural;
    // Stretched with aspect kept fits the box: a 200 x 100 image in a 50 x 50 box becomes 50 x 25
    // and, when centred, moves down 12.5. When not stretched, the image keeps its natural size,
    // clipped to the box.
    if (o.esticar)
        tamanho = o.manterProporcao ? natural.scaled(o.caixa.size(), Qt::KeepAspectRatio) : o.caixa.size();
    QPointF canto = o.caixa.topLeft();
    if (o.centralizar)
        canto += QPointF((o.caixa.width() - tamanho.width()) / 2, (o.caixa.height() - tamanho.height()) / 2);
    p.save();
    p.setClipRect(o.caixa, Qt::IntersectClip);
    p.drawImage(QRectF(canto, tamanho), o.imagem);
    p.restore();
}

void desenharForma(QPainter& p, const ObjetoPreparado& o) {
    p.setPen(o.larguraMoldura > 0 ? QPen(o.corMoldura, o.larguraMoldura, o.estiloMoldura) : QPen(Qt::NoPen));
    p.setBrush(o.fundo.alpha() > 0 ? QBrush(o.fundo) : QBrush(Qt::NoBrush));
    const QRectF& r = o.caixa;
    const QString& f = o.forma;
    if (f.compare(QLatin1String("skEllipse"), Qt::CaseInsensitive) == 0) {
        p.drawEllipse(r);
    } else if (f.compare(QLatin1String("skRoundRectangle"), Qt::CaseInsensitive) == 0) {
        // The radius is Curve x 4, but no more than half the shorter side; the default Curve of 2
        // gives 8 px.
        const double raio = std::min({o.curva * 4, r.width() / 2, r.height() / 2});
        p.drawRoundedRect(r, raio, raio);
    } else if (f.compare(QLatin1String("skTriangle"), Qt::CaseInsensitive) == 0) {
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
    } else if (f.compare(QLatin1String("skDiamond"), Qt::CaseInsensitive) == 0) {
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                 QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
    } else if (f.compare(QLatin1String("skDiagonal1"), Qt::CaseInsensitive) == 0) {
        p.drawLine(r.bottomLeft(), r.topRight());
    } else if (f.compare(QLatin1String("skDiagonal2"), Qt::CaseInsensitive) == 0) {
        p.drawLine(r.topLeft(), r.bottomRight());
    } else {
        // Unknown shape names, like skRectangle, draw a plain rectangle.
        p.drawRect(r);
    }
}

} // namespace

void Renderizador::desenharMemo(QPainter& p, const ObjetoPreparado& o, const LinhaEtiqueta* linha) {
    desenharFundoEMoldura(p, o);
    QStringList naoAvaliadas;
    QString texto = avaliarTexto(o.texto, linha, o.formatos, &naoAvaliadas, o.abre, o.fecha);
    // Each expression avaliarTexto lists as not evaluated gives one warning, named with the memo.
    for (const QString& e : naoAvaliadas)
        avisar(
            QStringLiteral("O texto %1 tem uma expressão que este programa não calcula: %2").arg(o.nome, e));
    if (o.ocultarZeros) {
        bool ok = false;
        // HideZeros blanks text that reads as zero with a point or a comma, such as "0,00"; text
        // that is not a number is kept.
        if (texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) == 0 && ok)
            texto.clear();
    }
    if (texto.isEmpty())
        return;
    // Carriage returns, alone or before a line feed, become single line feeds, so drawText breaks
    // once per line.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    p.save();
    // The clip is set before girar turns the painter, so it stays the unrotated box in band
    // coordinates.
    p.setClipRect(o.caixa, Qt::IntersectClip);
    const QRectF caixa = girar(p, o.caixa, o.rotacao);
    // GapX and GapY inset the text on every side of the turned box.
    const QRectF interior = caixa.adjusted(o.folgaX, o.folgaY, -o.folgaX, -o.folgaY);
    p.setFont(o.fonte);
    p.setPen(o.corFonte);
    QTextOption opcao(o.alinhamento);
    opcao.setWrapMode(o.quebra ? QTextOption::WordWrap : QTextOption::ManualWrap);
    p.drawText(interior, texto, opcao);
    p.restore();
}

void Renderizador::desenharCodigo(QPainter& p, const ObjetoPreparado& o, const LinhaEtiqueta* linha) {
    if (!o.tipoCodigo) {
        desenharFundoEMoldura(p, o, true);
        return;
    }
    QStringList naoAvaliadas;
    const QString valor = avaliarTexto(o.valorCodigo, linha, {}, &naoAvaliadas);
    // A value that cannot be computed draws the placeholder instead of encoding partial text.
    if (!naoAvaliadas.isEmpty()) {
        avisar(QStringLiteral("O código de barras %1 tem uma expressão que este programa não calcula: %2")
                   .arg(o.nome, naoAvaliadas.join(QStringLiteral(", "))));
        desenharFundoEMoldura(p, o, true);
        return;
    }
    // The key joins the type name, the text flag and the value, so the same value drawn with and
    // without digits is generated separately.
    const auto chave = std::make_pair(
        QString::fromLatin1(o.tipoCodigo->nome) + QLatin1Char(o.mostrarTexto ? '1' : '0'), valor);
    auto it = cache_->codigos.find(chave);
    if (it == cache_->codigos.end()) {
        // On reaching the limit, the whole cache is emptied before the new drawing is inserted.
        if (cache_->codigos.size() >= kMaximoCodigosGuardados)
            cache_->codigos.clear();
        it = cache_->codigos.emplace(chave, gerarCodigoBarras(*o.tipoCodigo, valor, o.mostrarTexto)).first;
    }
    const DesenhoCodigoBarras& d = it->second;
    if (!d.ok()) {
        avisar(QStringLiteral("O código de barras %1 ficou em branco: %2.").arg(o.nome, d.erro));
        desenharFundoEMoldura(p, o, true);
        return;
    }
    desenharFundoEMoldura(p, o);
    if (o.caixa.isEmpty() || d.largura <= 0 || d.altura <= 0)
        return;
    p.save();
    p.setClipRect(o.caixa, Qt::IntersectClip);
    const QRectF caixa = girar(p, o.caixa, o.rotacao);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (o.tipoCodigo->doisD) {
        // One scale for both axes keeps the 2D modules square. The symbol sits at the box's top
        // left, and any spare room stays empty.
        const double escala = std::min(caixa.width() / d.largura, caixa.height() / d.altura);
        for (const QRectF& b : d.barras)
            p.drawRect(QRectF(caixa.left() + b.x() * escala, caixa.top() + b.y() * escala, b.width() * escala,
                              b.height() * escala));
        p.restore();
        return;
    }
    // Bars fill the width; the digits take one line of the object's font below the bars,
    // and guard bars reach down into it as on a printed EAN.
    const QFontMetricsF metricas(o.fonte, p.device());
    // A text line is reserved only when digits are shown and the generator produced some.
    const double alturaTexto = o.mostrarTexto && !d.textos.empty() ? metricas.height() : 0;
    double fundoBarras = d.altura;
    // The lowest bar bottom marks where ordinary bars end; bars reaching further down are guard
    // bars.
    for (const QRectF& b : d.barras)
        fundoBarras = std::min(fundoBarras, b.bottom());
    const double alturaBarras = std::max(1.0, caixa.height() - alturaTexto);
    const double sx = caixa.width() / d.largura;
    // Ordinary bars are scaled to fill the height left above the text. A box 60 high with a 14 px
    // text line leaves 46, and bars ending at 50 scale by 0.92.
    const double sy = fundoBarras > 0 ? alturaBarras / fundoBarras : 1;
    for (const QRectF& b : d.barras) {
        const double topo = b.y() * sy;
        const double fundo =
            b.bottom() > fundoBarras + 1e-3 ? alturaBarras + (alturaTexto * 0.5) : b.bottom() * sy;
        p.drawRect(QRectF(caixa.left() + b.x() * sx, caixa.top() + topo, b.width() * sx, fundo - topo));
    }
    if (alturaTexto > 0) {
        p.setFont(o.fonte);
        p.setPen(o.corFonte);
        // The digits sit on a baseline one ascent below the bars.
        const double base = caixa.top() + alturaBarras + metricas.ascent();
        for (const auto& t : d.textos) {
            const double largura = metricas.horizontalAdvance(t.texto);
            double x = caixa.left() + t.posicao.x() * sx;
            // Alignment 0 centres the text on its position, 2 ends it there, and any other value
            // starts it there.
            if (t.alinhamento == 0)
                x -= largura / 2;
            else if (t.alinhamento == 2)
                x -= largura;
            p.drawText(QPointF(x, base), t.texto);
        }
    }
    p.restore();
}

void Renderizador::desenhar(QPainter& p, const Fr3No* banda, QPointF origemPx, const LinhaEtiqueta* linha) {
    const auto it = bandas_.find(banda);
    // A band the constructor never saw, or one from another report, draws nothing.
    if (it == bandas_.end())
        return;
    p.save();
    // Object boxes are relative to their band, so the origin is the band's top-left corner on the
    // page.
    p.translate(origemPx);
    for (const ObjetoPreparado& o : it->second) {
        // Each object's pen, clip and transform changes are undone before the next object is
        // drawn.
        p.save();
        switch (o.tipo) {
        case TipoObjeto::Memo:
            desenharMemo(p, o, linha);
            break;
        case TipoObjeto::CodigoBarras:
        case TipoObjeto::CodigoBarras2D:
            desenharCodigo(p, o, linha);
            break;
        case TipoObjeto::Imagem:
            desenharFundoEMoldura(p, o);
            desenharImagem(p, o);
            break;
        case TipoObjeto::Linha:
            // A line runs from the box's top-left corner to its bottom-right corner; a zero width
            // draws nothing.
            if (o.larguraMoldura > 0) {
                p.setPen(QPen(o.corMoldura, o.larguraMoldura, o.estiloMoldura));
                p.drawLine(o.caixa.topLeft(), o.caixa.bottomRight());
            }
            break;
        case TipoObjeto::Forma:
            desenharForma(p, o);
            break;
        case TipoObjeto::Outro:
            break;
        }
        p.restore();
    }
    p.restore();
}

} // namespace mvf::labels
