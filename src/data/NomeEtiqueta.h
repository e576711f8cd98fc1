#pragma once

#include <string>

namespace mvf {

// Title of the notice that refuses a template name.
inline constexpr const char* kNomeEtiquetaInvalido = "Nome de etiqueta inválido";

// Why a template name cannot name its file in the templates folder (it would leave the folder,
// or Windows would refuse or misread it); empty when the name is fine. The longest name the
// ETIQUETA table holds is 50 characters.
std::string MotivoNomeEtiquetaInvalido(const std::string& nome);

} // namespace mvf
