/*
 * A read-only table with single-row selection that paints a placeholder text over an empty view
 * and runs a callback after each resize.
 */
#include "app/etiquetas/GradeTextoVazio.h"

#include <QHeaderView>
#include <QPainter>

namespace mvf {

GradeTextoVazio::GradeTextoVazio(QString textoVazio, QWidget* parent)
    : QTableView(parent), textoVazio_(std::move(textoVazio)) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
}

void GradeTextoVazio::paintEvent(QPaintEvent* evento) {
    QTableView::paintEvent(evento);
    if (model() && model()->rowCount() > 0)
        return;
    // This is drawn after the table's own painting so it sits on top. It runs only when there is
    // no model or no row, and it starts 12 pixels below the viewport's top.
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect().adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop, textoVazio_);
}

void GradeTextoVazio::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    // Runs after the base resize, so the callback sees the new viewport and header widths.
    if (aoRedimensionar)
        aoRedimensionar();
}

} // namespace mvf
