/*
 * Drives the whole program against a running erp-sim process over HTTPS, on a real banco.db in a
 * temporary home folder. The fixture starts the simulator first, then builds the Aplicacao and
 * points its ERP configuration at the simulator's URL and CA file before calling Iniciar. Every
 * click that reaches the ERP is followed by waiting on all workers, so notices, pages and CONFIG
 * rows are settled before they are checked. A restart is simulated by calling encerrar and then
 * iniciar over the same home folder, so the second start reads what the first one stored.
 */
#include "JanelaFixture.h"
#include "app/Aplicacao.h"
#include "app/PainelNavegacao.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaHome.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaLogin.h"
#include "app/pages/PaginaSincronizacao.h"
#include "data/T_dmDados.h"
#include "support/ErpSimProcesso.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace mvf {

namespace {

// The program as it is composed, over a real banco.db, logging in and synchronising against erp-sim
// over HTTPS.
class ErpSimJanela : public ::testing::Test {
protected:
    test::TempDir home;
    test::AlertasRetidos alertas;
    std::unique_ptr<test::ErpSimProcesso> erp;
    std::unique_ptr<Aplicacao> aplicacao;
    T_frmFerramentasMv* janela = nullptr;
    PaginasPrincipais paginas;

    void SetUp() override {
        // The simulator is started before iniciar because iniciar needs its URL and CA file. The
        // 40 passed here matches the PRODUTO count checked after the first synchronisation.
        erp = std::make_unique<test::ErpSimProcesso>(MVF_ERP_SIM, home / "cert", 40);
        iniciar();
    }

    // The ERP settings must be overwritten before Iniciar. Waiting on the workers afterwards lets
    // start-up loading, such as the remembered login, finish before any assertion.
    void iniciar() {
        aplicacao = std::make_unique<Aplicacao>(home.path());
        ASSERT_EQ(aplicacao->ErroConexao(), "");
        aplicacao->Dados().erpConfig().baseUrl = erp->url();
        aplicacao->Dados().erpConfig().caFile = erp->ca().string();
        janela = &aplicacao->Janela();
        paginas = aplicacao->Paginas();
        aplicacao->Iniciar();
        aplicacao->Workers().AguardarTodos();
    }

    // Checks for null so that TearDown also works when SetUp stopped before an Aplicacao existed.
    // reset then destroys it, leaving the home folder for a following iniciar.
    void encerrar() {
        if (aplicacao)
            aplicacao->Encerrar();
        aplicacao.reset();
    }

    // Finds the panel by its object name and dereferences the result unchecked, so the window must
    // have a child named "dxNavBar1".
    PainelNavegacao& painel() { return *janela->findChild<PainelNavegacao*>("dxNavBar1"); }

    void TearDown() override { encerrar(); }

    // Waits on every worker after the click, so the login's notice, active page and CONFIG flags
    // are in place when the caller asserts.
    void entrar(const QString& login, const QString& senha, bool lembrar) {
        paginas._abaLogin->_edtLogin->setText(login);
        paginas._abaLogin->_edtSenha->setText(senha);
        paginas._abaLogin->_chkLembrar->setChecked(lembrar);
        QTest::mouseClick(paginas._abaLogin->_btnLogin, Qt::LeftButton);
        aplicacao->Workers().AguardarTodos();
    }

    // The table name is pasted into the SQL as given, so it is only called with fixed table names.
    std::int64_t contar(const std::string& tabela) {
        auto q = aplicacao->Dados().getInstanciaQuery();
        q->setSQL("SELECT count(*) AS N FROM " + tabela);
        q->open();
        return q->fieldByName("N").asInteger();
    }

    // Reads the named column from the single CONFIG row with ID 1.
    std::string config(const std::string& coluna) {
        auto q = aplicacao->Dados().getInstanciaQuery();
        q->setSQL("SELECT " + coluna + " AS V FROM CONFIG WHERE ID = 1");
        q->open();
        return q->fieldByName("V").asString();
    }
};

} // namespace

