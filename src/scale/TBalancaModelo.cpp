/*
 * Maps between scale models, their ordinals and their enumeration names. The name table is
 * expanded from the same list as the enumeration, so entry i holds the name for ordinal i.
 */
#include "scale/TBalancaModelo.h"

#include "scale/TextoResposta.h"

#include <array>

namespace mvf {

namespace {

constexpr std::array<const char*, QuantidadeModelos> nomes = {
#define MVF_MODELO(nome, driver) #nome,
    MVF_MODELOS_BALANCA(MVF_MODELO)
#undef MVF_MODELO
};

} // namespace

std::string NomeModelo(TBalancaModelo modelo) {
    auto i = static_cast<std::size_t>(modelo);
    return i < nomes.size() ? nomes[i] : "";
}

std::optional<TBalancaModelo> ModeloPorOrdinal(int ordinal) {
    if (ordinal < 0 || ordinal >= QuantidadeModelos)
        return std::nullopt;
    return static_cast<TBalancaModelo>(ordinal);
}

std::optional<TBalancaModelo> ModeloPorTexto(const std::string& texto) {
    const std::string limpo = texto::Trim(texto);
    // Text of up to three digits is read as an ordinal ("02" gives balToledo), which also keeps
    // stoi from overflowing. Any other text is compared with the names, ignoring letter case.
    if (!limpo.empty() && limpo.size() <= 3 && limpo.find_first_not_of("0123456789") == std::string::npos)
        return ModeloPorOrdinal(std::stoi(limpo));
    for (std::size_t i = 0; i < nomes.size(); ++i)
        if (texto::IguaisSemCaixa(limpo, nomes[i]))
            return static_cast<TBalancaModelo>(i);
    return std::nullopt;
}

} // namespace mvf
