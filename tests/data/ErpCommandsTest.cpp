/*
 * Runs the mvf command-line program as a separate process against a temporary home directory and a
 * running erp-sim, then checks exit codes, the combined output text and what each command left in
 * the CONFIG table. The fixture's mvf helper passes the simulator's address and CA file through
 * environment variables, so each call is a fresh process that shares only the database under
 * MARIVELTA_HOME with the test. The single test depends on call order: sincronizar fails until a
 * login succeeds, and the final injected failure is judged against the date the earlier successful
 * sync wrote.
 */
#include "ErpTeste.h"
#include "support/ProcessoFilho.h"

namespace mvf {
namespace {

// mvf login / mvf sincronizar as a shop's script runs them: a real process on MARIVELTA_HOME.
class ComandosErp : public test::ErpTeste {
protected:
    // stdout and stderr together, in the order written
    test::ResultadoPrograma mvf(const std::string& argumentos) {
        // The environment is the child's only configuration; dir.path() is the fixture's temporary
        // directory, so the child writes the same banco.db that valor() reads back here.
        return test::executarComando(MVF_CLI " " + argumentos,
                                     {{"MARIVELTA_HOME", dir.path().string()},
                                      {"MARIVELTA_ERP_URL", sim.url()},
                                      {"MARIVELTA_ERP_CA", sim.ca().string()}},
                                     true);
    }
};

TEST_F(ComandosErp, LoginESincronizacaoCompleta) {
    // With no accepted login stored yet, sincronizar must exit with code 1.
    auto semLogin = mvf("sincronizar");
    EXPECT_EQ(semLogin.codigo, 1);
    auto recusado = mvf("login --usuario demo --senha errada");
    EXPECT_EQ(recusado.codigo, 1);
    EXPECT_EQ(recusado.saida, "Usuário ou senha inválidos!\n");
    // A user name made only of spaces is refused before any request is judged, with its own
    // message.
    auto vazio = mvf("login --usuario '  ' --senha demo");
    EXPECT_EQ(vazio.saida, "Usúario não informado!\n");

    // Surrounding spaces are trimmed: the check below expects LOGIN to be plain "demo" and
    // LOGIN_VALIDO to be 'S', concatenated as "demoS".
    auto login = mvf("login --usuario ' demo ' --senha demo");
    ASSERT_EQ(login.codigo, 0) << login.saida;
    EXPECT_EQ(valor("SELECT LOGIN || LOGIN_VALIDO FROM CONFIG"), "demoS");

    auto sinc = mvf("sincronizar");
    ASSERT_EQ(sinc.codigo, 0) << sinc.saida;
    EXPECT_NE(sinc.saida.find("Produtos - 300 de 300\n"), std::string::npos);
    EXPECT_NE(sinc.saida.find("Dados sincronizado com sucesso!\nData da ultima sicronização : "),
              std::string::npos);
    // A completed sync turns CONFIG_INICIAL from its default 'true' to 'false'.
    EXPECT_EQ(valor("SELECT CONFIG_INICIAL FROM CONFIG"), "false");
    EXPECT_EQ(valor("SELECT count(*) FROM CIDADE"), "5563");

    const std::string antes = valor("SELECT DATA_SINCRONIA FROM CONFIG");
    // From here the simulator answers the client list with status 500, so the next sync stops
    // partway.
    falha("RetornaTodosClientes", "500");
    auto falhou = mvf("sincronizar");
    EXPECT_EQ(falhou.codigo, 1);
    EXPECT_NE(falhou.saida.find("Erro interno do ERP ao consultar RetornaTodosClientes\n"),
              std::string::npos);
    // A failed sync must not record a new DATA_SINCRONIA; the value read before the failure must
    // survive unchanged.
    EXPECT_EQ(valor("SELECT DATA_SINCRONIA FROM CONFIG"), antes);
}

} // namespace
} // namespace mvf
