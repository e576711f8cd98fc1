/*
 * Shows one template object on the designer's sheet as a graphics item measured in millimetres.
 * The constructor converts the node's pixel geometry and records a picture of the object drawn by
 * the report renderer, which paint replays scaled down from pixels. Moves go through itemChange,
 * which snaps them to whole millimetres from the band origin while AjustarGrade is set; a press on
 * the handle resizes the item instead. The node is never written here: alterado tells the owner to
 * read geometriaPx back.
 */
#include "app/etiquetas/ItemObjetoEtiqueta.h"

#include "app/etiquetas/EdicaoRelatorio.h"
#include "labels/Renderizador.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace mvf {

using edicao::mmParaPx;
using edicao::pxParaMm;

namespace {

constexpr double kAlcaMm = 1.5;

double arredondar(double mm) {
    return ItemObjetoEtiqueta::AjustarGrade() ? std::round(mm) : mm;
}

} // namespace

bool& ItemObjetoEtiqueta::AjustarGrade() {
    // A single flag shared by all items and read at each snap, so switching it affects items
    // already on the sheet.
    static bool ajustar = true;
    return ajustar;
}

ItemObjetoEtiqueta::ItemObjetoEtiqueta(const labels::Relatorio& relatorio, labels::Fr3No& no,
                                       QPointF origemMm, const labels::LinhaEtiqueta* linha)
    : no_(&no), origem_(origemMm) {
    const QRectF px = labels::ObjetoRelatorio(&no).geometria();
    tamanho_ = QSizeF(pxParaMm(px.width()), pxParaMm(px.height()));
    // The position is in scene millimetres, so the band origin is added to the node's Left and
    // Top.
    setPos(origem_ + QPointF(pxParaMm(px.left()), pxParaMm(px.top())));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    setToolTip(labels::ObjetoRelatorio(&no).nome());
    gravarImagem(relatorio, linha);
}

// The object alone in a copy of the report, drawn once by the engine into a picture: the item
// then shows exactly what the preview and the printer will.
void ItemObjetoEtiqueta::gravarImagem(const labels::Relatorio& relatorio,
                                      const labels::LinhaEtiqueta* linha) {
    auto raiz = std::make_unique<labels::Fr3No>(relatorio.raiz().tag());
    for (const auto& [nome, valor] : relatorio.raiz().atributos())
        raiz->adicionarAtributo(nome, valor);
    auto& pagina = raiz->adicionarFilho("TfrxReportPage");
    auto& banda = pagina.adicionarFilho("TfrxMasterData");
    auto& copia = banda.adicionarFilho(std::make_unique<labels::Fr3No>(*no_));
    // Zeroing Left and Top puts the drawing at the picture's origin, which paint maps to the
    // item's own corner.
    copia.definir("Left", "0");
    copia.definir("Top", "0");
    labels::Relatorio sozinho(std::move(raiz));
    labels::Renderizador renderizador(sozinho);
    QPainter p(&imagem_);
    p.setRenderHint(QPainter::Antialiasing);
    renderizador.desenhar(p, &banda, QPointF(0, 0), linha);
}

// This is the constructor's conversion in reverse: origin (10, 15) and position (20, 20) give a
// corner of (10, 5) mm, that is (37.80, 18.90) px.
QRectF ItemObjetoEtiqueta::geometriaPx() const {
    const QPointF canto = pos() - origem_;
    return QRectF(mmParaPx(canto.x()), mmParaPx(canto.y()), mmParaPx(tamanho_.width()),
                  mmParaPx(tamanho_.height()));
}

void ItemObjetoEtiqueta::definirTamanhoMm(QSizeF tamanho) {
    // This must come before tamanho_ changes, because boundingRect depends on it. A handle dragged
    // above or left of the corner clamps the size to 0, and the recorded picture is not redrawn.
    prepareGeometryChange();
    tamanho_ =
        QSizeF(std::max(0.0, arredondar(tamanho.width())), std::max(0.0, arredondar(tamanho.height())));
    update();
}

// A 30 × 0 mm line gets a box from (-0.5, -0.5) that is 32 × 2 mm, which leaves room for the
// handle.
QRectF ItemObjetoEtiqueta::boundingRect() const {
    // Lines have no width or height; the frame still needs something to grab.
    return QRectF(QPointF(0, 0), tamanho_).normalized().adjusted(-0.5, -0.5, kAlcaMm, kAlcaMm);
}

void ItemObjetoEtiqueta::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    // The picture was recorded in file pixels; scaling by 1/kPxPorMm draws it in the item's
    // millimetres.
    painter->scale(1 / edicao::kPxPorMm, 1 / edicao::kPxPorMm);
    imagem_.play(painter);
    painter->restore();
    QPen contorno(isSelected() ? QColor(0, 120, 215) : QColor(160, 160, 160), 0,
                  isSelected() ? Qt::SolidLine : Qt::DotLine);
    painter->setPen(contorno);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(QPointF(0, 0), tamanho_));
    if (isSelected()) {
        painter->setBrush(QColor(0, 120, 215));
        painter->drawRect(
            QRectF(tamanho_.width() - kAlcaMm / 2, tamanho_.height() - kAlcaMm / 2, kAlcaMm, kAlcaMm));
    }
}

QVariant ItemObjetoEtiqueta::itemChange(GraphicsItemChange mudanca, const QVariant& valor) {
    if (mudanca == ItemPositionChange) {
        const QPointF canto = valor.toPointF() - origem_;
        // Snaps the corner relative to the band, not to the scene. Origin (10, 12.3) and a
        // proposed (15.6, 14.1) give (5.6, 1.8), which rounds to (6, 2), so the position is (16,
        // 14.3).
        return origem_ + QPointF(arredondar(canto.x()), arredondar(canto.y()));
    }
    return QGraphicsObject::itemChange(mudanca, valor);
}

bool ItemObjetoEtiqueta::naAlca(QPointF local) const {
    // True within 1.5 mm of the lower-right corner on each axis, and only for the selected item.
    return isSelected() && std::abs(local.x() - tamanho_.width()) <= kAlcaMm &&
           std::abs(local.y() - tamanho_.height()) <= kAlcaMm;
}

void ItemObjetoEtiqueta::hoverMoveEvent(QGraphicsSceneHoverEvent* evento) {
    setCursor(naAlca(evento->pos()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    QGraphicsObject::hoverMoveEvent(evento);
}

void ItemObjetoEtiqueta::mousePressEvent(QGraphicsSceneMouseEvent* evento) {
    moveu_ = false;
    // A handle grab is accepted and kept from the base class, so no move starts.
    redimensionando_ = evento->button() == Qt::LeftButton && naAlca(evento->pos());
    if (redimensionando_) {
        evento->accept();
        return;
    }
    QGraphicsObject::mousePressEvent(evento);
}

void ItemObjetoEtiqueta::mouseMoveEvent(QGraphicsSceneMouseEvent* evento) {
    moveu_ = true;
    if (redimensionando_) {
        // The item's local origin is its corner, so the cursor's local position is the new size.
        definirTamanhoMm(QSizeF(evento->pos().x(), evento->pos().y()));
        return;
    }
    QGraphicsObject::mouseMoveEvent(evento);
}

void ItemObjetoEtiqueta::mouseReleaseEvent(QGraphicsSceneMouseEvent* evento) {
    // Read before the reset, so a press and release with no movement emits nothing.
    const bool terminou = moveu_;
    redimensionando_ = false;
    moveu_ = false;
    QGraphicsObject::mouseReleaseEvent(evento);
    if (terminou)
        emit alterado();
}

} // namespace mvf
