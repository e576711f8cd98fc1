/*
 * Drives the whole program, as composed, through its load settings page, its scale page and its
 * load controller. The checks cover how balanca.ini is read into the widgets, how saving writes it
 * back, and how the background monitor, the start-up entry and the notification area react. Each
 * test writes the file first, then builds the program with criar(), which hands in fake load
 * services and a fake monitor clock, starts it and waits for its workers. CarregarConfiguracao
 * reloads the file later in a test, and the controller's click handlers do the saving. TearDown
 * ends the program before destroying it, so its threads stop while the test's state still exists.
 */
#include "AlertasRetidos.h"
#include "AplicacaoQt.h"
#include "JanelaFixture.h"
#include "ServicosCargaFalsos.h"
#include "app/Aplicacao.h"
#include "app/GerenciadorAlertas.h"
#include "app/JanelaAlerta.h"
#include "app/T_frmFerramentasMv.h"
#include "app/Trabalhadores.h"
#include "app/loadtool/ControleCargaBalanca.h"
#include "app/loadtool/SegundoPlano.h"
#include "app/pages/PaginaBalancaIntegrada.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaLog.h"
#include "support/RelogioMonitorFalso.h"
#include "support/TempDir.h"
#include "support/VariavelAmbiente.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace mvf {

namespace fs = std::filesystem;

namespace {

// A product with only code, description and unit; the failure test copies it and changes codFab to
// get a bad tare.
ProdutoCarga paoFrances() {
    ProdutoCarga p;
    p.codigo = "7";
    p.descricao = "PAO FRANCES";
    p.unidade = "KG";
    return p;
}

} // namespace

// The program as it is composed, over a folder of its own, with the load runs' data operations and
// the monitor's clock stood in for.
class ConfiguracaoJanelaTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Declared after dir because its value is built from dir's path. Autostart entries are then
    // written under dir/config rather than in the user's own configuration.
    test::VariavelAmbiente xdg{"XDG_CONFIG_HOME", (dir / "config").string()};
    test::AlertasRetidos alertas;
    // Does not own the services, which belong to aplicacao once criar() has run; null before that
    // and valid only while aplicacao lives.
    test::ServicosCargaFalsos* servicos = nullptr;
    // Shared with the program, so a test can set hooks such as aoParar after the program already
    // holds the clock.
    std::shared_ptr<test::RelogioMonitorFalso> relogio;
    std::unique_ptr<Aplicacao> aplicacao;
    // Points into aplicacao, which owns the window.
    T_frmFerramentasMv* janela = nullptr;

    // Encerrar comes before reset, so the monitor and workers are stopped while the window and
    // pages they update still exist.
    void TearDown() override {
        if (aplicacao)
            aplicacao->Encerrar();
        aplicacao.reset();
    }

    // The substitutes must be in place before Aplicacao is built, since it takes them in its
    // constructor. AguardarTodos after Iniciar lets start-up work on the workers finish, so the
    // widgets already show the file when a test checks them.
    T_frmFerramentasMv& criar() {
        Aplicacao::Substitutos substitutos;
        auto s = std::make_unique<test::ServicosCargaFalsos>();
        servicos = s.get();
        substitutos.servicosCarga = std::move(s);
        relogio = std::make_shared<test::RelogioMonitorFalso>(std::chrono::milliseconds(1));
        substitutos.relogioMonitor = relogio;
        aplicacao = std::make_unique<Aplicacao>(dir.path(), std::move(substitutos));
        janela = &aplicacao->Janela();
        aplicacao->Iniciar();
        aplicacao->Workers().AguardarTodos();
        return *janela;
    }
    // These accessors return references into aplicacao and may only be used after criar().
    PaginaConfBal& carga() { return *aplicacao->Paginas()._abaConfBal; }
    PaginaBalancaIntegrada& balanca() { return *aplicacao->Paginas()._cxtabBalancaIntegrada; }
    ControleCargaBalanca& controle() { return aplicacao->CargaBalanca(); }
    SegundoPlano& plano() { return aplicacao->Plano(); }
    // Reads the raw bytes, so tests compare exact CRLF line ends and the byte encoding of accented
    // text.
    std::string ini() const { return dir.read("balanca.ini"); }
    void escreverIni(const std::string& texto) { dir.write("balanca.ini", texto); }

    static QStringList mensagens() { return test::MensagensNaTela(); }
};

