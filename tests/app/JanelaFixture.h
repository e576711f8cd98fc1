#pragma once

#include "AlertasRetidos.h"
#include "AplicacaoQt.h"
#include "app/CicloJanela.h"
#include "app/FonteParametros.h"
#include "app/GerenciadorAlertas.h"
#include "app/JanelaAlerta.h"
#include "app/PaginasPrincipais.h"
#include "app/PainelNavegacao.h"
#include "app/T_frmFerramentasMv.h"
#include "app/Trabalhadores.h"
#include "app/pages/ServicoLogin.h"
#include "app/pages/ServicoSincronizacao.h"

#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mvf::test {

// The messages of the notices on screen, oldest first.
inline QStringList MensagensNaTela() {
    QStringList r;
    for (JanelaAlerta* j : GerenciadorAlertas::Instancia()->Janelas())
        r << j->Mensagem();
    return r;
}

// A login service that answers through the test's functions; without one it refuses.
class ServicoLoginFalso : public ServicoLogin {
public:
    std::function<bool(const std::string&, const std::string&, std::string&)> aoRetornaUsuario;
    std::function<void(const std::string&)> aoLembrarLogin;

    bool RetornaUsuario(const std::string& login, const std::string& senha, std::string& erro) override {
        if (!aoRetornaUsuario) {
            erro = "Erro : login indisponível";
            return false;
        }
        return aoRetornaUsuario(login, senha, erro);
    }
    void LembrarLogin(const std::string& status) override {
        if (aoLembrarLogin)
            aoLembrarLogin(status);
    }
};

// A synchronisation service that answers through the test's functions.
class ServicoSincronizacaoFalso : public ServicoSincronizacao {
public:
    std::function<void(StatusDados&)> aoSincronizar;
    std::function<std::string()> aoConcluir;

    void Sincronizar(StatusDados& status) override {
        if (!aoSincronizar)
            throw std::runtime_error("Erro : sincronização indisponível");
        aoSincronizar(status);
    }
    std::string Concluir() override { return aoConcluir ? aoConcluir() : std::string(); }
};

// A main window over stand-ins of the stored login state, the data services and the window's
// life-cycle answers, with those answers counted and the notices it shows collected.
class JanelaFixture : public ::testing::Test, protected FonteParametros, protected CicloJanela {
protected:
    AlertasRetidos alertas;
    FonteParametros::Lembrado lembrado;
    std::string erroAoCarregar;
    std::string ultimaSincronia;
    bool configuracaoInicial = true;
    int carregamentosConfiguracao = 0;
    bool recusarFechar = false;
    // What the window asked at its close.
    std::vector<std::string> fechamentos;
    ServicoLoginFalso servicoLogin;
    ServicoSincronizacaoFalso servicoSincronizacao;
    Trabalhadores trabalhadores;
    PaginasPrincipais paginas;
    std::unique_ptr<T_frmFerramentasMv> janela;

    void TearDown() override {
        trabalhadores.AguardarTodos();
        janela.reset();
    }

    // FonteParametros.
    Lembrado CarregarUsuario() override {
        if (!erroAoCarregar.empty())
            throw std::runtime_error(erroAoCarregar);
        return lembrado;
    }
    std::string GetUltimaSincronia() override { return ultimaSincronia; }
    bool ConfiguracaoInicial() override { return configuracaoInicial; }

    // CicloJanela.
    void PrepararInicio() override {}
    void CarregarConfiguracao() override { ++carregamentosConfiguracao; }
    bool PodeFechar() override { return !recusarFechar; }
    void AoFechar() override { fechamentos.push_back("AoFechar"); }

    // Creates the window, runs its creation steps and lets its start-up workers finish.
    T_frmFerramentasMv& criar() {
        paginas = PaginasPrincipais::Criar(trabalhadores, servicoLogin, servicoSincronizacao);
        janela = std::make_unique<T_frmFerramentasMv>(paginas, static_cast<FonteParametros&>(*this),
                                                      static_cast<CicloJanela&>(*this), trabalhadores);
        janela->dxFluentDesignFormCreate();
        trabalhadores.AguardarTodos();
        return *janela;
    }

    PainelNavegacao& painel() { return *janela->findChild<PainelNavegacao*>("dxNavBar1"); }

    static QStringList mensagensNaTela() { return MensagensNaTela(); }
};

} // namespace mvf::test
