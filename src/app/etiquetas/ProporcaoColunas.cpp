/*
 * Sets each column, in order, to its percentage of the viewport width; for example, 30 of 800 px
 * gives 240 px. Columns beyond the list keep their width.
 */
#include "app/etiquetas/ProporcaoColunas.h"

#include <QHeaderView>
#include <QTableView>
#include <cmath>

namespace mvf {

void AjustarColunas(QTableView& grade, std::initializer_list<int> percentuais) {
    const int largura = grade.viewport()->width();
    int coluna = 0;
    for (int p : percentuais)
        grade.setColumnWidth(coluna++, static_cast<int>(std::lround(largura * p / 100.0)));
}

} // namespace mvf