// Without a file, start-up writes just the four CONFIG load keys, with empty, -1 and 0 defaults.
// It also writes RunApp.sh into the folder. IDMODELO=-1 leaves the model list with nothing
// selected, and CAMPO=0 selects its first entry.
TEST_F(ConfiguracaoJanelaTest, TheFirstStartCreatesTheFileWithTheFourLoadKeys) {
    criar();
    EXPECT_EQ(ini(), "[CONFIG]\r\nMODELO=\r\nIDMODELO=-1\r\nDIRETORIO_TXT=\r\nCAMPO=0\r\n");
    EXPECT_EQ(carga()._lblData->text(), "Útima garga : 00/00/0000 00:00:00");
    EXPECT_EQ(carga()._cbbModelo->count(), 11);
    EXPECT_EQ(carga()._cbbModelo->itemText(0), "modFilizola");
    EXPECT_EQ(carga()._cbbModelo->itemText(10), "modTriunfoRdc429");
    EXPECT_EQ(carga()._cbbModelo->currentIndex(), -1);
    EXPECT_EQ(carga()._cbbCampo->currentText(), "CodigoOriginal");
    EXPECT_EQ(carga()._edtTimerMonitor->value(), 3);
    EXPECT_EQ(balanca()._cbbBalanca->count(), 39);
    EXPECT_EQ(balanca()._cbbBalanca->currentText(), "balNenhum");
    EXPECT_EQ(balanca()._cbbBaudRate->currentText(), "9600");
    EXPECT_FALSE(controle().Monitor());
    EXPECT_TRUE(fs::exists(dir / "RunApp.sh"));
}

// The numbered keys are list indexes. In BALANCA, MODELO=2 selects balToledo, PARITY=2 selects
// even, STOP=1 selects s1,5 and HAND=3 selects DTR/DSR. The *_TEXT keys carry the text the baud
// and data-bit lists show.
TEST_F(ConfiguracaoJanelaTest, AFileIsReadIntoBothPages) {
    escreverIni(
        "[CONFIG]\r\nMODELO=modRamuza\r\nIDMODELO=8\r\nDIRETORIO_TXT=/srv/cargas\r\nCAMPO=2\r\n"
        "MONITOR_BALANCA=0\r\nTIMER_MONITOR=0x0A\r\nINICIA_WIN=2\r\nDATA=11/12/2026 08:00:00\r\n"
        "[BALANCA]\r\nMODELO=2\r\nPORTA=TCP:192.168.0.50:9100\r\nBAUD=8\r\nDATA=2\r\nBAUD_TEXT=19200\r\n"
        "DATA_TEXT=7\r\nPARITY=2\r\nSTOP=1\r\nHAND=3\r\nTIMEOUT=3000\r\nUSAR_BALANCA=0\r\n");
    criar();
    EXPECT_EQ(carga()._cbbModelo->currentText(), "modRamuza");
    EXPECT_EQ(carga()._edtDiretorio->text(), "/srv/cargas");
    EXPECT_EQ(carga()._cbbCampo->currentText(), "CodigoFabricante");
    // TIMER_MONITOR=0x0A is read as 10, so a hexadecimal value is accepted both by the spin box
    // and by IntervaloMonitor.
    EXPECT_EQ(carga()._edtTimerMonitor->value(), 10);
    EXPECT_EQ(carga().IntervaloMonitor(), 10);
    // INICIA_WIN=2 turns the switch on, so a value other than 0 or 1 still counts as on here.
    EXPECT_TRUE(carga()._swtchIniciaWin->isChecked());
    EXPECT_EQ(carga()._lblData->text(), "Útima garga : 11/12/2026 08:00:00");
    EXPECT_EQ(balanca()._cbbBalanca->currentText(), "balToledo");
    EXPECT_EQ(balanca()._cbbPortaSerial->currentText(), "TCP:192.168.0.50:9100");
    EXPECT_EQ(balanca()._cbbBaudRate->currentText(), "19200");
    EXPECT_EQ(balanca()._cbbDataBits->currentText(), "7");
    EXPECT_EQ(balanca()._cbbParity->currentText(), "even");
    EXPECT_EQ(balanca()._cbbStopBits->currentText(), "s1,5");
    EXPECT_EQ(balanca()._cbbHandshaking->currentText(), "DTR/DSR");
    EXPECT_EQ(balanca()._edtTimeOut->text(), "3000");
    EXPECT_FALSE(balanca()._cxcUsarBalanca->isChecked());
}

