/*
 * Tests load generation for the scale through the program's window, with the products coming from
 * erp-sim over HTTPS. The fixture writes balanca.ini before constructing the Aplicacao so that the
 * program reads it. It then points the ERP settings at the simulator and logs the demo user in
 * directly, before Iniciar. Results are checked on disk in the cargas folder, in balanca.ini and
 * in the page labels. The monitor test swaps in a fake clock and waits for files and log lines to
 * appear.
 */
#include "AplicacaoQt.h"
#include "JanelaFixture.h"
#include "app/Aplicacao.h"
#include "app/GerenciadorAlertas.h"
#include "app/JanelaAlerta.h"
#include "app/T_frmFerramentasMv.h"
#include "app/Trabalhadores.h"
#include "app/loadtool/ControleCargaBalanca.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaLog.h"
#include "core/IniFile.h"
#include "data/TUsuarioLogado.h"
#include "data/T_dmDados.h"
#include "data/Tutil.h"
#include "support/ErpSimProcesso.h"
#include "support/RelogioMonitorFalso.h"
#include "support/TempDir.h"
#include "support/VariavelAmbiente.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace mvf {

namespace fs = std::filesystem;

namespace {

// Counts "\r\n" pairs, starting each search two past the last match. "a\r\nb\r\n" gives 2, while
// "a\r\nb" gives 1 because a last line without CRLF is not counted.
std::size_t linhas(const std::string& texto) {
    std::size_t n = 0;
    for (std::size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p + 2))
        ++n;
    return n;
}

} // namespace

// The program's window over a real banco.db, with the products coming from erp-sim over HTTPS.
class GeracaoCargaErpSim : public ::testing::Test {
protected:
    test::TempDir home;
    // Points MARIVELTA_HOME at the temporary folder for the fixture's lifetime.
    test::VariavelAmbiente variavel{"MARIVELTA_HOME", home.path().string()};
    test::AlertasRetidos alertas;
    std::unique_ptr<test::ErpSimProcesso> erp;
    std::unique_ptr<Aplicacao> aplicacao;
    PaginasPrincipais paginas;
    // The folder the generated loads go to. SetUp creates it, and each ini refers to it as
    // DIRETORIO_TXT.
    fs::path cargas = home / "cargas";

    void SetUp() override {
        fs::create_directories(cargas);
        erp = std::make_unique<test::ErpSimProcesso>(MVF_ERP_SIM, home / "cert", 25);
    }

    // The guard covers tests that never reached abrir or whose abrir failed before an Aplicacao
    // existed.
    void TearDown() override {
        if (aplicacao)
            aplicacao->Encerrar();
        aplicacao.reset();
    }

    // The program over the folder with this balanca.ini, its user logged in at the ERP.
    void abrir(const std::string& ini, std::shared_ptr<RelogioMonitor> relogio = {}) {
        home.write("balanca.ini", ini);
        Aplicacao::Substitutos substitutos;
        substitutos.relogioMonitor = std::move(relogio);
        aplicacao = std::make_unique<Aplicacao>(home.path(), std::move(substitutos));
        T_dmDados& dados = aplicacao->Dados();
        dados.erpConfig().baseUrl = erp->url();
        dados.erpConfig().caFile = erp->ca().string();
        std::string erro;
        bool aceito = false;
        Tutil::comUsuario(
            [&](TUsuarioLogado& sessao) { aceito = dados.RetornaUsuario("demo", "demo", sessao, erro); });
        ASSERT_TRUE(aceito) << erro;
        ASSERT_EQ(UsuarioLogado().NomeLogin, "demo");
        paginas = aplicacao->Paginas();
        aplicacao->Iniciar();
        aplicacao->Workers().AguardarTodos();
    }

    static QStringList mensagens() { return test::MensagensNaTela(); }
};

TEST_F(GeracaoCargaErpSim, GerarArquivoFetchesTheProductsAndWritesTheLoad) {
    // IDMODELO=8 makes the run write RAMUZA_ORIGINAL.TXT, and CAMPO=0 chooses the code field.
    abrir("[CONFIG]\r\nIDMODELO=8\r\nDIRETORIO_TXT=" + cargas.string() + "\r\nCAMPO=0\r\n");
    QTest::mouseClick(paginas._abaConfBal->_btn2, Qt::LeftButton);
    // The run is on a worker: the click returns at once with the button disabled until it ends.
    EXPECT_FALSE(paginas._abaConfBal->_btn2->isEnabled());
    aplicacao->Workers().AguardarTodos();
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();

    std::string ramuza = test::readFile(cargas / "RAMUZA_ORIGINAL.TXT");
    auto q = aplicacao->Dados().getInstanciaQuery();
    // Each active product with a non-empty COD_ORIG must give exactly one CRLF-terminated line in
    // the load.
    q->setSQL("SELECT count(*) AS N FROM PRODUTO WHERE ATIVO = 'S' AND COD_ORIG <> ''");
    q->open();
    std::int64_t ativos = q->fieldByName("N").asInteger();
    ASSERT_GT(ativos, 0);
    EXPECT_EQ(linhas(ramuza), static_cast<std::size_t>(ativos));

    // The run stores its time as DATA in balanca.ini, and the configuration page shows that same
    // value.
    std::string data = IniFile(home / "balanca.ini").ReadString("CONFIG", "DATA", "");
    EXPECT_FALSE(data.empty());
    EXPECT_EQ(paginas._abaConfBal->_lblData->text().toStdString(), "Útima garga : " + data);
    EXPECT_TRUE(paginas._abaConfBal->_btn2->isEnabled());
}

TEST_F(GeracaoCargaErpSim, TheMonitorWritesTheLoadWhenTheErpReturnsProducts) {
    // Turns the monitor on with TIMER_MONITOR=1, driven by a fake clock that ticks every
    // millisecond. With IDMODELO=5 the load goes to ITENSMGV.TXT.
    abrir("[CONFIG]\r\nIDMODELO=5\r\nDIRETORIO_TXT=" + cargas.string() +
              "\r\nCAMPO=0\r\nMONITOR_BALANCA=1\r\nTIMER_MONITOR=1\r\n",
          std::make_shared<test::RelogioMonitorFalso>(std::chrono::milliseconds(1), std::nullopt));
    ASSERT_TRUE(aplicacao->CargaBalanca().Monitor());
    // Waits up to 30000 ms for the monitor's first load file.
    EXPECT_TRUE(test::Aguardar([&] { return fs::exists(cargas / "ITENSMGV.TXT"); }, 30000));
    EXPECT_TRUE(test::Aguardar(
        [&] {
            return paginas._abaConfBal->_lblUltimaSincFrente->text().startsWith(
                "Data da ultima sicronização : ");
        },
        30000));
    EXPECT_TRUE(paginas._abaLog->_cxmLog->toPlainText().contains("Produtos Atualizados - "));

    // The ERP goes away: the failure lands in the log, the program goes on.
    erp.reset();
    EXPECT_TRUE(test::Aguardar(
        [&] {
            QStringList l = paginas._abaLog->_cxmLog->toPlainText().split('\n');
            return !l.isEmpty() && !l.last().startsWith("Produtos Atualizados") && !l.last().isEmpty();
        },
        30000))
        << paginas._abaLog->_cxmLog->toPlainText().toStdString();
    // The window is closed while the monitor is still enabled.
    aplicacao->Janela().close();
}

} // namespace mvf
