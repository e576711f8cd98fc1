#pragma once

#include "data/ListaImpressao.h"

#include <filesystem>
#include <vector>

namespace mvf {

// What the label pages open through the report engine: the designer and the preview. The engine
// keeps the label rows of the last opening (_cdsCamposEtiqueta); the print list asks it to drop
// the rows of a list row it removes.
class JanelasEtiqueta {
public:
    virtual ~JanelasEtiqueta() = default;

    // The designer, modal, over the template file with the 11 design demonstration rows. A file
    // that does not exist (or an empty path) opens an empty report tied to no file.
    virtual void AbrirDesigner(const std::filesystem::path& arquivo) = 0;
    // The preview, modal, with the 10 demo-preview rows.
    virtual void AbrirDemonstracao(const std::filesystem::path& arquivo) = 0;
    // The preview, modal, with one label row per entry (an entry is its print-list row).
    virtual void AbrirPrevia(const std::filesystem::path& arquivo,
                             const std::vector<ItemImpressao>& etiquetas) = 0;

    virtual void RemoverCampos(std::int64_t IDTEMP) = 0;
    virtual void LimparCampos() = 0;
};

} // namespace mvf
