#pragma once

#include "data/TUsuarioLogado.h"

#include <filesystem>
#include <functional>
#include <string>

namespace mvf {

// Static routines of the utility unit that belong to the data layer.
class Tutil {
public:
    Tutil() = delete;

    // Replaces the program-wide logged-in user record with a copy of the given one.
    static void setUsuario(const TUsuarioLogado& usuario);
    // Runs `operacao` on a copy of the program-wide record and installs the copy afterwards, also
    // when the operation raises (a reading that fails part-way keeps what it read). The record is
    // not locked meanwhile, so a login may take its time.
    static void comUsuario(const std::function<void(TUsuarioLogado&)>& operacao);

    // The database name kept by salvarBancoConfig; nothing else reads it.
    static void setNomeBanco(const std::string& nome);
    static std::string nomeBanco();

    // The templates folder beside the program's files, and the template new ones start from.
    static std::filesystem::path getPathEtiquetas();
    static std::filesystem::path getPathEtiquetaBase();
};

} // namespace mvf
