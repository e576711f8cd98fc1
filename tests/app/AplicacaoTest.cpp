#include "app/Aplicacao.h"

#include "AlertasRetidos.h"
#include "AplicacaoQt.h"
#include "ServicosCargaFalsos.h"
#include "app/GerenciadorAlertas.h"
#include "app/JanelaAlerta.h"
#include "app/T_frmFerramentasMv.h"
#include "app/loadtool/ControleCargaBalanca.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaLog.h"
#include "support/BancoDanificado.h"
#include "support/RelogioMonitorFalso.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>

namespace mvf {

namespace fs = std::filesystem;

namespace {

// The product fetch of a run holds until the test lets it go.
class ServicosRetidos : public test::ServicosCargaFalsos {
public:
    std::promise<void> liberar;
    std::shared_future<void> liberado = liberar.get_future().share();
    std::atomic<bool> retido{false};

    bool GetDadosProdutos(std::string& erro) override {
        retido.store(true);
        liberado.wait();
        return ServicosCargaFalsos::GetDadosProdutos(erro);
    }
};

} // namespace

class AplicacaoTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::AlertasRetidos alertas;
};

// The end of the program while the monitor runs and one of its product runs is under way: closing
// stops the monitor, the shutdown step waits for the run with every page still there (its
// completion clears the busy mark on the page) and generates no load any more; destruction after
// that has nothing left to wait for.
TEST_F(AplicacaoTest, TheShutdownStopsTheMonitorAndWaitsForTheRunsWhileThePagesExist) {
    dir.write("balanca.ini", "[CONFIG]\r\nIDMODELO=0\r\nDIRETORIO_TXT=" + dir.path().string() +
                                 "\r\nCAMPO=0\r\nMONITOR_BALANCA=1\r\nTIMER_MONITOR=1\r\n");
    auto servicos = std::make_unique<ServicosRetidos>();
    ServicosRetidos& retidos = *servicos;
    Aplicacao::Substitutos substitutos;
    substitutos.servicosCarga = std::move(servicos);
    substitutos.relogioMonitor = std::make_shared<test::RelogioMonitorFalso>(std::chrono::milliseconds(1));
    auto aplicacao = std::make_unique<Aplicacao>(dir.path(), std::move(substitutos));
    QPointer<PaginaConfBal> pagina = aplicacao->Paginas()._abaConfBal;
    aplicacao->Iniciar();
    ASSERT_TRUE(aplicacao->CargaBalanca().Monitor());
    // Only the held run is left once the window's start-up workers are done.
    ASSERT_TRUE(
        test::Aguardar([&] { return retidos.retido.load() && aplicacao->Workers().EmExecucao() == 1; }));
    EXPECT_EQ(pagina->_swtchMonitorDeCarga->toolTip(), "processando");

    bool encerrada = false;
    QObject::connect(&aplicacao->Janela(), &T_frmFerramentasMv::encerrada, [&] { encerrada = true; });
    aplicacao->Janela()._btnNavBar1Group4Click();
    EXPECT_TRUE(encerrada);
    EXPECT_FALSE(aplicacao->CargaBalanca().Monitor()) << "closing stops the monitor";
    EXPECT_EQ(aplicacao->Workers().EmExecucao(), 1) << "the run is still under way";

    QTimer::singleShot(20, [&] { retidos.liberar.set_value(); });
    aplicacao->Encerrar();
    EXPECT_EQ(aplicacao->Workers().EmExecucao(), 0);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->_swtchMonitorDeCarga->toolTip(), "") << "the run's completion ran on the page";
    EXPECT_FALSE(fs::exists(dir / "CADTXT.TXT")) << "no load is generated once the program ends";

    aplicacao->Encerrar(); // a second call has nothing to do
    aplicacao.reset();
    EXPECT_FALSE(pagina) << "the pages end with the window";
}

// The composition builds the pages, hands them to the window and reads balanca.ini into them.
TEST_F(AplicacaoTest, StartingReadsTheSettingsIntoTheHostedPagesAndShowsTheWindow) {
    dir.write("balanca.ini", "[CONFIG]\r\nCAMPO=2\r\n");
    Aplicacao aplicacao(dir.path());
    EXPECT_EQ(aplicacao.ErroConexao(), "");
    EXPECT_EQ(aplicacao.Paginas()._abaConfBal->window(), &aplicacao.Janela());
    aplicacao.Iniciar();
    // Shown once the start-up has chosen between the window and the tray.
    EXPECT_TRUE(test::Aguardar([&] { return aplicacao.Janela().isVisible(); }));
    EXPECT_EQ(aplicacao.Paginas()._abaConfBal->_cbbCampo->currentIndex(), 2);
    EXPECT_TRUE(fs::exists(dir / "banco.db"));
    aplicacao.Encerrar();
}

// A damaged database is said in an error notice and in the log, and the program goes on without it.
TEST_F(AplicacaoTest, ADamagedDatabaseIsNoticedAndLogged) {
    const std::string bytes = test::criarBancoDanificado(dir / "banco.db");
    Aplicacao aplicacao(dir.path());
    aplicacao.Iniciar();
    QCoreApplication::processEvents();
    const QString log = aplicacao.Paginas()._abaLog->_cxmLog->toPlainText();
    EXPECT_TRUE(log.contains(QString::fromUtf8("O banco de dados está danificado e não será usado")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8("Guarde uma cópia desse arquivo"))) << log.toStdString();
    EXPECT_FALSE(GerenciadorAlertas::Instancia()->Janelas().empty());
    aplicacao.Encerrar();
    EXPECT_EQ(dir.read("banco.db"), bytes);
}

} // namespace mvf
