/*
 * Tests ProcessadorProdutosBalanca with the fixture as its environment. IniciarTrabalhador keeps
 * the body and completion instead of starting a thread. ExecutarNaUi runs steps inline and writes
 * "-> UI" into the fake services' call list, so one list shows order across services and UI.
 * concluirTrabalhador runs the body, turns any exception into error text and hands it to the
 * completion.
 */
#include "app/loadtool/ProcessadorProdutosBalanca.h"

#include "ServicosCargaFalsos.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mvf {

using test::ServicosCargaFalsos;

// The worker is kept until the test runs it, then its completion runs as the UI thread would.
class ProcessadorTest : public ::testing::Test, protected AmbienteProdutosBalanca {
protected:
    ServicosCargaFalsos servicos;
    std::function<void()> corpoPendente;
    std::function<void(const std::optional<std::string>&)> conclusaoPendente;
    std::vector<std::string> marcas;
    std::vector<std::string> log;
    std::vector<std::string> sincronias;
    std::function<void()> gerar = [this] { servicos.anotar("GerarCarga"); };
    // When set, IniciarTrabalhador throws before keeping anything.
    const char* falharInicio = nullptr; // the worker cannot start, with this message
    // Declared last because members are built in declaration order, so servicos and the
    // environment exist before the processor takes them.
    ProcessadorProdutosBalanca processador{servicos, static_cast<AmbienteProdutosBalanca&>(*this)};

    void IniciarTrabalhador(Corpo corpo, Conclusao aoConcluir) override {
        if (falharInicio)
            throw std::runtime_error(falharInicio);
        corpoPendente = std::move(corpo);
        conclusaoPendente = std::move(aoConcluir);
    }
    void ExecutarNaUi(const std::function<void()>& passo) override {
        servicos.anotar("-> UI");
        passo();
    }
    void GerarCarga() override { gerar(); }
    void MostrarUltimaSincronia(const std::string& texto) override { sincronias.push_back(texto); }
    void RegistrarLog(const std::string& linha) override { log.push_back(linha); }
    void MostrarMarca(const std::string& marca) override { marcas.push_back(marca); }

    // Runs the pending worker as the thread wrapper would and then its completion.
    void concluirTrabalhador() {
        std::optional<std::string> erro;
        try {
            // Body and completion run in turn, the way a worker thread and the UI thread would.
            corpoPendente();
        } catch (const std::exception& e) {
            erro = e.what();
        }
        // The completion always runs, with an empty optional on success.
        conclusaoPendente(erro);
    }
};

TEST_F(ProcessadorTest, ARunSynchronisesGeneratesTheLoadThenShowsTheMoment) {
    ASSERT_TRUE(processador.ProcessarProdutoApiBalanca());
    // The mark stays "processando" while the worker is pending; the completion clears it to "".
    EXPECT_EQ(processador.Marca(), "processando");
    concluirTrabalhador();
    // A full run: the tag reset, the login, the fetch, then the load, posting and reading the sync
    // moment, then showing it on the UI before the status is cleared.
    EXPECT_EQ(servicos.chamadas, (std::vector<std::string>{"ZerarTagStatus", "RetornaUsuario", "GetDados",
                                                           "StatusdConfiguracaoInicial false", "GerarCarga",
                                                           "PostUltimaSincronia", "GetUltimaSincronia",
                                                           "-> UI", "LimparStatus"}));
    EXPECT_EQ(sincronias, (std::vector<std::string>{servicos.ultimaSincronia}));
    EXPECT_EQ(marcas, (std::vector<std::string>{"processando", ""}));
    EXPECT_EQ(processador.Marca(), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(ProcessadorTest, NoSecondWorkerWhileOneIsBusy) {
    ASSERT_TRUE(processador.ProcessarProdutoApiBalanca());
    // The first worker is set aside and corpoPendente cleared, so a second start would show up as
    // a new pending body.
    auto primeiro = corpoPendente;
    corpoPendente = nullptr;
    EXPECT_FALSE(processador.ProcessarProdutoApiBalanca());
    EXPECT_FALSE(corpoPendente) << "a second worker was started";
    corpoPendente = primeiro;
    concluirTrabalhador();
    EXPECT_TRUE(processador.ProcessarProdutoApiBalanca()) << "free again after the completion";
}

TEST_F(ProcessadorTest, AForgottenUserIsReloadedFirst) {
    // With no user loaded, paramentrosInicias runs between ZerarTagStatus and RetornaUsuario.
    servicos.usuarioCarregado = false;
    processador.ProcessarProdutoApiBalanca();
    concluirTrabalhador();
    ASSERT_GE(servicos.chamadas.size(), 3u);
    EXPECT_EQ(servicos.chamadas[1], "paramentrosInicias");
    EXPECT_EQ(servicos.chamadas[2], "RetornaUsuario");
}

TEST_F(ProcessadorTest, NoProductsFromTheErpMeansNoLoad) {
    // The tag stays 0, so the run skips the load and both sync calls and goes straight to
    // LimparStatus.
    servicos.erpDevolveProdutos = false;
    processador.ProcessarProdutoApiBalanca();
    concluirTrabalhador();
    EXPECT_EQ(servicos.chamadas,
              (std::vector<std::string>{"ZerarTagStatus", "RetornaUsuario", "GetDados",
                                        "StatusdConfiguracaoInicial false", "LimparStatus"}));
}

TEST_F(ProcessadorTest, FailuresLandInTheLogAsTheirMessageAlone) {
    servicos.loginAceito = false;
    processador.ProcessarProdutoApiBalanca();
    concluirTrabalhador();
    // The log gets the message alone; the fake's product error already carries its "Erro : "
    // prefix.
    EXPECT_EQ(log, (std::vector<std::string>{"Usuário ou senha inválidos"}));
    EXPECT_EQ(servicos.chamadas.back(), "LimparStatus");
    EXPECT_EQ(processador.Marca(), "");

    servicos.loginAceito = true;
    servicos.produtosOk = false;
    processador.ProcessarProdutoApiBalanca();
    concluirTrabalhador();
    EXPECT_EQ(log.back(), "Erro : falha de conexão");

    servicos.produtosOk = true;
    servicos.chamadas.clear();
    // A throwing GerarCarga must stop the run before PostUltimaSincronia.
    gerar = [] { throw std::runtime_error("informe o Diretório"); };
    processador.ProcessarProdutoApiBalanca();
    concluirTrabalhador();
    EXPECT_EQ(log.back(), "informe o Diretório");
    EXPECT_EQ(std::count(servicos.chamadas.begin(), servicos.chamadas.end(), "PostUltimaSincronia"), 0);
}

TEST_F(ProcessadorTest, AWorkerThatCannotStartLeavesNoMarkBehind) {
    falharInicio = "sem recursos";
    EXPECT_THROW(processador.ProcessarProdutoApiBalanca(), std::runtime_error);
    EXPECT_EQ(processador.Marca(), "");
    // Even when the start throws, the mark was shown as "processando" and then cleared.
    EXPECT_EQ(marcas, (std::vector<std::string>{"processando", ""}));
}

} // namespace mvf
