/*
 * Holds its own copy of the product lookup's rows as a table of three columns. definir swaps the
 * whole list inside a model reset, and linhaDoId maps an ID back to its row.
 */
#include "app/etiquetas/ModeloProdutos.h"

#include "app/etiquetas/TextoValor.h"

namespace mvf {

void ModeloProdutos::definir(std::vector<ProdutoEtiqueta> produtos) {
    beginResetModel();
    produtos_ = std::move(produtos);
    endResetModel();
}

std::optional<int> ModeloProdutos::linhaDoId(std::int64_t id) const {
    // A linear scan; when IDs repeat, the first row is returned.
    for (std::size_t i = 0; i < produtos_.size(); ++i)
        if (produtos_[i].ID == id)
            return static_cast<int>(i);
    return std::nullopt;
}

int ModeloProdutos::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(produtos_.size());
}

int ModeloProdutos::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : 3;
}

QVariant ModeloProdutos::data(const QModelIndex& indice, int papel) const {
    // EditRole returns the same values as DisplayRole.
    if (!indice.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole))
        return {};
    const ProdutoEtiqueta& p = produto(indice.row());
    switch (indice.column()) {
    case 0:
        return QVariant::fromValue<qlonglong>(p.ID);
    case kColunaDescricao:
        return QString::fromStdString(p.DESCRICAO);
    // Column 2 is the unit value.
    default:
        return TextoValor(p.VALOR);
    }
}

QVariant ModeloProdutos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return {};
    static const char* const titulos[] = {"Código", "Descricao", "Valor Únitario"};
    return secao >= 0 && secao < 3 ? QString::fromUtf8(titulos[secao]) : QVariant();
}

} // namespace mvf
