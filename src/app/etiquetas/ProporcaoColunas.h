#pragma once

#include <initializer_list>

class QTableView;

namespace mvf {

// Sets the columns of a grid to the given percentages of its width (rounded).
void AjustarColunas(QTableView& grade, std::initializer_list<int> percentuais);

} // namespace mvf
