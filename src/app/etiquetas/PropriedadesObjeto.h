#pragma once

#include "labels/Fr3No.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace mvf {

// The designer's property panel: shows the first selected object and applies each change to
// every selected one.
class PropriedadesObjeto : public QWidget {
    Q_OBJECT
public:
    explicit PropriedadesObjeto(QWidget* parent = nullptr);

    // The selection (empty: the panel is disabled).
    void mostrar(const std::vector<const labels::Fr3No*>& nos);

    QLineEdit* _edtTexto;
    QFontComboBox* _cbbFonte;
    QSpinBox* _edtTamanhoFonte;
    QCheckBox* _chkNegrito;
    QCheckBox* _chkItalico;
    QPushButton* _btnCorFonte;
    QPushButton* _btnCorFundo;
    QComboBox* _cbbAlinhamento;
    QComboBox* _cbbAlinhamentoVertical;
    QCheckBox* _chkMoldura;
    QDoubleSpinBox* _edtLarguraMoldura;
    QComboBox* _cbbFormato;
    QComboBox* _cbbTipoCodigo;
    QComboBox* _cbbRotacao;

signals:
    // One change, to run on each selected object.
    void alterar(const QString& descricao, std::function<void(labels::Fr3No&)> alteracao);

private:
    void ligar();
    bool preenchendo_ = false;
};

} // namespace mvf
