/*
 * Reads every row of PRODUTO with Ativo = 'S', ordered by Descricao, into one ProdutoEtiqueta per
 * row.
 */
#include "data/ProdutosEtiqueta.h"

#include "data/T_dmDados.h"

namespace mvf {

std::vector<ProdutoEtiqueta> ListarProdutos(T_dmDados& dados) {
    auto query = dados.getInstanciaQuery();
    query->setSQL("SELECT * FROM PRODUTO where Ativo = 'S' ORDER BY Descricao");
    query->open();
    std::vector<ProdutoEtiqueta> produtos;
    // The count is exact because open() has already copied all rows into memory.
    produtos.reserve(query->recordCount());
    for (; !query->eof(); query->next()) {
        ProdutoEtiqueta p;
        // A missing column raises DatabaseError. A null column reads as 0 or empty text. Text in a
        // numeric column raises unless it parses as a number.
        p.ID = query->fieldByName("ID").asInteger();
        p.DESCRICAO = query->fieldByName("DESCRICAO").asString();
        p.COD_BARRA = query->fieldByName("COD_BARRA").asString();
        p.COD_ORIG = query->fieldByName("COD_ORIG").asString();
        p.COD_FAB = query->fieldByName("COD_FAB").asString();
        p.UNIDADE = query->fieldByName("UNIDADE").asString();
        p.VALOR = query->fieldByName("VALOR").asFloat();
        p.VALOR_REAL = query->fieldByName("VALOR_REAL").asFloat();
        p.VALOR_PROMOCAO = query->fieldByName("VALOR_PROMOCAO").asFloat();
        produtos.push_back(std::move(p));
    }
    return produtos;
}

} // namespace mvf
