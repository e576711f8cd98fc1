#pragma once

#include "app/etiquetas/JanelasEtiqueta.h"
#include "labels/CamposEtiqueta.h"
#include "labels/ComponenteRelatorio.h"

#include <functional>

class QDialog;
class QWidget;

namespace mvf {

class PreviaEtiquetas;

// The designer and the preview through the report engine: the report component (_frxEtiqueta)
// and the label rows it reads (_cdsCamposEtiqueta) live here for the whole run.
class JanelasEtiquetaMotor : public JanelasEtiqueta {
public:
    // `pastaEtiquetas`: where the designer saves a template tied to no file.
    explicit JanelasEtiquetaMotor(std::filesystem::path pastaEtiquetas, QWidget* dono = nullptr)
        : pasta_(std::move(pastaEtiquetas)), dono_(dono) {}

    void AbrirDesigner(const std::filesystem::path& arquivo) override;
    void AbrirDemonstracao(const std::filesystem::path& arquivo) override;
    void AbrirPrevia(const std::filesystem::path& arquivo,
                     const std::vector<ItemImpressao>& etiquetas) override;
    void RemoverCampos(std::int64_t IDTEMP) override;
    void LimparCampos() override { _cdsCamposEtiqueta.esvaziar(); }

    labels::ComponenteRelatorio _frxEtiqueta;
    labels::CamposEtiqueta _cdsCamposEtiqueta;

    // How a dialog is shown: modal by default; tests look at it instead.
    std::function<void(PreviaEtiquetas&)> MostrarPrevia;
    std::function<void(QDialog&)> MostrarDesigner;

    static labels::LinhaEtiqueta LinhaDe(const ItemImpressao& item);

private:
    void carregar(const std::filesystem::path& arquivo);
    void previa();

    std::filesystem::path pasta_;
    QWidget* dono_;
};

} // namespace mvf
