/*
 * Keeps the template in use and the file it came from. Loading replaces both, saving writes back
 * only to that file, and preparar lays the current template over a set of label rows.
 */
#include "labels/ComponenteRelatorio.h"

#include "labels/Fr3Escritor.h"
#include "labels/Fr3Leitor.h"

#include <QFileInfo>

namespace mvf::labels {

ComponenteRelatorio::ComponenteRelatorio() : relatorio_(Relatorio::embutido()) {}

bool ComponenteRelatorio::CarregarArquivo(const QString& caminho, QString* erro) {
    // Cleared before any check, so a failed load leaves an empty report tied to no file, and
    // Salvar then refuses.
    relatorio_ = Relatorio();
    arquivo_.clear();
    QString motivo;
    if (!QFileInfo(caminho).isFile()) {
        if (erro)
            *erro = QStringLiteral("O modelo de etiqueta \"%1\" não existe.").arg(caminho);
        return false;
    }
    auto lido = lerArquivoFr3(caminho, motivo);
    if (!lido) {
        if (erro)
            *erro = motivo;
        return false;
    }
    relatorio_ = std::move(*lido);
    arquivo_ = caminho;
    if (erro)
        erro->clear();
    return true;
}

bool ComponenteRelatorio::Salvar(QString& erro) const {
    if (arquivo_.isEmpty()) {
        erro = QStringLiteral("O modelo de etiqueta não foi carregado de um arquivo.");
        return false;
    }
    return salvarArquivoFr3(relatorio_, arquivo_, erro);
}

std::unique_ptr<DocumentoEtiquetas> ComponenteRelatorio::preparar(const CamposEtiqueta& campos) const {
    return std::make_unique<DocumentoEtiquetas>(relatorio_, campos);
}

} // namespace mvf::labels
