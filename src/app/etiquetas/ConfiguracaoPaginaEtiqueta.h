#pragma once

#include "labels/Relatorio.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace mvf {

// Page setup of the designer: paper (A4, Letter or a size in millimetres), margins, page
// columns, and the master band's columns with their gap.
class ConfiguracaoPaginaEtiqueta : public QDialog {
    Q_OBJECT
public:
    ConfiguracaoPaginaEtiqueta(const labels::PaginaRelatorio& pagina, const labels::Fr3No* banda,
                               QWidget* parent = nullptr);

    // Writes the choices into the page and the band.
    void aplicar(labels::Fr3No& pagina, labels::Fr3No* banda) const;

    QComboBox* _cbbPapel;
    QDoubleSpinBox* _edtLargura;
    QDoubleSpinBox* _edtAltura;
    QDoubleSpinBox* _edtMargens[4];
    QSpinBox* _edtColunas;
    QDoubleSpinBox* _edtLarguraColuna;
    QSpinBox* _edtColunasBanda;
    QDoubleSpinBox* _edtLarguraColunaBanda;
    QDoubleSpinBox* _edtEspacoColunas;
};

} // namespace mvf
