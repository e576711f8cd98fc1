// mvf login and mvf sincronizar: the ERP login and the full catalogue synchronisation on the
// local banco.db, for scripts and for checking a shop's connection without the window.
#ifdef MVF_HAS_DATA

#include "cli/Commands.h"
#include "cli/Opcoes.h"
#include "core/Trim.h"
#include "data/T_dmDados.h"

#include <iostream>

namespace mvf::cli {

namespace {

constexpr const char* kUsoLogin = "uso: mvf login --usuario USUARIO --senha SENHA\n";
constexpr const char* kUsoSincronizar = "uso: mvf sincronizar\n";

} // namespace

int runLogin(const std::vector<std::string>& args) {
    Opcoes opcoes;
    try {
        opcoes = lerOpcoes(args, {"--usuario", "--senha"});
    } catch (const UsoInvalido& e) {
        return falhaDeUso("login", e, kUsoLogin);
    }
    // Missing and blank are the same to the login page, which says which one is lacking.
    const std::string usuario = trim(opcoes.valor("--usuario").value_or(""), Blanks::ControlAndSpace);
    const std::string senha = trim(opcoes.valor("--senha").value_or(""), Blanks::ControlAndSpace);
    if (usuario.empty()) {
        std::cerr << "Usúario não informado!\n";
        return 1;
    }
    if (senha.empty()) {
        std::cerr << "Senha não informado!\n";
        return 1;
    }
    T_dmDados dm;
    dm.ConectarBanco();
    // The command's session: the stored record, updated by the login.
    TUsuarioLogado sessao;
    dm.CarregarUsuarioLogado(sessao);
    std::string erro;
    if (!dm.RetornaUsuario(usuario, senha, sessao, erro)) {
        std::cerr << erro << "\n";
        return 1;
    }
    std::cout << "Login realizado: " << sessao.Fantasia << "\n";
    return 0;
}

int runSincronizar(const std::vector<std::string>& args) {
    try {
        lerOpcoes(args, {});
    } catch (const UsoInvalido& e) {
        return falhaDeUso("sincronizar", e, kUsoSincronizar);
    }
    T_dmDados dm;
    dm.ConectarBanco();
    TUsuarioLogado sessao;
    dm.CarregarUsuarioLogado(sessao);
    if (sessao.NomeLogin.empty()) {
        std::cerr << "Nenhum login armazenado; entre primeiro com mvf login.\n";
        return 1;
    }
    StatusDados status;
    status.setTexto = [](const std::string& texto) { std::cerr << texto << "\n"; };
    status.produtosAtualizados = [](int, const std::string& linha) { std::cerr << linha << "\n"; };
    try {
        dm.SincronizaDados(sessao, status);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::string ultima = dm.ConcluirSincronizacao();
    std::cout << "Dados sincronizado com sucesso!\n";
    if (!ultima.empty())
        std::cout << ultima << "\n";
    return 0;
}

} // namespace mvf::cli

#endif
