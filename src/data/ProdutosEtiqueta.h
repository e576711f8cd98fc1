#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mvf {

class T_dmDados;

// An active product as the label print list reads it.
struct ProdutoEtiqueta {
    std::int64_t ID = 0;
    std::string DESCRICAO;
    std::string COD_BARRA;
    std::string COD_ORIG;
    std::string COD_FAB;
    std::string UNIDADE;
    double VALOR = 0;
    double VALOR_REAL = 0;
    double VALOR_PROMOCAO = 0;

    // The price a label shows: VALOR_REAL when set, else VALOR.
    double Preco() const { return VALOR_REAL != 0 ? VALOR_REAL : VALOR; }
};

// The active products by description (the print list's lookup). Raises DatabaseError.
std::vector<ProdutoEtiqueta> ListarProdutos(T_dmDados& dados);

} // namespace mvf
