#pragma once

#include "scale/TBalancaModelo.h"

#include <ostream>
#include <string>

namespace mvf::test {

// One scale answer of a parser table and the weight it must read as.
struct CasoResposta {
    std::string nome;
    TBalancaModelo modelo;
    std::string resposta;
    double esperado;
};

inline std::ostream& operator<<(std::ostream& os, const CasoResposta& c) {
    return os << c.nome;
}

} // namespace mvf::test