// IDMODELO=42 and CAMPO=7 lie outside their lists and select nothing. The word values leave their
// defaults in place, and CHAVE_NOVA is ignored. Because the file already exists, loading does not
// write to it.
TEST_F(ConfiguracaoJanelaTest, GarbageAndMissingKeysKeepTheControlsAndIndexesOutsideTheirListSelectNothing) {
    escreverIni(
        "[CONFIG]\r\nIDMODELO=42\r\nCAMPO=7\r\nTIMER_MONITOR=muito\r\nINICIA_WIN=yes\r\nCHAVE_NOVA=1\r\n");
    criar();
    EXPECT_EQ(carga()._cbbModelo->currentIndex(), -1);
    EXPECT_EQ(carga()._cbbCampo->currentIndex(), -1);
    // "muito" is no number, so the spin box keeps its default of 3. "yes" does not count as on
    // either.
    EXPECT_EQ(carga()._edtTimerMonitor->value(), 3);
    EXPECT_FALSE(carga()._swtchIniciaWin->isChecked());
    EXPECT_EQ(carga()._lblData->text(), "Útima garga : 00/00/0000 00:00:00");
    EXPECT_EQ(balanca()._cbbBalanca->currentText(), "balNenhum") << "no BALANCA section";
    // With no BALANCA section, the timeout shows its default of 2000.
    EXPECT_EQ(balanca()._edtTimeOut->text(), "2000");
    EXPECT_EQ(
        ini(),
        "[CONFIG]\r\nIDMODELO=42\r\nCAMPO=7\r\nTIMER_MONITOR=muito\r\nINICIA_WIN=yes\r\nCHAVE_NOVA=1\r\n")
        << "reading writes nothing";
}

// Saving keeps the leading comment, the unknown key and DATA where they are, and appends the
// missing CONFIG keys after them. The folder is written in Latin-1, so "ç" becomes the single byte
// \xE7. Model index 5 is saved as modToledoMGV6, and baud text 19200 as BAUD=8.
TEST_F(ConfiguracaoJanelaTest, SavingWritesEveryKeyButTheLoadTimeAndKeepsTheRest) {
    escreverIni("; loja 12\r\n[CONFIG]\r\nDATA=11/12/2026 08:00:00\r\nCHAVE_NOVA=1\r\n");
    criar();
    carga()._cbbModelo->setCurrentIndex(5);
    carga()._edtDiretorio->setText("/srv/Balança");
    carga()._cbbCampo->setCurrentIndex(1);
    carga()._edtTimerMonitor->setValue(7);
    balanca()._cbbBalanca->setCurrentIndex(2);
    balanca()._cbbPortaSerial->setCurrentText("COM7");
    balanca()._cbbBaudRate->setCurrentText("19200");
    balanca()._cxcUsarBalanca->setChecked(true);
    // The save path behind the confirm button.
    controle()._btnConfirmado4Click();
    EXPECT_EQ(ini(),
              "; loja 12\r\n[CONFIG]\r\nDATA=11/12/2026 08:00:00\r\nCHAVE_NOVA=1\r\nMODELO=modToledoMGV6\r\n"
              "IDMODELO=5\r\nDIRETORIO_TXT=/srv/Balan\xE7"
              "a\r\nCAMPO=1\r\nMONITOR_BALANCA=0\r\nTIMER_MONITOR=7\r\nINICIA_WIN=0\r\n"
              "[BALANCA]\r\nMODELO=2\r\nPORTA=COM7\r\nBAUD=8\r\nDATA=3\r\nBAUD_TEXT=19200\r\nDATA_TEXT=8\r\n"
              "PARITY=0\r\nSTOP=0\r\nHAND=0\r\nTIMEOUT=2000\r\nUSAR_BALANCA=1\r\n");
    // After a save, the label shows the time it was sent to the scale. The file's DATA is not
    // changed, so the reload below shows the old time again. It also decodes the Latin-1 byte back
    // to "ç".
    EXPECT_TRUE(carga()._lblData->text().startsWith("Útima garga enviada para balança : "));
    EXPECT_TRUE(mensagens().contains("Gravado com sucesso!"));

    controle().CarregarConfiguracao();
    EXPECT_EQ(carga()._lblData->text(), "Útima garga : 11/12/2026 08:00:00");
    EXPECT_EQ(carga()._edtDiretorio->text(), "/srv/Balança");
}

