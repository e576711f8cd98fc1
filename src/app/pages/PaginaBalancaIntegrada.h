#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mvf {

// Integrated-scale settings: model, port and serial settings, this computer's switch and "Salvar";
// port discovery and the test reading ("Ler Peso") with its weight, response and message.
// The lists stand in the order of the device's enumerations, so an index is the stored ordinal.
class PaginaBalancaIntegrada : public QWidget {
    Q_OBJECT
public:
    explicit PaginaBalancaIntegrada(QWidget* parent = nullptr);

    QComboBox* _cbbBalanca;
    QComboBox* _cbbPortaSerial;
    QComboBox* _cbbBaudRate;
    QComboBox* _cbbDataBits;
    QComboBox* _cbbParity;
    QComboBox* _cbbStopBits;
    QComboBox* _cbbHandshaking;
    QLineEdit* _edtTimeOut;
    QCheckBox* _cxcUsarBalanca;
    QLabel* _lbl11;
    QPushButton* _btnConfirmado4;
    QPushButton* _btnGetCom;
    QLabel* _lblCarregando10;
    QLabel* _lblsttPeso;
    QLabel* _lblsttResposta;
    QPlainTextEdit* _cxmMemo;
    QPushButton* _btnLerPeso;

    // Fills _cbbBalanca with the scale model names in ordinal order and selects the first.
    void PreencherModelos();

signals:
    void salvarClicado();  // _btnConfirmado4
    void getComClicado();  // _btnGetCom
    void lerPesoClicado(); // _btnLerPeso
};

} // namespace mvf
