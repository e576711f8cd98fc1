#pragma once

#include "labels/DocumentoEtiquetas.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

class QAction;
class QPrintPreviewWidget;

namespace mvf {

// The labels' preview: pages as the printer will get them, zoomed to the page width at opening,
// with page navigation, page setup, printing (the default printer or the one chosen) and
// "Exportar PDF" through the engine's own PDF.
class PreviaEtiquetas {
public:
    PreviaEtiquetas(const labels::Relatorio& relatorio, const labels::CamposEtiqueta& campos,
                    QWidget* parent = nullptr);

    // Modal, as the pages open it.
    int exec();

    QPrintPreviewDialog& dialogo() { return dialogo_; }
    QPrintPreviewWidget& widget() { return *widget_; }
    labels::DocumentoEtiquetas& documento() { return documento_; }
    QAction* _actExportarPdf = nullptr;

    // Asks where and writes the PDF there; the answer is shown as a notice.
    void ExportarPdf();
    // Writes the PDF to `caminho` (".pdf" added when missing). False with the message in `erro`.
    bool ExportarPdfPara(QString caminho, QString& erro);

private:
    void desenhar(QPrinter* impressora);

    labels::DocumentoEtiquetas documento_;
    QPrinter impressora_;
    QPrintPreviewDialog dialogo_;
    QPrintPreviewWidget* widget_ = nullptr;
};

} // namespace mvf
