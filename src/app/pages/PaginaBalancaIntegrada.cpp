/*
 * Builds the integrated-scale settings page: a form of combo boxes with fixed option lists and
 * defaults, a time-out field that takes digits only, the terminal switch, a notice, a reminder and
 * a Salvar button whose click is forwarded as the salvarClicado signal. The model list starts
 * empty until PreencherModelos fills it from the scale model ordinals.
 */
#include "app/pages/PaginaBalancaIntegrada.h"

#include "app/pages/EstiloPagina.h"
#include "scale/TBalancaModelo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace mvf {

namespace {

// Creates a named combo box with the items and selects atual by its text; a text not in the list
// leaves the first item selected on a non-editable combo.
QComboBox* lista(const char* nome, const QStringList& itens, const QString& atual, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentText(atual);
    return c;
}

} // namespace

PaginaBalancaIntegrada::PaginaBalancaIntegrada(QWidget* parent) : QWidget(parent) {
    setObjectName("_cxtabBalancaIntegrada");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CriarTituloPagina("Configuração de balança integrada", this));

    auto* form = new QFormLayout;
    _cbbBalanca = new QComboBox(this);
    _cbbBalanca->setObjectName("_cbbBalanca");
    _cbbPortaSerial =
        lista("_cbbPortaSerial", {"COM1", "COM2", "COM3", "COM4", "TCP:192.168.0.100:9600"}, "COM1", this);
    // Editable, so a port missing from the list, such as another TCP address, can be typed in.
    _cbbPortaSerial->setEditable(true);
    _cbbBaudRate = lista(
        "_cbbBaudRate",
        {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "57600"},
        "9600", this);
    _cbbDataBits = lista("_cbbDataBits", {"5", "6", "7", "8"}, "8", this);
    _cbbParity = lista("_cbbParity", {"none", "odd", "even", "mark", "space"}, "none", this);
    _cbbStopBits = lista("_cbbStopBits", {"s1", "s1,5", "s2"}, "s1", this);
    _cbbHandshaking = lista("_cbbHandshaking", {"Nenhum", "XON/XOFF", "RTS/CTS", "DTR/DSR"}, "Nenhum", this);
    _edtTimeOut = new QLineEdit("2000", this);
    _edtTimeOut->setObjectName("_edtTimeOut");
    // Milliseconds: anything but digits would be saved and then read as no time-out at all.
    _edtTimeOut->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), _edtTimeOut));
    _cxcUsarBalanca = new QCheckBox("Usar balança nesse terminal", this);
    _cxcUsarBalanca->setObjectName("_cxcUsarBalanca");
    form->addRow("Balança", _cbbBalanca);
    form->addRow("Porta Serial", _cbbPortaSerial);
    form->addRow("Baud rate", _cbbBaudRate);
    form->addRow("Data Bits", _cbbDataBits);
    form->addRow("Parity", _cbbParity);
    form->addRow("Stop Bits", _cbbStopBits);
    form->addRow("Handshaking", _cbbHandshaking);
    form->addRow("TimeOut", _edtTimeOut);
    // A row with the check box alone, its text serving as the label.
    form->addRow(_cxcUsarBalanca);
    layout->addLayout(form);

    // Until the F4 reading is built these settings are only stored; say so rather than let the
    // switch above suggest that the cashier already receives the weight.
    _lblAvisoLeitura = new QLabel("A leitura do peso com a tecla F4 ainda não está disponível nesta versão: "
                                  "as configurações acima são apenas gravadas.",
                                  this);
    _lblAvisoLeitura->setObjectName("_lblAvisoLeitura");
    _lblAvisoLeitura->setWordWrap(true);
    layout->addWidget(_lblAvisoLeitura);

    _lbl11 =
        new QLabel("Lembrete : Caso use um adaptador Serial USB, será necessário instalar o driver referente "
                   "a marca e modelo do cabo!",
                   this);
    _lbl11->setObjectName("_lbl11");
    _lbl11->setWordWrap(true);
    layout->addWidget(_lbl11);
    _btnConfirmado4 = new QPushButton("Salvar", this);
    _btnConfirmado4->setObjectName("_btnConfirmado4");
    _btnConfirmado4->setToolTip("CONFIRMADO");
    layout->addWidget(_btnConfirmado4, 0, Qt::AlignLeft);
    // The stretch keeps the form at the top when the page is taller than its content.
    layout->addStretch();

    // The click goes straight to the signal; saving is left to whatever is connected to it.
    connect(_btnConfirmado4, &QPushButton::clicked, this, &PaginaBalancaIntegrada::salvarClicado);
}

void PaginaBalancaIntegrada::PreencherModelos() {
    _cbbBalanca->clear();
    // Walks ordinals from 0 until ModeloPorOrdinal returns nothing, so list index equals ordinal;
    // with no models the list stays empty and setCurrentIndex(0) selects nothing.
    for (int i = 0;; ++i) {
        auto modelo = ModeloPorOrdinal(i);
        if (!modelo)
            break;
        _cbbBalanca->addItem(QString::fromStdString(NomeModelo(*modelo)));
    }
    _cbbBalanca->setCurrentIndex(0);
}

} // namespace mvf
