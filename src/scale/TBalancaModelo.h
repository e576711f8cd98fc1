#pragma once

#include "scale/ModelosBalanca.h"

#include <optional>
#include <string>
#include <vector>

namespace mvf {

// The scale models, in the order whose ordinals the settings file stores.
enum class TBalancaModelo {
#define MVF_MODELO(nome, driver) nome,
    MVF_MODELOS_BALANCA(MVF_MODELO)
#undef MVF_MODELO
};

// One per line of the list.
inline constexpr int QuantidadeModelos = 0
#define MVF_MODELO(nome, driver) +1
    MVF_MODELOS_BALANCA(MVF_MODELO)
#undef MVF_MODELO
    ;

// The enumeration name of a model ("balToledo").
std::string NomeModelo(TBalancaModelo modelo);
// A model by its ordinal ("2") or its enumeration name ("balToledo", any letter case).
std::optional<TBalancaModelo> ModeloPorTexto(const std::string& texto);
std::optional<TBalancaModelo> ModeloPorOrdinal(int ordinal);

} // namespace mvf