// GravarDataUltimaCarga writes only DATA. Its text parses as a date and time, and the next load
// shows it after the label's prefix.
TEST_F(ConfiguracaoJanelaTest, TheLoadTimeIsWrittenAloneAndShownAtTheNextLoad) {
    criar();
    controle().GravarDataUltimaCarga();
    IniFile f(dir / "balanca.ini");
    std::string data = f.ReadString("CONFIG", "DATA", "");
    ASSERT_TRUE(tryTextToDateTime(data).has_value()) << data;
    controle().CarregarConfiguracao();
    EXPECT_EQ(carga()._lblData->text().toStdString(), "Útima garga : " + data);
}

// USAR_BALANCA creates the weight-reading module on the first reload that has it set to 1. A later
// 0 does not remove the module, so LePesoCriado stays true.
TEST_F(ConfiguracaoJanelaTest, TheScaleModuleIsCreatedWhenSwitchedOnAndNeverRemoved) {
    escreverIni("[BALANCA]\r\nUSAR_BALANCA=0\r\n");
    criar();
    EXPECT_FALSE(controle().LePesoCriado());
    escreverIni("[BALANCA]\r\nUSAR_BALANCA=1\r\n");
    controle().CarregarConfiguracao();
    EXPECT_TRUE(controle().LePesoCriado());
    escreverIni("[BALANCA]\r\nUSAR_BALANCA=0\r\n");
    controle().CarregarConfiguracao();
    EXPECT_TRUE(controle().LePesoCriado());
}

