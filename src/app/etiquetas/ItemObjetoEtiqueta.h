#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/Relatorio.h"

#include <QGraphicsObject>
#include <QPicture>
#include <functional>

namespace mvf {

// An object of the template on the designer's sheet, in millimetres, drawn by the engine's own
// renderer with the current demonstration row. Moves with the mouse or the arrow keys, resizes
// from its lower-right handle; the designer writes the new place into the template when a move
// or a resize ends.
class ItemObjetoEtiqueta : public QGraphicsObject {
    Q_OBJECT
public:
    // `origemMm`: the corner of the band (or printable area) the object's Left/Top count from.
    ItemObjetoEtiqueta(const labels::Relatorio& relatorio, labels::Fr3No& no, QPointF origemMm,
                       const labels::LinhaEtiqueta* linha);

    labels::Fr3No& no() const { return *no_; }
    QPointF origemMm() const { return origem_; }
    // The place and size the item shows now, in the file's pixels relative to its band.
    QRectF geometriaPx() const;
    QSizeF tamanhoMm() const { return tamanho_; }
    void definirTamanhoMm(QSizeF tamanho);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* opcao, QWidget* widget) override;

    // Snaps moves and resizes to whole millimetres of the band.
    static bool& AjustarGrade();

signals:
    // A move or a resize by the mouse ended.
    void alterado();

protected:
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant& valor) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* evento) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* evento) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* evento) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* evento) override;

private:
    void gravarImagem(const labels::Relatorio& relatorio, const labels::LinhaEtiqueta* linha);
    bool naAlca(QPointF local) const;

    labels::Fr3No* no_;
    QPointF origem_;
    QSizeF tamanho_;
    QPicture imagem_;
    bool redimensionando_ = false;
    bool moveu_ = false;
};

} // namespace mvf
