#pragma once

#include "labels/CamposEtiqueta.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace mvf::labels {

// Most labels one list may ask for; more is a typing slip, not a print job.
constexpr long long kMaximoEtiquetasLista = 1000000;

// A print list as JSON: an array of objects with the members ID, BARRA, CODFABRICANTE,
// DESCRICAO, VALOR, UNIDADE, CODORIGINAL, VALOR_PROMOCAO and QUANTIDADE. A missing member or
// null is a null field (a null QUANTIDADE prints no label); numbers may come as JSON numbers or
// as text with a point or a comma. Rows are numbered (IDTEMP) 1, 2, ... in order. False with
// a Portuguese message naming the row and member.
bool lerListaEtiquetasJson(const QByteArray& json, std::vector<ItemListaEtiqueta>& itens, QString& erro);

} // namespace mvf::labels
