#pragma once

#include "app/FonteParametros.h"
#include "app/pages/ServicoLogin.h"
#include "app/pages/ServicoSincronizacao.h"

namespace mvf {

class T_dmDados;

// What the window and its pages read and call, answered by the program's data module.
class ServicosDados : public FonteParametros, public ServicoLogin, public ServicoSincronizacao {
public:
    explicit ServicosDados(T_dmDados& dados) : dados_(dados) {}

    Lembrado CarregarUsuario() override;
    std::string GetUltimaSincronia() override;
    bool ConfiguracaoInicial() override;

    bool RetornaUsuario(const std::string& login, const std::string& senha, std::string& erro) override;
    void LembrarLogin(const std::string& status) override;

    void Sincronizar(StatusDados& status) override;
    std::string Concluir() override;

private:
    T_dmDados& dados_;
};

} // namespace mvf
