/*
 * Presents the print list as a read-only table of six columns and reads the referenced list live
 * on every call. The model keeps no copy, so atualizar must follow each change to the list.
 */
#include "app/etiquetas/ModeloListaImpressao.h"

#include "app/etiquetas/TextoValor.h"
#include "data/ListaImpressao.h"

namespace mvf {

ModeloListaImpressao::ModeloListaImpressao(const ListaImpressao& lista, QObject* parent)
    : QAbstractTableModel(parent), lista_(lista) {}

void ModeloListaImpressao::atualizar() {
    // Nothing changes between begin and end; the reset only makes the views query the list again.
    beginResetModel();
    endResetModel();
}

std::int64_t ModeloListaImpressao::idtemp(int linha) const {
    // at() throws for a row outside the list.
    return lista_.itens().at(static_cast<std::size_t>(linha)).IDTEMP;
}

int ModeloListaImpressao::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(lista_.itens().size());
}

int ModeloListaImpressao::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : 6;
}

QVariant ModeloListaImpressao::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid())
        return {};
    // The value, promotional value and quantity columns, 3 to 5, are right-aligned.
    if (papel == Qt::TextAlignmentRole && indice.column() >= 3)
        return QVariant::fromValue<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole)
        return {};
    const ItemImpressao& item = lista_.itens().at(static_cast<std::size_t>(indice.row()));
    switch (indice.column()) {
    case 0:
        return QVariant::fromValue<qlonglong>(item.ID);
    case 1:
        return QString::fromStdString(item.DESCRICAO);
    case 2:
        return QString::fromStdString(item.UNIDADE);
    case 3:
        return TextoValor(item.VALOR);
    case 4:
        return TextoValor(item.VALOR_PROMOCAO);
    default:
        // Column 5 is the quantity.
        return QVariant::fromValue<qlonglong>(item.QUANTIDADE);
    }
}

QVariant ModeloListaImpressao::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return {};
    static const char* const titulos[] = {"Código", "Descricão",      "Unidade",
                                          "Valor",  "Valor Promoção", "Quantidade"};
    // Sections outside 0 to 5 get no title.
    return secao >= 0 && secao < 6 ? QString::fromUtf8(titulos[secao]) : QVariant();
}

} // namespace mvf
