/*
 * Runs the carga command. In builds with database support, a --banco option hands the whole run to
 * runCargaBanco. Otherwise the command reads the options, resolves the model and the separators,
 * reads the items from a JSON file into a TCargaBal, and writes the scale's load files to the
 * given folder. Usage errors print the usage text, and file or JSON errors print the file and the
 * reason; both return 1. After writing, and also after a failure that is not an ECargaBal, the
 * written files are listed on stdout.
 */
#include "cli/BarraProgresso.h"
#include "cli/CargaItensJson.h"
#include "cli/CargaOpcoes.h"
#include "cli/Commands.h"
#include "core/FileWriteError.h"
#include "core/Locale.h"
#include "core/PathText.h"
#include "scaleload/TCargaBal.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace mvf::cli {

namespace {

constexpr const char* kUso =
    "uso: mvf carga --modelo M --dir PASTA --itens ITENS.json [--decimal C] [--milhar C]\n"
    "     mvf carga --modelo M --dir PASTA --banco BANCO.db [--campo 0|1|2] [--decimal C] [--milhar C]\n"
    "  M: 0 a 10 ou o nome do modelo (modFilizola, modToledo, modUrano, modUranoS,\n"
    "     modToledoMGV5, modToledoMGV6, modToledoMGV7, modUranoURF32, modRamuza,\n"
    "     modToledoMGV5Ver1, modTriunfoRdc429)\n";

// Reads the whole file in binary mode so its bytes reach the JSON parser unchanged. A file that
// cannot be opened becomes an ItensJsonError, so runCarga reports it the same way as a bad JSON
// file.
std::string lerArquivo(const std::string& caminho) {
    std::ifstream in(pathFromUtf8(caminho), std::ios::binary);
    if (!in)
        throw ItensJsonError("não foi possível ler o arquivo de itens \"" + caminho + "\"");
    std::ostringstream conteudo;
    conteudo << in.rdbuf();
    return conteudo.str();
}

} // namespace

int runCarga(const std::vector<std::string>& args) {
#ifdef MVF_HAS_DATA
    // The check runs before the JSON options are parsed, and it catches --banco both as a separate
    // word and in its --banco=... form.
    for (const std::string& a : args)
        if (a == "--banco" || a.rfind("--banco=", 0) == 0)
            return runCargaBanco(args);
#endif
    Opcoes opcoes;
    TCargaBalModelo modelo{};
    Locale locale = Locale::current();
    try {
        opcoes = lerOpcoes(args, {"--modelo", "--dir", "--itens", "--decimal", "--milhar"},
                           {"--modelo", "--dir", "--itens"});
        const std::string textoModelo = *opcoes.valor("--modelo");
        const auto m = modeloDe(textoModelo);
        if (!m)
            throw UsoInvalido("modelo desconhecido: " + textoModelo);
        modelo = *m;
        aplicarSeparadores(opcoes, locale);
    } catch (const UsoInvalido& e) {
        return falhaDeUso("carga", e, kUso);
    }
    // The locale with any --decimal and --milhar override stays in effect for the rest of the
    // command, while items are read and files are written.
    const ScopedLocale escopo(locale);

    const std::string itens = *opcoes.valor("--itens");
    TCargaBal carga;
    carga.SetModelo(modelo);
    try {
        lerItensJson(lerArquivo(itens), carga.Produtos());
    } catch (const ItensJsonError& e) {
        std::cerr << "mvf carga: " << itens << ": " << e.what() << "\n";
        return 1;
    }

    BarraProgresso barra(std::cerr);
    mostrarProgresso(carga, barra);
    try {
        carga.GerarArquivos(*opcoes.valor("--dir"));
    } catch (const ECargaBal& e) {
        barra.concluir();
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        barra.concluir();
        imprimirArquivos(carga);
        std::cerr << e.what() << "\n";
        return 1;
    }
    barra.concluir();
    imprimirArquivos(carga);
    return 0;
}

} // namespace mvf::cli
