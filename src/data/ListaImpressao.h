#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mvf {

// One product of the print list with its number of labels.
struct ItemImpressao {
    std::int64_t ID = 0;
    std::string BARRA;
    std::string CODFABRICANTE;
    std::string DESCRICAO;
    double VALOR = 0;
    std::string UNIDADE;
    std::string CODORIGINAL;
    std::int64_t IDTEMP = 0;
    std::int64_t QUANTIDADE = 0;
    double VALOR_PROMOCAO = 0;
    std::optional<double> VALOR_NORMAL;
};

// The print list kept in memory for the whole run. Rows are numbered 1, 2, 3, ... in order of
// insertion; a number is never reused, not even after the list is cleared, so a label row always
// points back at the one list row it came from.
class ListaImpressao {
public:
    void AdicionarItem(std::int64_t LoCodigo, std::int64_t LoQuant, const std::string& LoBarra,
                       const std::string& LoCodFabricante, const std::string& LoDescricao,
                       const std::string& LoUnidade, const std::string& LoCodOriginal, double LoValor,
                       double LoValorPromocao);
    // Removes the list row numbered LoId; false when no row has that number. The label rows made
    // from it carry the same IDTEMP, which is how their holder drops them too.
    bool RemoverItem(std::int64_t LoId);
    void Limpar() { itens_.clear(); }

    // "Itens : n | Etiquetas : m".
    std::string Quantidades() const;
    // One entry per label to print, in list order (A×2, B×3 gives A, A, B, B, B); a quantity
    // below 1 gives none. Each entry is its list row (IDTEMP included).
    std::vector<ItemImpressao> GerarCampos() const;

    const std::vector<ItemImpressao>& itens() const { return itens_; }
    bool vazia() const { return itens_.empty(); }
    std::int64_t FnIdItem() const { return FnIdItem_; }

private:
    std::vector<ItemImpressao> itens_;
    std::int64_t FnIdItem_ = 0;
};

} // namespace mvf
