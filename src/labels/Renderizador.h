#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/Relatorio.h"

#include <QPointF>
#include <QStringList>
#include <memory>
#include <unordered_map>

class QPainter;

namespace mvf::labels {

struct ObjetoPreparado;

// Draws bands and page objects of one template with QPainter, the same for preview, printer
// and PDF. Every object's properties are read once, when the renderer is made; the template
// must outlive the renderer and not change while it is used.
class Renderizador {
public:
    explicit Renderizador(const Relatorio& relatorio);
    ~Renderizador();
    Renderizador(const Renderizador&) = delete;
    Renderizador& operator=(const Renderizador&) = delete;

    // Draws the objects of a band (or of a page, for the objects placed on it) with their
    // corner at `origemPx`. The painter's unit is a template pixel (1/96 inch). `linha` is
    // the label row the band prints, or null.
    void desenhar(QPainter& painter, const Fr3No* banda, QPointF origemPx, const LinhaEtiqueta* linha);

    // What the template or the rows could not give (bad barcodes, expressions that cannot be
    // evaluated, unreadable pictures), each once, in the order met.
    const QStringList& avisos() const { return avisos_; }

private:
    void avisar(const QString& aviso);
    void desenharMemo(QPainter& p, const ObjetoPreparado& o, const LinhaEtiqueta* linha);
    void desenharCodigo(QPainter& p, const ObjetoPreparado& o, const LinhaEtiqueta* linha);

    std::unordered_map<const Fr3No*, std::vector<ObjetoPreparado>> bandas_;
    QStringList avisos_;
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

} // namespace mvf::labels
