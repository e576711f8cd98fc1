#include "app/etiquetas/PropriedadesObjeto.h"

#include "app/etiquetas/EdicaoRelatorio.h"
#include "labels/Relatorio.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

namespace mvf {

using labels::Fr3No;

namespace {

// Each table lists its values in the same order as the items added to its combo box in the
// constructor, so a combo index is also an index into its table.
const char* const kAlinhamentos[] = {"haLeft", "haCenter", "haRight", "haBlock"};
const char* const kAlinhamentosVerticais[] = {"vaTop", "vaCenter", "vaBottom"};
const char* const kTiposCodigo[] = {"bcCodeEAN13", "bcCodeEAN8", "bcCodeUPC_A",
                                    "bcCode128",   "bcCode39",   "bcCode_2_5_interleaved"};

// The lookup ignores case and searches the first quantidade entries. An unknown or empty value
// falls back to index 0, so an absent HAlign shows "Esquerda".
int indiceDe(const char* const* valores, int quantidade, const QString& valor) {
    for (int i = 0; i < quantidade; ++i)
        if (valor.compare(valores[i], Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// Only memo views keep their text through ObjetoRelatorio and take display formats. The changes
// below handle other tags separately or skip them.
bool ehMemo(const Fr3No& no) {
    return no.tag() == "TfrxMemoView";
}

// Font.Height is the character height in pixels (negative); the panel shows points.
int pontos(const Fr3No& no) {
    // A decimal comma is accepted. Worked example: the default "-13" gives 13 px, and 13 × 72 / 96
    // = 9.75 rounds to 10 pt.
    const double altura = std::abs(no.atributo("Font.Height", "-13").replace(',', '.').toDouble());
    // The floor of 1 keeps the value inside the size box's range, whose minimum is also 1.
    return std::max(1, static_cast<int>(std::lround(altura * 72.0 / 96.0)));
}

} // namespace

PropriedadesObjeto::PropriedadesObjeto(QWidget* parent) : QWidget(parent) {
    auto* f = new QFormLayout(this);
    _edtTexto = new QLineEdit(this);
    _cbbFonte = new QFontComboBox(this);
    _edtTamanhoFonte = new QSpinBox(this);
    _edtTamanhoFonte->setRange(1, 200);
    _chkNegrito = new QCheckBox("Negrito", this);
    _chkItalico = new QCheckBox("Itálico", this);
    _btnCorFonte = new QPushButton("Cor do texto...", this);
    _btnCorFundo = new QPushButton("Cor de fundo...", this);
    _cbbAlinhamento = new QComboBox(this);
    _cbbAlinhamento->addItems({"Esquerda", "Centro", "Direita", "Justificado"});
    _cbbAlinhamentoVertical = new QComboBox(this);
    _cbbAlinhamentoVertical->addItems({"Topo", "Meio", "Base"});
    _chkMoldura = new QCheckBox("Moldura", this);
    _edtLarguraMoldura = new QDoubleSpinBox(this);
    _edtLarguraMoldura->setRange(0, 20);
    _edtLarguraMoldura->setSingleStep(0.5);
    _cbbFormato = new QComboBox(this);
    _cbbFormato->setEditable(true);
    // Choosing the empty first item clears the format, which removes both DisplayFormat attributes
    // instead of writing an empty one.
    _cbbFormato->addItems({"", "%2.2m", "%2.2n", "%2.2f", "%g", "%d"});
    _cbbTipoCodigo = new QComboBox(this);
    for (const char* t : kTiposCodigo)
        _cbbTipoCodigo->addItem(t);
    _cbbRotacao = new QComboBox(this);
    _cbbRotacao->addItems({"0", "90", "180", "270"});
    f->addRow("Texto / expressão", _edtTexto);
    f->addRow("Fonte", _cbbFonte);
    f->addRow("Tamanho (pt)", _edtTamanhoFonte);
    f->addRow(_chkNegrito, _chkItalico);
    f->addRow(_btnCorFonte, _btnCorFundo);
    f->addRow("Alinhamento", _cbbAlinhamento);
    f->addRow("Vertical", _cbbAlinhamentoVertical);
    f->addRow(_chkMoldura, _edtLarguraMoldura);
    f->addRow("Formato", _cbbFormato);
    f->addRow("Código de barras", _cbbTipoCodigo);
    f->addRow("Rotação", _cbbRotacao);
    ligar();
    // The panel stays disabled until mostrar receives a non-empty selection.
    setEnabled(false);
}

void PropriedadesObjeto::ligar() {
    // Every change passes this guard, which emits nothing while mostrar is filling the controls.
    // The emitted change is a closure over values copied at edit time, not over the controls, so
    // it stays valid after the selection changes.
    auto emitir = [this](const QString& descricao, std::function<void(Fr3No&)> alteracao) {
        if (!preenchendo_)
            emit alterar(descricao, std::move(alteracao));
    };
    connect(_edtTexto, &QLineEdit::editingFinished, this, [this, emitir] {
        const QString texto = _edtTexto->text();
        // Memos take the text through ObjetoRelatorio and barcodes store it as Expression. Any
        // other tag is left as it was.
        emitir("Texto", [texto](Fr3No& no) {
            if (ehMemo(no))
                labels::ObjetoRelatorio(&no).setTexto(texto);
            else if (no.tag() == "TfrxBarCodeView")
                no.definir("Expression", texto);
        });
    });
    // All four font controls share this one lambda, so each change writes name, height and style
    // together. Worked example: 10 pt gives 10 × 96 / 72 = 13.33, which rounds to 13 and is stored
    // as Font.Height "-13". Bit 1 of the style is bold and bit 2 is italic, so both together give
    // 3.
    auto fonte = [this, emitir] {
        const QString nome = _cbbFonte->currentFont().family();
        const int altura = -static_cast<int>(std::lround(_edtTamanhoFonte->value() * 96.0 / 72.0));
        const int estilo = (_chkNegrito->isChecked() ? 1 : 0) | (_chkItalico->isChecked() ? 2 : 0);
        emitir("Fonte", [=](Fr3No& no) {
            no.definir("Font.Name", nome);
            no.definir("Font.Height", QString::number(altura));
            no.definir("Font.Style", QString::number(estilo));
            if (ehMemo(no))
                no.definir("ParentFont", "False");
        });
    };
    connect(_cbbFonte, &QFontComboBox::currentFontChanged, this, fonte);
    connect(_edtTamanhoFonte, &QSpinBox::editingFinished, this, fonte);
    connect(_chkNegrito, &QCheckBox::toggled, this, fonte);
    connect(_chkItalico, &QCheckBox::toggled, this, fonte);
    auto cor = [this, emitir](const char* atributo, const char* titulo) {
        // The dialog always opens at black, not at the object's colour. Cancelling returns an
        // invalid colour, and then no change is emitted.
        const QColor escolhida = QColorDialog::getColor(Qt::black, this, titulo);
        if (!escolhida.isValid())
            return;
        const QString valor = edicao::corDelphi(escolhida);
        // The dialog title doubles as the change's description. atributo is captured as a pointer,
        // and both callers pass string literals.
        emitir(titulo, [atributo, valor](Fr3No& no) { no.definir(atributo, valor); });
    };
    connect(_btnCorFonte, &QPushButton::clicked, this, [cor] { cor("Font.Color", "Cor do texto"); });
    connect(_btnCorFundo, &QPushButton::clicked, this, [cor] { cor("Fill.BackColor", "Cor de fundo"); });
    // activated fires only on a user choice, so the setCurrentIndex calls in mostrar never reach
    // this lambda.
    connect(_cbbAlinhamento, &QComboBox::activated, this, [emitir](int i) {
        emitir("Alinhamento", [i](Fr3No& no) { no.definir("HAlign", kAlinhamentos[i]); });
    });
    connect(_cbbAlinhamentoVertical, &QComboBox::activated, this, [emitir](int i) {
        emitir("Alinhamento", [i](Fr3No& no) { no.definir("VAlign", kAlinhamentosVerticais[i]); });
    });
    // Both frame controls share this lambda, so type and width are always written together:
    // Frame.Typ becomes "15" when checked and "0" otherwise. Line views are skipped.
    auto moldura = [this, emitir] {
        const bool com = _chkMoldura->isChecked();
        const QString largura = QString::number(_edtLarguraMoldura->value());
        emitir("Moldura", [com, largura](Fr3No& no) {
            if (no.tag() == "TfrxLineView")
                return;
            no.definir("Frame.Typ", com ? "15" : "0");
            no.definir("Frame.Width", largura);
        });
    };
    connect(_chkMoldura, &QCheckBox::toggled, this, moldura);
    connect(_edtLarguraMoldura, &QDoubleSpinBox::editingFinished, this, moldura);
    // This reacts to the combo's own editor finishing. The text is trimmed, and only memos take
    // it.
    connect(_cbbFormato->lineEdit(), &QLineEdit::editingFinished, this, [this, emitir] {
        const QString formato = _cbbFormato->currentText().trimmed();
        emitir("Formato", [formato](Fr3No& no) {
            if (!ehMemo(no))
                return;
            if (formato.isEmpty()) {
                no.remover("DisplayFormat.FormatStr");
                no.remover("DisplayFormat.Kind");
            } else {
                no.definir("DisplayFormat.FormatStr", formato);
                // Any non-empty format is marked as numeric.
                no.definir("DisplayFormat.Kind", "fkNumeric");
            }
        });
    });
    connect(_cbbTipoCodigo, &QComboBox::activated, this, [emitir](int i) {
        emitir("Código de barras", [i](Fr3No& no) {
            // Only barcode views take BarType; other selected objects are left unchanged.
            if (no.tag() == "TfrxBarCodeView")
                no.definir("BarType", kTiposCodigo[i]);
        });
    });
    connect(_cbbRotacao, &QComboBox::activated, this, [emitir](int i) {
        // The index becomes degrees; for example, index 3 is stored as "270".
        emitir("Rotação", [i](Fr3No& no) { no.definir("Rotation", QString::number(i * 90)); });
    });
}

void PropriedadesObjeto::mostrar(const std::vector<const Fr3No*>& nos) {
    // An empty selection disables the panel and leaves the controls showing the previous values.
    setEnabled(!nos.empty());
    if (nos.empty())
        return;
    preenchendo_ = true;
    const Fr3No& no = *nos.front();
    {
        // These five controls emit signals on programmatic changes, so they are blocked here.
        // preenchendo_ guards the rest.
        const QSignalBlocker b1(_cbbFonte), b2(_edtTamanhoFonte), b3(_chkNegrito), b4(_chkItalico),
            b5(_chkMoldura);
        // The const_cast is there because ObjetoRelatorio takes a non-const pointer; here it is
        // only read.
        _edtTexto->setText(ehMemo(no) ? labels::ObjetoRelatorio(const_cast<Fr3No*>(&no)).texto()
                                      : no.atributo("Expression"));
        _cbbFonte->setCurrentFont(QFont(no.atributo("Font.Name", "Arial")));
        _edtTamanhoFonte->setValue(pontos(no));
        const int estilo = no.atributo("Font.Style", "0").toInt();
        _chkNegrito->setChecked(estilo & 1);
        _chkItalico->setChecked(estilo & 2);
        _cbbAlinhamento->setCurrentIndex(indiceDe(kAlinhamentos, 4, no.atributo("HAlign")));
        _cbbAlinhamentoVertical->setCurrentIndex(indiceDe(kAlinhamentosVerticais, 3, no.atributo("VAlign")));
        _chkMoldura->setChecked(no.atributo("Frame.Typ", "0").toInt() != 0);
        // The width defaults to 1, and a decimal comma is accepted.
        _edtLarguraMoldura->setValue(no.atributo("Frame.Width", "1").replace(',', '.').toDouble());
        _cbbFormato->setCurrentText(no.atributo("DisplayFormat.FormatStr"));
        _cbbTipoCodigo->setCurrentIndex(indiceDe(kTiposCodigo, 6, no.atributo("BarType")));
        // Degrees become an index: 270 gives 3, and 450 gives 5 % 4 = 1.
        _cbbRotacao->setCurrentIndex((no.atributo("Rotation", "0").toInt() / 90) % 4);
    }
    // The flag is cleared only after the blockers' scope has ended, so no late signal sees it
    // false while filling is still under way.
    preenchendo_ = false;
}

} // namespace mvf
