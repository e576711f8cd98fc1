#pragma once

#include "app/etiquetas/JanelasEtiqueta.h"

namespace mvf {

// Stands in while the program is built without the report engine: every opening says so.
class JanelasEtiquetaSemMotor : public JanelasEtiqueta {
public:
    void AbrirDesigner(const std::filesystem::path& arquivo) override;
    void AbrirDemonstracao(const std::filesystem::path& arquivo) override;
    void AbrirPrevia(const std::filesystem::path& arquivo,
                     const std::vector<ItemImpressao>& etiquetas) override;
    void RemoverCampos(std::int64_t) override {}
    void LimparCampos() override {}
};

} // namespace mvf
