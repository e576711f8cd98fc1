#pragma once

#include <QAbstractTableModel>
#include <cstdint>

namespace mvf {

class ListaImpressao;

// The print-list grid's rows: "Código", "Descricão", "Unidade", "Valor", "Valor Promoção",
// "Quantidade". Call atualizar() after the list changes.
class ModeloListaImpressao : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloListaImpressao(const ListaImpressao& lista, QObject* parent = nullptr);

    void atualizar();
    std::int64_t idtemp(int linha) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    const ListaImpressao& lista_;
};

} // namespace mvf
