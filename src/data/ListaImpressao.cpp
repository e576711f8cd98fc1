/*
 * Keeps the print list in memory. Each row gets an increasing number when added and can be removed
 * by that number, and the list expands into one copy of a row per label to print.
 */
#include "data/ListaImpressao.h"

#include <algorithm>

namespace mvf {

void ListaImpressao::AdicionarItem(std::int64_t LoCodigo, std::int64_t LoQuant, const std::string& LoBarra,
                                   const std::string& LoCodFabricante, const std::string& LoDescricao,
                                   const std::string& LoUnidade, const std::string& LoCodOriginal,
                                   double LoValor, double LoValorPromocao) {
    ItemImpressao item;
    // The pre-increment makes the first row 1 and each later row one more, even after removals.
    item.IDTEMP = ++FnIdItem_;
    item.ID = LoCodigo;
    item.QUANTIDADE = LoQuant;
    item.BARRA = LoBarra;
    item.CODFABRICANTE = LoCodFabricante;
    item.DESCRICAO = LoDescricao;
    item.VALOR = LoValor;
    item.VALOR_PROMOCAO = LoValorPromocao;
    item.UNIDADE = LoUnidade;
    item.CODORIGINAL = LoCodOriginal;
    itens_.push_back(std::move(item));
}

bool ListaImpressao::RemoverItem(std::int64_t LoId) {
    // IDTEMP is unique within the list, so at most one row matches.
    auto item = std::find_if(itens_.begin(), itens_.end(),
                             [LoId](const ItemImpressao& i) { return i.IDTEMP == LoId; });
    if (item == itens_.end())
        return false;
    itens_.erase(item);
    return true;
}

std::string ListaImpressao::Quantidades() const {
    std::int64_t etiquetas = 0;
    // Two rows with quantities 2 and 3 give "Itens : 2 | Etiquetas : 5".
    for (const ItemImpressao& item : itens_)
        etiquetas += item.QUANTIDADE;
    return "Itens : " + std::to_string(itens_.size()) + " | Etiquetas : " + std::to_string(etiquetas);
}

std::vector<ItemImpressao> ListaImpressao::GerarCampos() const {
    std::vector<ItemImpressao> campos;
    for (const ItemImpressao& item : itens_)
        for (std::int64_t i = 0; i < item.QUANTIDADE; ++i)
            campos.push_back(item);
    return campos;
}

} // namespace mvf
