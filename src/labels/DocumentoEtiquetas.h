#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/Diagramacao.h"
#include "labels/Relatorio.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace mvf::labels {

class Renderizador;

// A template filled with label rows and laid out in pages: what the preview shows, the
// printer prints and the PDF holds. Holds its own copies of the template and the rows.
//
//     DocumentoEtiquetas doc(relatorio, campos);
//     for (int i = 0; i < doc.quantidadePaginas(); ++i) { painter.scale(...mm...); doc.desenharPagina(i,
//     painter); } doc.exportarPdf("etiquetas.pdf", erro);  // atomic; doc.avisos() for what was left blank
class DocumentoEtiquetas {
public:
    DocumentoEtiquetas(const Relatorio& relatorio, const CamposEtiqueta& campos);
    ~DocumentoEtiquetas();
    DocumentoEtiquetas(const DocumentoEtiquetas&) = delete;
    DocumentoEtiquetas& operator=(const DocumentoEtiquetas&) = delete;

    int quantidadePaginas() const { return static_cast<int>(diagramacao_.paginas.size()); }
    // Paper size of a page in millimetres (pages of one template share it).
    QSizeF tamanhoPaginaMm(int pagina) const;

    // Paints page `pagina` (from 0) with the painter's current unit taken as one millimetre
    // and its origin at the paper's top-left corner. Out-of-range pages paint nothing.
    void desenharPagina(int pagina, QPainter& painter);

    // Every page onto a paged device (a QPrinter set to full page, a QPdfWriter), one sheet
    // per page. False with a Portuguese message when the device cannot be painted.
    bool imprimir(QPagedPaintDevice& dispositivo, QString& erro);

    // The whole document as a PDF file (vector text and barcodes), written to a temporary
    // file and renamed, so the target is never left half-written. False with a message.
    bool exportarPdf(const QString& caminho, QString& erro);

    // Warnings of the layout and of the pages painted so far (all of them after an export
    // or a print), each once.
    QStringList avisos() const;

    const Diagramacao& diagramacao() const { return diagramacao_; }
    const Relatorio& relatorio() const { return relatorio_; }
    const CamposEtiqueta& campos() const { return campos_; }

private:
    Relatorio relatorio_;
    CamposEtiqueta campos_;
    Diagramacao diagramacao_;
    std::unique_ptr<Renderizador> renderizador_;
};

} // namespace mvf::labels