// With write permission taken from everyone, the save fails. The user then sees a message starting
// "Erro: " that names balanca.ini, and the file keeps its old bytes.
TEST_F(ConfiguracaoJanelaTest, AReadOnlyFileIsReportedAndKeptWhole) {
    escreverIni("[CONFIG]\r\nCAMPO=1\r\n");
    criar();
    fs::permissions(dir / "balanca.ini",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    carga()._cbbCampo->setCurrentIndex(2);
    controle()._btn1Click();
    fs::permissions(dir / "balanca.ini", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ini(), "[CONFIG]\r\nCAMPO=1\r\n");
    bool achou = false;
    for (const QString& m : mensagens())
        achou = achou || (m.startsWith("Erro: ") && m.contains("balanca.ini"));
    EXPECT_TRUE(achou) << mensagens().join(" | ").toStdString();
}

// With INICIA_WIN on, saving writes an autostart entry whose text names dir/RunApp.sh; with it
// off, saving removes the entry. With the monitor switch on, each save stops the monitor and
// starts it again afterwards.
TEST_F(ConfiguracaoJanelaTest, SaveRegistersOrRemovesTheLogOnStartAndRestartsTheMonitor) {
    criar();
    // The entry's file name is fixed by the program; only its folder comes from XDG_CONFIG_HOME.
    fs::path entrada = dir / "config" / "autostart" / "Vuzurevedev Marivelta.desktop";
    carga()._edtDiretorio->setText(QString::fromStdString(dir.path().string()));
    carga()._swtchIniciaWin->setChecked(true);
    carga()._swtchMonitorDeCarga->setChecked(true);
    controle()._btn1Click();
    ASSERT_TRUE(fs::exists(entrada));
    EXPECT_NE(test::readFile(entrada).find((dir / "RunApp.sh").string()), std::string::npos);
    ASSERT_TRUE(controle().Monitor()) << "the monitor starts after saving";

    carga()._swtchIniciaWin->setChecked(false);
    controle()._btn1Click();
    EXPECT_FALSE(fs::exists(entrada)) << mensagens().join(" | ").toStdString();
    // A new monitor may reuse the freed one's address, so what is checked is that one runs.
    ASSERT_TRUE(controle().Monitor());
    EXPECT_FALSE(controle().Monitor()->Terminated()) << "stopped before saving, running again after";
    IniFile f(dir / "balanca.ini");
    // The file records the two switches as the screen had them at the second save.
    EXPECT_TRUE(f.ReadBool("CONFIG", "MONITOR_BALANCA", false));
    EXPECT_FALSE(f.ReadBool("CONFIG", "INICIA_WIN", true));
}

// "Salvar" stops the monitor and serves the window while it waits; a load run under way reads the
// settings file again when it has written the load, which must not put the saved values back
// over what the user has just changed on the screen.
TEST_F(ConfiguracaoJanelaTest, ARunUnderWayWhenSavingDoesNotPutTheFileBackOverTheScreen) {
    // The sequence is: first save, a run held inside the monitor, second save. The second save's
    // stop lets the run finish before the save goes on.
    criar();
    ASSERT_TRUE(servicos);
    // One product, so the run has something to generate.
    servicos->produtos = {paoFrances()};
    // Shared with the hooks, which the program's threads may still call after this test's body
    // (the monitor restarted by the save is stopped at the end of the program).
    struct Sinais {
        // Counts ZerarTagStatus calls; the second one belongs to the generation the monitor's
        // check started.
        std::atomic<int> zerados{0};
        // Set once the run is parked inside the hook.
        std::atomic<bool> retido{false};
        // Lets the parked run go on.
        std::atomic<bool> liberar{false};
        // The run has written the load and read the settings again.
        std::atomic<bool> gerou{false};
        // The run has cleared its status at the end.
        std::atomic<bool> concluiu{false};
    };
    // Held by shared_ptr and captured by value in the hooks, so the flags outlive the test body
    // for threads that still call the hooks.
    const auto sinais = std::make_shared<Sinais>();
    // Whichever way the body ends, this destructor releases the parked run, so no worker waits out
    // the full minute.
    struct Liberar {
        Sinais& s;
        ~Liberar() { s.liberar = true; } // an assertion that ends the test early holds nothing
    } liberarAoSair{*sinais};
    // Polls every millisecond for up to 60 seconds and reports nothing; callers check the flags
    // themselves afterwards.
    const auto esperarAte = [](const std::function<bool()>& pronto) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!pronto() && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // The monitor's check clears the status first, the generation it starts does it second: the
    // run is held there, already under way, until "Salvar" stops the monitor.
    servicos->aoChamar = [sinais, esperarAte](const std::string& chamada) {
        // The first ZerarTagStatus, from the monitor's check, makes the count 1 and passes. The
        // second makes it 2 and blocks until liberar. The third and later calls pass, because
        // equality with 2 holds only once.
        if (chamada == "ZerarTagStatus" && ++sinais->zerados == 2) {
            sinais->retido = true;
            esperarAte([&] { return sinais->liberar.load(); });
        }
        if (chamada == "PostUltimaSincronia")
            sinais->gerou = true; // the load written and the settings read again
        if (chamada == "LimparStatus")
            sinais->concluiu = true;
    };
    // The stop lets the run go on and ends the monitor only after the run is through, so the
    // save is still waiting when the run reads the settings again.
    relogio->aoParar = [sinais, esperarAte] {
        // aoParar runs on the thread that is stopping the monitor. It releases the run, then
        // blocks that stop until the run has written or finished, so the save is still waiting
        // while the run reads the file again.
        sinais->liberar = true;
        esperarAte([&] { return sinais->gerou || sinais->concluiu; });
    };
    fs::path entrada = dir / "config" / "autostart" / "Vuzurevedev Marivelta.desktop";
    carga()._cbbModelo->setCurrentIndex(0);
    carga()._edtDiretorio->setText(QString::fromStdString(dir.path().string()));
    carga()._swtchIniciaWin->setChecked(true);
    carga()._swtchMonitorDeCarga->setChecked(true);
    // The first save starts the monitor, whose first run parks in the hook.
    controle()._btn1Click();
    ASSERT_TRUE(fs::exists(entrada));
    ASSERT_TRUE(test::Aguardar([&] { return sinais->retido.load(); })) << "the monitor starts a run";

    carga()._swtchIniciaWin->setChecked(false);
    // Stops the monitor, which lets the parked run complete. The save then finishes with the
    // screen's values, not the values the run read back.
    controle()._btn1Click();
    EXPECT_TRUE(sinais->gerou) << "the run went through while the save waited";
    EXPECT_FALSE(carga()._swtchIniciaWin->isChecked());
    EXPECT_FALSE(fs::exists(entrada));
    EXPECT_FALSE(IniFile(dir / "balanca.ini").ReadBool("CONFIG", "INICIA_WIN", true));
    // The run did write the load file into the chosen folder.
    EXPECT_TRUE(fs::exists(dir / "CADTXT.TXT"));
    EXPECT_TRUE(test::Aguardar([&] { return sinais->concluiu.load(); }));
}

// EscolherPasta stands in for the folder dialog. An empty string counts as cancel: the field stays
// as it was and nothing is saved. A path fills the field and saves at once.
TEST_F(ConfiguracaoJanelaTest, ChoosingAFolderSavesAtOnceAndCancellingChangesNothing) {
    criar();
    controle().EscolherPasta = [] { return QString(); };
    controle()._edtDiretorioPropertiesButtonClick();
    EXPECT_EQ(carga()._edtDiretorio->text(), "");
    EXPECT_FALSE(mensagens().contains("Gravado com sucesso!"));
    controle().EscolherPasta = [this] { return QString::fromStdString(dir.path().string()); };
    controle()._edtDiretorioPropertiesButtonClick();
    EXPECT_EQ(IniFile(dir / "balanca.ini").ReadString("CONFIG", "DIRETORIO_TXT", ""), dir.path().string());
    EXPECT_TRUE(mensagens().contains("Gravado com sucesso!"));
}

TEST_F(ConfiguracaoJanelaTest, TheMonitorGeneratesTheLoadWhenTheErpReturnsProductsAndLogsFailures) {
    escreverIni("[CONFIG]\r\nIDMODELO=0\r\nDIRETORIO_TXT=" + dir.path().string() +
                "\r\nCAMPO=0\r\nMONITOR_BALANCA=1\r\nTIMER_MONITOR=1\r\n");
    criar();
    ASSERT_TRUE(servicos);
    servicos->produtos = {paoFrances()};
    ASSERT_TRUE(controle().Monitor());
    ASSERT_TRUE(test::Aguardar([&] { return fs::exists(dir / "CADTXT.TXT"); }));
    EXPECT_TRUE(test::Aguardar([&] {
        return carga()._lblUltimoMonitoramento->text() == "Última verificação : 11/12/2026 09:05:03";
    }));
    EXPECT_TRUE(test::Aguardar(
        [&] { return carga()._lblUltimaSincFrente->text().toStdString() == servicos->ultimaSincronia; }));

    servicos->loginAceito = false;
    EXPECT_TRUE(test::Aguardar([&] {
        return aplicacao->Paginas()._abaLog->_cxmLog->toPlainText().endsWith("Usuário ou senha inválidos");
    }));
    // Checks the whole last log line: prefix, date and time, then the message.
    EXPECT_TRUE(
        QRegularExpression("^Erro no monitoramento de carga - \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d : "
                           "Usuário ou senha inválidos$")
            .match(aplicacao->Paginas()._abaLog->_cxmLog->toPlainText().split('\n').last())
            .hasMatch())
        << aplicacao->Paginas()._abaLog->_cxmLog->toPlainText().toStdString();
    // PararMonitor clears the controller's monitor pointer as well as stopping it.
    controle().PararMonitor();
    EXPECT_FALSE(controle().Monitor());
}

// Each way "Gerar arquivo" can fail, after a run that went through: the bar no longer says
// "Terminado" and the log keeps the failure with its date and time.
TEST_F(ConfiguracaoJanelaTest, EveryGenerationFailureReachesTheLogAndTheProgressBar) {
    // A plain file at this name means no folder can be created beneath it.
    dir.write("arquivo", "um arquivo no lugar da pasta");
    escreverIni("[CONFIG]\r\nIDMODELO=5\r\nDIRETORIO_TXT=" + dir.path().string() + "\r\nCAMPO=0\r\n");
    criar();
    ASSERT_TRUE(servicos);
    const ProdutoCarga bom = paoFrances();
    ProdutoCarga taraRuim = bom;
    // "0,1kg" is not a number, so the tare check rejects this product.
    taraRuim.codFab = "0,1kg";

    // Each case has a name for SCOPED_TRACE, a step that breaks one thing, and text expected in
    // both the bar and the log.
    struct Falha {
        const char* caso;
        std::function<void()> preparar;
        std::string esperado;
    };
    const std::string semPasta = (dir / "arquivo" / "cargas").string();
    const std::vector<Falha> falhas = {
        {"a folder that cannot be written",
         [&] { carga()._edtDiretorio->setText(QString::fromStdString(semPasta)); },
         "Ocorreu o seguinte erro: "},
        {"a bad tare",
         [&] {
             servicos->produtos = {bom, taraRuim};
         },
         "'0,1kg' não é um valor de tara válido"},
        {"a refused login", [&] { servicos->loginAceito = false; }, "Usuário ou senha inválidos"},
        {"no folder", [&] { carga()._edtDiretorio->clear(); },
         "informe o Diretório onde serão gerados os arquivos"},
    };
    // Group 1 captures the message that follows the date and time.
    const QRegularExpression linha(
        "^Erro ao gerar a carga - \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d : (.*)$");
    // Each case first runs a good generation, so the bar reads "Terminado". It then breaks one
    // thing and runs again, so the failure replaces a success.
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.caso);
        // Restores the good state the previous case may have broken: one good product, login
        // accepted, folder set to dir.
        servicos->produtos = {bom};
        servicos->loginAceito = true;
        escreverIni("[CONFIG]\r\nIDMODELO=5\r\nDIRETORIO_TXT=" + dir.path().string() + "\r\nCAMPO=0\r\n");
        // Emitting the page's signal does what clicking "Gerar arquivo" does.
        emit carga().gerarArquivoClicado();
        aplicacao->Workers().AguardarTodos(); // the run is on a worker
        // Delivers the queued updates the worker sent, so the bar and log show the result.
        QCoreApplication::processEvents();
        ASSERT_EQ(carga()._pro1->text(), "Terminado");
        f.preparar();
        // The page reloads balanca.ini at the start of a run: keep the folder the case set.
        escreverIni("[CONFIG]\r\nIDMODELO=5\r\nDIRETORIO_TXT=" + carga()._edtDiretorio->text().toStdString() +
                    "\r\nCAMPO=0\r\n");
        emit carga().gerarArquivoClicado();
        aplicacao->Workers().AguardarTodos();
        QCoreApplication::processEvents();
        EXPECT_TRUE(carga()._pro1->text().startsWith("Falha: ")) << carga()._pro1->text().toStdString();
        EXPECT_TRUE(carga()._pro1->text().contains(QString::fromStdString(f.esperado)))
            << carga()._pro1->text().toStdString();
        // On failure the bar is reset to 0 as well as relabelled.
        EXPECT_EQ(carga()._pro1->value(), 0);
        QStringList log = aplicacao->Paginas()._abaLog->_cxmLog->toPlainText().split('\n');
        QRegularExpressionMatch m = linha.match(log.last());
        ASSERT_TRUE(m.hasMatch()) << log.last().toStdString();
        EXPECT_TRUE(m.captured(1).contains(QString::fromStdString(f.esperado))) << log.last().toStdString();
        // Exactly one log line holds the message, so the failure is not logged twice.
        EXPECT_EQ(log.filter(QString::fromStdString(f.esperado)).size(), 1) << "logged once";
        // Clears the log, so the next case's last line and count see only its own failure.
        aplicacao->Paginas()._abaLog->_cxmLog->clear();
    }
}