TEST_F(ErpSimJanela, ARefusedPasswordShowsTheErpsMessageAndKeepsTheWindowLocked) {
    entrar("demo", "errada", false);
    EXPECT_EQ(test::MensagensNaTela(), QStringList{QString::fromUtf8("Usuário ou senha inválidos!")});
    EXPECT_FALSE(painel().isEnabled());
    EXPECT_EQ(janela->PaginaAtiva(), paginas._abaLogin);
    EXPECT_EQ(config("LOGIN_VALIDO"), "N");
}

// Stopping the simulator before the login makes the request fail at the connection. The empty
// loading label shows that the progress text is cleared on failure too.
TEST_F(ErpSimJanela, AnUnreachableServerIsReportedAsANetworkFailure) {
    erp->parar();
    entrar("demo", "demo", false);
    EXPECT_EQ(test::MensagensNaTela(),
              QStringList{QString::fromUtf8("falha na conexão com o servidor, verifique sua rede!")});
    EXPECT_FALSE(painel().isEnabled());
    EXPECT_TRUE(paginas._abaLogin->_lblCarregando->text().isEmpty());
}

TEST_F(ErpSimJanela, LoginThenFirstSynchronisationThenTheNextStartRemembersTheUser) {
    entrar("demo", "demo", true);
    ASSERT_TRUE(test::MensagensNaTela().isEmpty()) << test::MensagensNaTela().join("|").toStdString();
    EXPECT_TRUE(painel().isEnabled());
    EXPECT_FALSE(painel().recolhido());
    EXPECT_EQ(janela->PaginaAtiva(), paginas._abaSincronizacao);
    EXPECT_EQ(config("LOGIN_VALIDO"), "S");
    EXPECT_EQ(config("LEMBRAR"), "S");

    // Synchronisation is started from its page and waited on like the login.
    QTest::mouseClick(paginas._abaSincronizacao->_btnSincronizar, Qt::LeftButton);
    aplicacao->Workers().AguardarTodos();
    EXPECT_EQ(test::MensagensNaTela(), QStringList{"Dados sincronizado com sucesso!"});
    EXPECT_EQ(config("CONFIG_INICIAL"), "false");
    EXPECT_EQ(contar("PRODUTO"), 40);
    EXPECT_EQ(contar("CIDADE"), 5563);
    EXPECT_GT(contar("VENDEDOR"), 0);
    QString ultima = paginas._abaSincronizacao->_lblDataHoraSinc->text();
    EXPECT_TRUE(ultima.startsWith(QString::fromUtf8("Data da ultima sicronização : ")))
        << ultima.toStdString();
    // Both pages must show the exact same last-synchronisation text.
    EXPECT_EQ(paginas._abaConfBal->_lblUltimaSincFrente->text(), ultima);
    EXPECT_TRUE(paginas._abaLog->_cxmLog->toPlainText().startsWith("Produtos Atualizados - "));

    // A new start of the program: the user is remembered, and a login now opens the home page.
    encerrar();
    // The second start reads the remembered login, the password and the last-synchronisation text
    // from the banco.db written by the first run.
    iniciar();
    EXPECT_EQ(paginas._abaLogin->_edtLogin->text(), "demo");
    EXPECT_EQ(paginas._abaLogin->_edtSenha->text(), "demo");
    EXPECT_TRUE(paginas._abaLogin->_chkLembrar->isChecked());
    EXPECT_EQ(paginas._abaSincronizacao->_lblDataHoraSinc->text(), ultima);
    QTest::mouseClick(paginas._abaLogin->_btnLogin, Qt::LeftButton);
    aplicacao->Workers().AguardarTodos();
    // After a completed synchronisation the login opens the home page, not the synchronisation
    // page it opened on the first run.
    EXPECT_EQ(janela->PaginaAtiva(), paginas._abaHome);
}

} // namespace mvf
