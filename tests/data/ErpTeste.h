/*
 * Test base that adds a live erp-sim process to the fresh database of BancoTeste, with dm pointed
 * at the simulator's URL and CA file and the session loaded from CONFIG. Tests drive the simulator
 * through its _controle endpoints: falha injects a failure type for one resource, resposta and
 * respostaTexto plant a canned body and status, and requisicoes returns the log of requests it
 * received. Each control call goes through a new ErpClient built on the simulator's root address
 * rather than its API base. entrar performs a real login through dm so that later calls carry a
 * valid session.
 */
#pragma once

#include "BancoTeste.h"

#include "data/ErpClient.h"
#include "support/ErpSimProcesso.h"

#include <nlohmann/json.hpp>

namespace mvf::test {

// A fresh banco.db and a running erp-sim trusted through its CA file.
class ErpTeste : public BancoTeste {
protected:
    // The BancoTeste base is fully built before any member, so dir and dm already exist when sim
    // starts with its certificates under dir/"cert"; sessao is declared after sim, so it is built
    // before the body loads the stored user into it.
    ErpTeste() : sim(MVF_ERP_SIM, dir / "cert") {
        dm.erpConfig().baseUrl = sim.url();
        dm.erpConfig().caFile = sim.ca().string();
        dm.CarregarUsuarioLogado(sessao);
    }

    // Control paths hang off raiz(), not the API base url(); a new client is built per call, with
    // the same CA so the simulator's certificate is accepted.
    ErpClient controle() const {
        ErpConfig c;
        c.baseUrl = sim.raiz();
        c.caFile = sim.ca().string();
        return ErpClient(c);
    }
    // Query values are joined without encoding, so recurso and tipo must already be URL-safe;
    // segundos matters only to delay types such as "lento" and defaults to 0.
    void falha(const std::string& recurso, const std::string& tipo, int segundos = 0) {
        auto r = controle().post("_controle/falha?recurso=" + recurso + "&tipo=" + tipo +
                                     "&segundos=" + std::to_string(segundos),
                                 "{}", "");
        // ASSERT_EQ in a void helper returns from the helper only; the calling test carries on
        // after a failed control call, with the failure recorded.
        ASSERT_EQ(r.status, 200);
    }
    // Plants a JSON answer for one resource with the given status; respostaTexto does the same for
    // a body that need not be JSON.
    void resposta(const std::string& recurso, const nlohmann::json& corpo, int status = 200) {
        auto r = controle().post(
            "_controle/resposta?recurso=" + recurso + "&status=" + std::to_string(status), corpo.dump(), "");
        ASSERT_EQ(r.status, 200);
    }
    void respostaTexto(const std::string& recurso, const std::string& corpo, int status = 200) {
        auto r = controle().post(
            "_controle/resposta?recurso=" + recurso + "&status=" + std::to_string(status), corpo, "");
        ASSERT_EQ(r.status, 200);
    }
    // Tests read the fields metodo, caminho, consulta, corpo and cabecalhos from each logged
    // request.
    nlohmann::json requisicoes() const {
        return nlohmann::json::parse(controle().get("_controle/requisicoes", "").body);
    }

    // Logs in through dm exactly as the program does, filling sessao; the ERP's error text is
    // attached to the assertion on failure.
    void entrar(const std::string& login = "demo", const std::string& senha = "demo") {
        std::string erro;
        ASSERT_TRUE(dm.RetornaUsuario(login, senha, sessao, erro)) << erro;
    }

    // Lives as long as the fixture; sim.parar() can stop it mid-test to simulate a server that is
    // down.
    ErpSimProcesso sim;
    // The session the ERP calls are made with, as the program's edge would hand it over.
    TUsuarioLogado sessao;
};

} // namespace mvf::test
