/*
 * Opens the designer and the preview through the report component. Each opening first fills
 * _cdsCamposEtiqueta with the rows to show, then loads the template, then builds the dialog over
 * both. When the MostrarPrevia and MostrarDesigner hooks are set, they replace the modal exec.
 */
#include "app/etiquetas/JanelasEtiquetaMotor.h"

#include "app/etiquetas/DesignerEtiqueta.h"
#include "app/etiquetas/PreviaEtiquetas.h"
#include "core/PathText.h"

namespace mvf {

using labels::CampoEtiqueta;

labels::LinhaEtiqueta JanelasEtiquetaMotor::LinhaDe(const ItemImpressao& item) {
    labels::LinhaEtiqueta l;
    // QUANTIDADE is not copied, so each print-list entry yields one label row whatever its
    // quantity.
    l[CampoEtiqueta::ID] = QVariant::fromValue<qlonglong>(item.ID);
    l[CampoEtiqueta::BARRA] = QString::fromStdString(item.BARRA);
    l[CampoEtiqueta::CODFABRICANTE] = QString::fromStdString(item.CODFABRICANTE);
    l[CampoEtiqueta::DESCRICAO] = QString::fromStdString(item.DESCRICAO);
    l[CampoEtiqueta::VALOR] = item.VALOR;
    l[CampoEtiqueta::UNIDADE] = QString::fromStdString(item.UNIDADE);
    l[CampoEtiqueta::CODORIGINAL] = QString::fromStdString(item.CODORIGINAL);
    l[CampoEtiqueta::IDTEMP] = QVariant::fromValue<qlonglong>(item.IDTEMP);
    l[CampoEtiqueta::VALOR_PROMOCAO] = item.VALOR_PROMOCAO;
    return l;
}

void JanelasEtiquetaMotor::carregar(const std::filesystem::path& arquivo) {
    // A missing file (or a name that is no file) leaves the report empty and tied to no file.
    _frxEtiqueta.CarregarArquivo(arquivo.empty() ? QString() : QString::fromStdString(pathToUtf8(arquivo)));
}

void JanelasEtiquetaMotor::previa() {
    PreviaEtiquetas previa(_frxEtiqueta.relatorio(), _cdsCamposEtiqueta, dono_);
    if (MostrarPrevia)
        MostrarPrevia(previa);
    else
        previa.exec();
}

void JanelasEtiquetaMotor::AbrirDesigner(const std::filesystem::path& arquivo) {
    // The rows are filled before the dialog is built, so the designer opens over the design
    // demonstration rows.
    _cdsCamposEtiqueta.preencherDemonstracaoDesign();
    carregar(arquivo);
    DesignerEtiqueta designer(_frxEtiqueta, _cdsCamposEtiqueta, pasta_, dono_);
    if (MostrarDesigner)
        MostrarDesigner(designer);
    else
        designer.exec();
}

void JanelasEtiquetaMotor::AbrirDemonstracao(const std::filesystem::path& arquivo) {
    _cdsCamposEtiqueta.preencherDemonstracaoVisualizacao();
    carregar(arquivo);
    previa();
}

void JanelasEtiquetaMotor::AbrirPrevia(const std::filesystem::path& arquivo,
                                       const std::vector<ItemImpressao>& etiquetas) {
    // Earlier rows are dropped first, so the preview shows exactly these entries in their order.
    _cdsCamposEtiqueta.esvaziar();
    for (const ItemImpressao& item : etiquetas)
        _cdsCamposEtiqueta.adicionar(LinhaDe(item));
    carregar(arquivo);
    previa();
}

void JanelasEtiquetaMotor::RemoverCampos(std::int64_t IDTEMP) {
    // Drops the kept label rows whose IDTEMP matches.
    _cdsCamposEtiqueta.removerIdTemp(IDTEMP);
}

} // namespace mvf
