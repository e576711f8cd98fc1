#pragma once

#include <QString>

namespace mvf {

// A price as the label grids show it: two decimals with the regional separators (1.234,50).
QString TextoValor(double valor);

} // namespace mvf
