#pragma once

#include "labels/CamposEtiqueta.h"
#include "labels/DocumentoEtiquetas.h"
#include "labels/Relatorio.h"

#include <QString>
#include <memory>

namespace mvf::labels {

// The report component (_frxEtiqueta on the data module): the template in use and the file it
// came from. Before the first load it holds the built-in report.
class ComponenteRelatorio {
public:
    ComponenteRelatorio();

    // Loads a template file. The report is cleared first; a missing or unreadable file
    // loads nothing, reports false and leaves the report empty and tied to no file (the
    // reason in `erro` when given). Never raises.
    bool CarregarArquivo(const QString& caminho, QString* erro = nullptr);

    // The designer's save: writes the report back to the file it was loaded from,
    // atomically. False with a message when there is no such file or it cannot be written.
    bool Salvar(QString& erro) const;

    // Lays the report out over the label rows (for the preview, the printer, a PDF).
    std::unique_ptr<DocumentoEtiquetas> preparar(const CamposEtiqueta& campos) const;

    Relatorio& relatorio() { return relatorio_; }
    const Relatorio& relatorio() const { return relatorio_; }
    // The file loaded; empty when the report is tied to no file.
    const QString& arquivo() const { return arquivo_; }

private:
    Relatorio relatorio_;
    QString arquivo_;
};

} // namespace mvf::labels
