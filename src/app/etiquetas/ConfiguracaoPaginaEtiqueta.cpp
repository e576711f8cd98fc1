/*
 * Builds a form dialog from a report page node and an optional band node, and writes the edited
 * values back through aplicar. The constructor reads the paper code, size and margins in
 * millimetres. Page column width is shown as stored, while the band's column width and gap are
 * stored in pixels and shown in millimetres. aplicar converts the band values back with mmParaPx.
 * The caller shows the dialog and, once it is accepted, calls aplicar on the nodes it wants to
 * change.
 */
#include "app/etiquetas/ConfiguracaoPaginaEtiqueta.h"

#include "app/etiquetas/EdicaoRelatorio.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace mvf {

using edicao::mmParaPx;
using edicao::pxParaMm;

namespace {

// Millimetre spin box from 0 to maximo with two decimals; a value outside that range is clamped by
// the spin box.
QDoubleSpinBox* medida(QWidget* pai, double valor, double maximo = 2000) {
    auto* caixa = new QDoubleSpinBox(pai);
    caixa->setRange(0, maximo);
    caixa->setDecimals(2);
    caixa->setSuffix(" mm");
    caixa->setValue(valor);
    return caixa;
}

// Reads a numeric attribute that may use a decimal comma, so "12,5" gives 12.5; a null node or a
// missing attribute gives 0.
double numero(const labels::Fr3No* no, const char* nome) {
    return no ? no->atributo(nome, "0").replace(',', '.').toDouble() : 0;
}

// Up to ten significant digits with no trailing zeros, so 210 is written "210" and 215.9 is
// written "215.9".
QString texto(double v) {
    return QString::number(v, 'g', 10);
}

} // namespace

ConfiguracaoPaginaEtiqueta::ConfiguracaoPaginaEtiqueta(const labels::PaginaRelatorio& pagina,
                                                       const labels::Fr3No* banda, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Configurar página");
    auto* f = new QFormLayout(this);
    _cbbPapel = new QComboBox(this);
    _cbbPapel->addItems({"Personalizado", "A4", "Carta"});
    const int codigo = pagina.no().atributo("PaperSize").toInt();
    // Any paper code other than the A4 and Letter ones shows as "Personalizado".
    _cbbPapel->setCurrentIndex(codigo == edicao::kPapelA4 ? 1 : codigo == edicao::kPapelCarta ? 2 : 0);
    _edtLargura = medida(this, pagina.no().atributo("PaperWidth", "210").replace(',', '.').toDouble());
    _edtAltura = medida(this, pagina.no().atributo("PaperHeight", "297").replace(',', '.').toDouble());
    f->addRow("Papel", _cbbPapel);
    f->addRow("Largura", _edtLargura);
    f->addRow("Altura", _edtAltura);
    const char* rotulos[] = {"Margem esquerda", "Margem direita", "Margem superior", "Margem inferior"};
    const double margens[] = {pagina.margemEsquerdaMm(), pagina.margemDireitaMm(), pagina.margemSuperiorMm(),
                              pagina.margemInferiorMm()};
    for (int i = 0; i < 4; ++i) {
        _edtMargens[i] = medida(this, margens[i], 500);
        f->addRow(rotulos[i], _edtMargens[i]);
    }
    _edtColunas = new QSpinBox(this);
    _edtColunas->setRange(1, 50);
    // Clamped to at least 1 so that "0" or an unreadable value still fits the spin box's range of
    // 1 to 50.
    _edtColunas->setValue(std::max(1, pagina.no().atributo("Columns", "1").toInt()));
    _edtLarguraColuna = medida(this, numero(&pagina.no(), "ColumnWidth"));
    f->addRow("Colunas da página", _edtColunas);
    f->addRow("Largura da coluna", _edtLarguraColuna);
    _edtColunasBanda = new QSpinBox(this);
    _edtColunasBanda->setRange(1, 50);
    _edtColunasBanda->setValue(std::max(1, banda ? banda->atributo("Columns", "1").toInt() : 1));
    _edtLarguraColunaBanda = medida(this, pxParaMm(numero(banda, "ColumnWidth")));
    _edtEspacoColunas = medida(this, pxParaMm(numero(banda, "ColumnGap")));
    f->addRow("Colunas da banda", _edtColunasBanda);
    f->addRow("Largura da coluna da banda", _edtLarguraColunaBanda);
    f->addRow("Espaço entre colunas", _edtEspacoColunas);
    // With no band, the band fields stay disabled and aplicar skips them.
    for (QWidget* w : {static_cast<QWidget*>(_edtColunasBanda), static_cast<QWidget*>(_edtLarguraColunaBanda),
                       static_cast<QWidget*>(_edtEspacoColunas)})
        w->setEnabled(banda != nullptr);
    // activated fires only when the user picks an entry, so the index set from the file does not
    // overwrite the stored size; picking "Personalizado" keeps the width and height as they are.
    connect(_cbbPapel, &QComboBox::activated, this, [this](int i) {
        if (i == 1) {
            _edtLargura->setValue(210);
            _edtAltura->setValue(297);
        } else if (i == 2) {
            _edtLargura->setValue(215.9);
            _edtAltura->setValue(279.4);
        }
    });
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    f->addRow(botoes);
}

void ConfiguracaoPaginaEtiqueta::aplicar(labels::Fr3No& pagina, labels::Fr3No* banda) const {
    const int papel = _cbbPapel->currentIndex();
    // Index 0 writes the custom paper code and keeps the width and height that were typed in.
    pagina.definir("PaperSize", QString::number(papel == 1   ? edicao::kPapelA4
                                                : papel == 2 ? edicao::kPapelCarta
                                                             : edicao::kPapelPersonalizado));
    pagina.definir("PaperWidth", texto(_edtLargura->value()));
    pagina.definir("PaperHeight", texto(_edtAltura->value()));
    const char* nomes[] = {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"};
    for (int i = 0; i < 4; ++i)
        pagina.definir(nomes[i], texto(_edtMargens[i]->value()));
    const int colunas = _edtColunas->value();
    pagina.definir("Columns", QString::number(colunas));
    // With one column, ColumnWidth and ColumnPositions.Text are left as they were. Otherwise each
    // column starts one width after the previous one: 3 columns of 50 give positions 0, 50 and
    // 100, joined by CR LF.
    if (colunas > 1) {
        const double largura = _edtLarguraColuna->value();
        pagina.definir("ColumnWidth", texto(largura));
        QStringList posicoes;
        for (int i = 0; i < colunas; ++i)
            posicoes << texto(i * largura);
        pagina.definir("ColumnPositions.Text", posicoes.join("\r\n"));
    }
    if (banda) {
        banda->definir("Columns", QString::number(_edtColunasBanda->value()));
        // Band width and gap go back to pixels, the unit the constructor read them in.
        banda->definir("ColumnWidth", texto(mmParaPx(_edtLarguraColunaBanda->value())));
        banda->definir("ColumnGap", texto(mmParaPx(_edtEspacoColunas->value())));
    }
}

} // namespace mvf
