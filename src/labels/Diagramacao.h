#pragma once

#include "labels/Relatorio.h"

#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <vector>

namespace mvf::labels {

// A band printed at a place on a page: its element, its top-left corner in millimetres from
// the paper's corner, and the label row it prints (-1: none).
struct BandaPosicionada {
    const Fr3No* banda = nullptr;
    QPointF origemMm;
    long long linha = -1;
};

struct PaginaDiagramada {
    const Fr3No* paginaModelo = nullptr; // the TfrxReportPage it comes from
    QSizeF tamanhoMm;
    QPointF areaMm; // the printable area's corner (margins), where page objects sit
    std::vector<BandaPosicionada> bandas;
};

struct Diagramacao {
    std::vector<PaginaDiagramada> paginas;
    QStringList avisos;
};

// Most pages laid out; a template that would make more is cut there with a warning.
constexpr int kMaximoPaginas = 100000;

// Lays `quantidadeLinhas` label rows out on pages as the engine does: title, page header,
// header, one master band per row in data order, footer, summary, page footer at the bottom.
// Page columns fill top to bottom, then the next column, then a new page; band columns fill
// across, then down. A band that does not fit goes to the next column or page; a band taller
// than a page gets a page of its own. Absurd sizes are corrected with a warning.
Diagramacao diagramar(const Relatorio& relatorio, long long quantidadeLinhas);

} // namespace mvf::labels
