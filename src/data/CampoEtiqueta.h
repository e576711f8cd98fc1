#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mvf {

// One label to print: a row of the data set templates read as _frxEtiqueta.
struct CampoEtiqueta {
    std::int64_t ID = 0;
    std::string BARRA;
    std::string CODFABRICANTE;
    std::string DESCRICAO;
    double VALOR = 0;
    std::string UNIDADE;
    std::string CODORIGINAL;
    // Empty for demonstration rows.
    std::optional<std::int64_t> IDTEMP;
    // Empty (null) on the demo preview's rows.
    std::optional<double> VALOR_PROMOCAO;
};

using CamposEtiqueta = std::vector<CampoEtiqueta>;

} // namespace mvf
