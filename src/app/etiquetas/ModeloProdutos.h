#pragma once

#include "data/ProdutosEtiqueta.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

namespace mvf {

// The product lookup's rows (_MtbListarProdutos): "Código", "Descricao", "Valor Únitario".
class ModeloProdutos : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColunaDescricao = 1;

    using QAbstractTableModel::QAbstractTableModel;

    void definir(std::vector<ProdutoEtiqueta> produtos);
    const ProdutoEtiqueta& produto(int linha) const { return produtos_.at(static_cast<std::size_t>(linha)); }
    // The row of the product with this ID.
    std::optional<int> linhaDoId(std::int64_t id) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    std::vector<ProdutoEtiqueta> produtos_;
};

} // namespace mvf
