/*
 * Helpers for the carga command. They turn the model and separator options into values, apply the
 * separators to a Locale, connect the progress bar to the load, and print the written files.
 */
#include "cli/CargaOpcoes.h"

#include "cli/BarraProgresso.h"
#include "core/PathText.h"
#include "platform/Terminal.h"

#include <filesystem>
#include <iostream>

namespace mvf::cli {

std::optional<TCargaBalModelo> modeloDe(const std::string& texto) {
    // A value of one or two digits is an ordinal, so "07" is model 7 and "11" is refused. Anything
    // else, such as "-1", is looked up as a name.
    if (!texto.empty() && texto.size() <= 2 && texto.find_first_not_of("0123456789") == std::string::npos) {
        const int n = std::stoi(texto);
        if (n >= 0 && n <= 10)
            return static_cast<TCargaBalModelo>(n);
        return std::nullopt;
    }
    return enumFromName<TCargaBalModelo>(texto);
}

char separadorDe(const std::string& opcao, const std::string& texto) {
    // Accepts a single byte from space through 0x7F. A multi-byte UTF-8 character has a size above
    // 1 and is refused.
    if (texto.size() != 1 || static_cast<unsigned char>(texto[0]) >= 0x80 || texto[0] < ' ')
        throw UsoInvalido(opcao + " deve ser um único caractere, por exemplo \",\" ou \".\"");
    return texto[0];
}

void aplicarSeparadores(const Opcoes& opcoes, Locale& locale) {
    if (const auto decimal = opcoes.valor("--decimal"))
        locale.decimalSeparator = separadorDe("--decimal", *decimal);
    if (const auto milhar = opcoes.valor("--milhar"))
        locale.thousandSeparator = separadorDe("--milhar", *milhar);
}

void mostrarProgresso(TCargaBal& carga, BarraProgresso& barra) {
    // When stderr is not a terminal no callback is set, so redirected output gets no bar updates.
    if (stderrIsTerminal())
        carga.SetOnProgresso([&barra](std::string mensagem, int atual, int total) {
            barra.atualizar(mensagem, atual, total);
        });
}

void imprimirArquivos(const TCargaBal& carga) {
    for (const auto& caminho : carga.ArquivosGerados()) {
        std::error_code ec;
        // If absolute fails, the path is printed in the form the load recorded it.
        const auto absoluto = std::filesystem::absolute(pathFromUtf8(caminho), ec);
        std::cout << (ec ? caminho : pathToUtf8(absoluto)) << "\n";
    }
    std::cout << std::flush;
}

} // namespace mvf::cli
