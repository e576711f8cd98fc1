#include "app/ServicosDados.h"

#include "data/T_dmDados.h"

namespace mvf {

FonteParametros::Lembrado ServicosDados::CarregarUsuario() {
    TUsuarioLogado usuario = dados_.CarregarUsuarioLogado();
    return Lembrado{usuario.Lembrar, usuario.NomeLogin, usuario.senha};
}

std::string ServicosDados::GetUltimaSincronia() {
    return dados_.GetUltimaSincronia();
}

bool ServicosDados::ConfiguracaoInicial() {
    return dados_.ConfiguracaoInicial();
}

bool ServicosDados::RetornaUsuario(const std::string& login, const std::string& senha, std::string& erro) {
    return dados_.RetornaUsuario(login, senha, erro);
}

void ServicosDados::LembrarLogin(const std::string& status) {
    dados_.LembrarLogin(status);
}

void ServicosDados::Sincronizar(StatusDados& status) {
    dados_.SincronizaDados(status);
}

std::string ServicosDados::Concluir() {
    return dados_.ConcluirSincronizacao();
}

} // namespace mvf
