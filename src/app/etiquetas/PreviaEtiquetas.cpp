/*
 * Wraps a print preview dialog around a label document built from the report and its rows. The
 * dialog's paintRequested makes the document print onto the preview's printer, and an action added
 * to the toolbar exports the same document to PDF.
 */
#include "app/etiquetas/PreviaEtiquetas.h"

#include "app/TMensageAnimada.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>

namespace mvf {

PreviaEtiquetas::PreviaEtiquetas(const labels::Relatorio& relatorio, const labels::CamposEtiqueta& campos,
                                 QWidget* parent)
    : documento_(relatorio, campos), impressora_(QPrinter::HighResolution), dialogo_(&impressora_, parent) {
    dialogo_.setWindowTitle("Visualizar etiquetas");
    // The page is full and has the exact size of the document's first page; a document with no
    // pages keeps the printer's default size.
    impressora_.setFullPage(true);
    if (documento_.quantidadePaginas() > 0)
        impressora_.setPageSize(QPageSize(documento_.tamanhoPaginaMm(0), QPageSize::Millimeter, QString(),
                                          QPageSize::ExactMatch));
    widget_ = dialogo_.findChild<QPrintPreviewWidget*>();
    QObject::connect(&dialogo_, &QPrintPreviewDialog::paintRequested, &dialogo_,
                     [this](QPrinter* impressora) { desenhar(impressora); });
    if (auto* barra = dialogo_.findChild<QToolBar*>()) {
        barra->addSeparator();
        _actExportarPdf = barra->addAction("Exportar PDF");
        _actExportarPdf->setObjectName("_actExportarPdf");
        QObject::connect(_actExportarPdf, &QAction::triggered, &dialogo_, [this] { ExportarPdf(); });
    }
}

int PreviaEtiquetas::exec() {
    // Fit-to-width is set here, when the dialog opens, rather than in the constructor.
    dialogo_.resize(1000, 700);
    widget_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    return dialogo_.exec();
}

void PreviaEtiquetas::desenhar(QPrinter* impressora) {
    QString erro;
    // A failed print only shows the document's error message.
    if (!documento_.imprimir(*impressora, erro))
        TMensageAnimada::Show("Erro", erro.toStdString(), MsgBoxTypes::mabtErro);
}

void PreviaEtiquetas::ExportarPdf() {
    const QString caminho =
        QFileDialog::getSaveFileName(&dialogo_, "Exportar PDF", "etiquetas.pdf", "Arquivos PDF (*.pdf)");
    // A cancelled file dialog does nothing.
    if (caminho.isEmpty())
        return;
    QString erro;
    if (ExportarPdfPara(caminho, erro))
        TMensageAnimada::Show("", "PDF exportado com sucesso!", MsgBoxTypes::mabtOk);
    else
        TMensageAnimada::Show("Erro", erro.toStdString(), MsgBoxTypes::mabtErro);
}

bool PreviaEtiquetas::ExportarPdfPara(QString caminho, QString& erro) {
    // Adds the extension when it is missing: "etiquetas" becomes "etiquetas.pdf", while "A.PDF"
    // stays as it is.
    if (!caminho.endsWith(".pdf", Qt::CaseInsensitive))
        caminho += ".pdf";
    return documento_.exportarPdf(caminho, erro);
}

} // namespace mvf
