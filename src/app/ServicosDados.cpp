#include "app/ServicosDados.h"

#include "data/T_dmDados.h"
#include "data/Tutil.h"

namespace mvf {

// The program-wide session is read and replaced here, at the window's edge; the data module only
// works on the record it is handed.
FonteParametros::Lembrado ServicosDados::CarregarUsuario() {
    Lembrado lembrado;
    Tutil::comUsuario([&](TUsuarioLogado& usuario) {
        dados_.CarregarUsuarioLogado(usuario);
        lembrado = Lembrado{usuario.Lembrar, usuario.NomeLogin, usuario.senha};
    });
    return lembrado;
}

std::string ServicosDados::GetUltimaSincronia() {
    return dados_.GetUltimaSincronia();
}

bool ServicosDados::ConfiguracaoInicial() {
    return dados_.ConfiguracaoInicial();
}

bool ServicosDados::RetornaUsuario(const std::string& login, const std::string& senha, std::string& erro) {
    bool aceito = false;
    Tutil::comUsuario(
        [&](TUsuarioLogado& sessao) { aceito = dados_.RetornaUsuario(login, senha, sessao, erro); });
    return aceito;
}

void ServicosDados::LembrarLogin(const std::string& status) {
    dados_.LembrarLogin(status);
}

void ServicosDados::Sincronizar(StatusDados& status) {
    Tutil::comUsuario([&](TUsuarioLogado& sessao) { dados_.SincronizaDados(sessao, status); });
}

std::string ServicosDados::Concluir() {
    return dados_.ConcluirSincronizacao();
}

} // namespace mvf
