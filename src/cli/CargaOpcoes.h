#pragma once

#include "cli/Opcoes.h"
#include "core/Locale.h"
#include "scaleload/TCargaBal.h"

#include <optional>
#include <string>

namespace mvf::cli {

class BarraProgresso;

// A model by ordinal (0 to 10) or by name.
std::optional<TCargaBalModelo> modeloDe(const std::string& texto);

// A single printable ASCII character given for the option.
char separadorDe(const std::string& opcao, const std::string& texto);

// --decimal and --milhar, when given, in place of the locale's separators.
void aplicarSeparadores(const Opcoes& opcoes, Locale& locale);

// Draws the bar while the load runs, when stderr is a terminal.
void mostrarProgresso(TCargaBal& carga, BarraProgresso& barra);

// The written files as full paths, whatever form the folder was given in.
void imprimirArquivos(const TCargaBal& carga);

} // namespace mvf::cli
