/*
 * Runs etiqueta cadastrar. It opens the database in the program folder and lists the registered
 * label templates. Unless one already has the given name, it saves a new template with the given
 * description and prints its id. Usage errors print the usage text through falhaDeUso.
 */
#ifdef MVF_HAS_DATA

#include "cli/Commands.h"
#include "cli/Opcoes.h"
#include "data/CadastroEtiquetas.h"
#include "data/T_dmDados.h"
#include "platform/ProgramFolder.h"

#include <algorithm>
#include <iostream>

namespace mvf::cli {

namespace {

constexpr const char* kUso =
    "uso: mvf etiqueta cadastrar --nome NOME --descricao DESCRIÇÃO\n"
    "  registra o modelo em banco.db e cria etiquetas/NOME.fr3 a partir de base.fr3\n"
    "  (na pasta do programa ou em MARIVELTA_HOME); um nome já registrado fica como está.\n";

} // namespace

int runEtiquetaCadastrar(const std::vector<std::string>& args) {
    Opcoes opcoes;
    try {
        // Both options are accepted, and both are required.
        opcoes = lerOpcoes(args, {"--nome", "--descricao"}, {"--nome", "--descricao"});
    } catch (const UsoInvalido& e) {
        return falhaDeUso("etiqueta cadastrar", e, kUso);
    }
    const std::string nome = *opcoes.valor("--nome");
    T_dmDados dados(programFolder());
    dados.ConectarBanco();
    CadastroEtiquetas cadastro(dados, PastaEtiquetas(dados.pasta()));
    cadastro.ListarEtiquetas();
    const auto& lista = cadastro._cdsEtiqueta();
    // An exact match on NOME counts as already registered and returns 0 without saving anything.
    if (std::any_of(lista.begin(), lista.end(), [&](const Etiqueta& e) { return e.NOME == nome; })) {
        std::cout << "etiqueta já cadastrada: " << nome << "\n";
        return 0;
    }
    std::string erro;
    std::int64_t id = 0;
    // A false return means nothing was saved, and erro gives the reason. A true return may still
    // leave erro set, which is handled below.
    if (!cadastro.SalvarCadEtiqueta("", 0, *opcoes.valor("--descricao"), nome, erro, id)) {
        std::cerr << "mvf etiqueta cadastrar: " << erro << "\n";
        return 1;
    }
    std::cout << "etiqueta " << id << ": " << nome << "\n";
    // The row is there but its file is not: say so and fail, the template cannot print.
    if (!erro.empty()) {
        std::cerr << "mvf etiqueta cadastrar: " << erro << "\n";
        return 1;
    }
    return 0;
}

} // namespace mvf::cli

#endif