// The window stays hidden while the minimise timer is pending. Firing the handler by hand with
// INICIA_WIN off shows it maximised and fully opaque, and FnEncerrar is true.
TEST_F(ConfiguracaoJanelaTest, StartUpShowsTheWindowOrSendsItToTheNotificationArea) {
    criar();
    SegundoPlano& plano = this->plano();
    plano.TemAreaNotificacao = [] { return true; };
    // Nothing is shown until it is decided where the window goes (the start-up timer may already
    // have run on a busy machine), and never see-through.
    EXPECT_EQ(janela->isVisible(), !plano._tmrMinimizar->isActive());
    plano._tmrMinimizarTimer();
    EXPECT_TRUE(janela->FnEncerrar()) << "switch off: closing ends the program";
    EXPECT_EQ(janela->windowOpacity(), 1.0);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->isMaximized());
}

// With INICIA_WIN=1, the timer hides the window, shows the tray icon and posts a message. Abrir1
// swaps window and icon back, and closing hides the window again. Only Encerrar1 sets FnEncerrar
// and emits encerrada.
TEST_F(ConfiguracaoJanelaTest, InBackgroundModeTheWindowLivesInTheTrayUntilEncerrar) {
    escreverIni("[CONFIG]\r\nINICIA_WIN=1\r\n");
    criar();
    SegundoPlano& plano = this->plano();
    plano.TemAreaNotificacao = [] { return true; };
    EXPECT_EQ(janela->isVisible(), !plano._tmrMinimizar->isActive());
    plano._tmrMinimizarTimer();
    EXPECT_FALSE(janela->FnEncerrar());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->windowOpacity(), 1.0);
    EXPECT_TRUE(plano.trycn1->isVisible());
    EXPECT_TRUE(mensagens().contains("Ferramenta Marivelta ativo em segundo plano!"));

    plano.Abrir1->trigger();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(plano.trycn1->isVisible());

    EXPECT_FALSE(janela->close()) << "closing hides it again";
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(plano.trycn1->isVisible());

    bool encerrada = false;
    QObject::connect(janela, &T_frmFerramentasMv::encerrada, [&] { encerrada = true; });
    plano.Encerrar1->trigger();
    EXPECT_TRUE(janela->FnEncerrar());
    EXPECT_TRUE(encerrada);
}

// With no notification area, background mode minimises the window, so it stays reachable, and
// closing is still refused.
TEST_F(ConfiguracaoJanelaTest, WithoutANotificationAreaTheWindowIsMinimisedNotLost) {
    escreverIni("[CONFIG]\r\nINICIA_WIN=1\r\n");
    criar();
    SegundoPlano& plano = this->plano();
    plano.TemAreaNotificacao = [] { return false; };
    plano._tmrMinimizarTimer();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->isMinimized());
    EXPECT_FALSE(janela->close());
}

} // namespace mvf
