/*
 * Builds paths inside the program folder's "etiquetas" subfolder. A template's file is its name
 * plus ".fr3", and modelo gives an empty path when MotivoNomeEtiquetaInvalido refuses the name.
 */
#include "data/PastaEtiquetas.h"

#include "core/PathText.h"
#include "data/NomeEtiqueta.h"

namespace mvf {

PastaEtiquetas::PastaEtiquetas(const std::filesystem::path& pastaPrograma)
    : pasta_(pastaPrograma / "etiquetas") {}

std::filesystem::path PastaEtiquetas::modelo(const std::string& nome) const {
    if (!MotivoNomeEtiquetaInvalido(nome).empty())
        return {};
    return pasta_ / pathFromUtf8(nome + ".fr3");
}

} // namespace mvf
