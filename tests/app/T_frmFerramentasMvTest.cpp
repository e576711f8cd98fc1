/*
 * Tests the main window through a fixture that builds it with its pages and records what the
 * window's dependencies are asked to do. It covers the initial state, the navigation pane in its
 * expanded and collapsed forms, which page each entry opens, the end and close rules, loading
 * stored credentials on the UI thread and from workers, log lines appended from any thread, and
 * focus when the window is shown. criar() builds a fresh window; fixture fields set before it,
 * such as lembrado, recusarFechar and erroAoCarregar, shape what the window reads and how it
 * reacts.
 */
#include "app/T_frmFerramentasMv.h"

#include "JanelaFixture.h"
#include "app/PainelNavegacao.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaLogin.h"
#include "app/pages/PaginaSincronizacao.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <thread>

namespace mvf {

using JanelaPrincipal = test::JanelaFixture;

TEST_F(JanelaPrincipal, StartsOnTheLoginPageWithTheNavigationCollapsedAndDisabled) {
    T_frmFerramentasMv& j = criar();
    EXPECT_EQ(j.windowTitle(), "Marivelta Vuzurevedev");
    EXPECT_TRUE(j.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(j.objectName(), "T_frmFerramentasMv");
    EXPECT_EQ(j.PaginaAtiva(), paginas._abaLogin);
    // All eight pages are created up front in the stacked widget, even though only the login page
    // is shown.
    EXPECT_EQ(j.findChild<QStackedWidget*>("_pgcPrincipal")->count(), 8);
    EXPECT_TRUE(painel().recolhido());
    EXPECT_FALSE(painel().isEnabled());
    EXPECT_EQ(painel().width(), PainelNavegacao::kLarguraRecolhida);
    // Status labels start empty until a load or synchronisation writes them.
    EXPECT_TRUE(paginas._abaLogin->_lblCarregando->text().isEmpty());
    EXPECT_TRUE(paginas._abaSincronizacao->_lblStatus->text().isEmpty());
    // FnEncerrar stays false until an end command runs.
    EXPECT_FALSE(j.FnEncerrar());
    // The settings load runs once at creation.
    EXPECT_EQ(carregamentosConfiguracao, 1);
}

TEST_F(JanelaPrincipal, TheExpandedPaneShowsItsEntriesButNotTheHiddenOnes) {
    criar();
    painel().setEnabled(true);
    painel().setRecolhido(false);
    EXPECT_EQ(painel().width(), PainelNavegacao::kLarguraExpandida);
    // EntradasNavegacao() is the table of pane entries; every entry must exist as a button, and
    // only hidden ones stay invisible.
    for (const auto& e : EntradasNavegacao()) {
        SCOPED_TRACE(e.nome);
        QToolButton* b = painel().Entrada(QString::fromStdString(e.nome));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), e.texto);
        EXPECT_EQ(b->isVisibleTo(&painel()), !e.oculta);
    }
    // Closing a group hides its items; the hamburger collapses the pane to a strip.
    painel().setGrupoAberto("dxNavBar1Group1", false);
    EXPECT_FALSE(painel().Entrada("dxNavBar1Item2")->isVisibleTo(&painel()));
    EXPECT_TRUE(painel().Entrada("_btnNavBar1Group2")->isVisibleTo(&painel()));
    // Clicking the hamburger collapses the pane, which also hides expandable group headers.
    QTest::mouseClick(painel().BotaoHamburguer(), Qt::LeftButton);
    EXPECT_TRUE(painel().recolhido());
    EXPECT_FALSE(painel().Entrada("dxNavBar1Group1")->isVisibleTo(&painel()));
}

TEST_F(JanelaPrincipal, TheCollapsedStripOffersEveryEntryThatActsAsAnIcon) {
    T_frmFerramentasMv& j = criar();
    painel().setEnabled(true);
    painel().setGrupoAberto("dxNavBar1Group1", false);
    painel().setRecolhido(true);
    j.show();
    for (const auto& e : EntradasNavegacao()) {
        SCOPED_TRACE(e.nome);
        QToolButton* b = painel().Entrada(QString::fromStdString(e.nome));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->icon().isNull());
        // In the strip, only visible entries that are not expandable groups are shown; group
        // headers have no place in the icon strip.
        const bool naFaixa = !e.oculta && e.tipo != TipoEntrada::GrupoExpansivel;
        EXPECT_EQ(b->isVisibleTo(&painel()), naFaixa);
        if (naFaixa) {
            EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_EQ(b->toolTip().toStdString(), e.texto);
            EXPECT_LE(b->width(), PainelNavegacao::kLarguraRecolhida);
        }
    }
    // The group was closed above, yet its item is still shown in the strip and opens its page.
    QTest::mouseClick(painel().Entrada("dxNavBar1Item2"), Qt::LeftButton);
    EXPECT_EQ(j.PaginaAtiva()->objectName(), "_tabImprimirEtiqueta")
        << "an item of a closed group is still reachable";
}

struct Navegacao {
    const char* entrada;
    const char* pagina;
    int subPagina; // of the scale-load page, -1 when it does not matter
};

// Names each parameterised case after its entry in test output.
void PrintTo(const Navegacao& n, std::ostream* os) {
    *os << n.entrada;
}

class JanelaNavegacao : public test::JanelaFixture, public ::testing::WithParamInterface<Navegacao> {};

TEST_P(JanelaNavegacao, EachEntryOpensItsPage) {
    T_frmFerramentasMv& j = criar();
    painel().setEnabled(true);
    painel().setRecolhido(false);
    j.show();
    QToolButton* b = painel().Entrada(GetParam().entrada);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(j.PaginaAtiva()->objectName(), GetParam().pagina);
    // Only entries that open the scale-load page pick a sub-page: index 1 for _btnNavBar1Group3,
    // index 0 for _btnConfBalanca.
    if (GetParam().subPagina >= 0) {
        EXPECT_EQ(paginas._abaConfBal->SubPaginaAtiva(), GetParam().subPagina);
    }
}

INSTANTIATE_TEST_SUITE_P(Entradas, JanelaNavegacao,
                         ::testing::Values(Navegacao{"dxNavBar1Item2", "_tabImprimirEtiqueta", -1},
                                           Navegacao{"dxNavBar1Item3", "_tabCadastroDeEtiqueta", -1},
                                           Navegacao{"_btnNavBar1Group2", "_abaSincronizacao", -1},
                                           Navegacao{"_btnNavBar1Group3", "_abaConfBal", 1},
                                           Navegacao{"_btnConfBalanca", "_abaConfBal", 0},
                                           Navegacao{"dxnvbrtmConfirBalIntegrada", "_cxtabBalancaIntegrada",
                                                     -1},
                                           Navegacao{"_btnNavBar1Group5", "_abaLog", -1},
                                           // Groups without an action of their own stay where they are.
                                           Navegacao{"dxNavBar1Group1", "_abaLogin", -1}));

TEST_F(JanelaPrincipal, TheDisabledPaneDoesNotNavigate) {
    T_frmFerramentasMv& j = criar();
    j.show();
    painel().setRecolhido(false);
    // The pane is disabled from creation, so the click is ignored and the login page stays active.
    QTest::mouseClick(painel().Entrada("_btnNavBar1Group5"), Qt::LeftButton);
    EXPECT_EQ(j.PaginaAtiva(), paginas._abaLogin);
}

TEST_F(JanelaPrincipal, EndCommandsCloseTheWindowAndStopTheMonitorBeforeAnnouncingTheEnd) {
    // Both end commands are checked the same way through pointers to members, each on a freshly
    // created window.
    for (auto encerrar : {&T_frmFerramentasMv::_btnNavBar1Group4Click, &T_frmFerramentasMv::Encerrar1Click}) {
        T_frmFerramentasMv& j = criar();
        fechamentos.clear();
        recusarFechar = true; // the close-to-tray rule does not hold back an end command
        QObject::connect(&j, &T_frmFerramentasMv::encerrada, [this] { fechamentos.push_back("encerrada"); });
        j.show();
        (j.*encerrar)();
        EXPECT_TRUE(j.FnEncerrar());
        EXPECT_FALSE(j.isVisible());
        // The "AoFechar" entry must come before the "encerrada" entry pushed by the connection
        // above, so the monitor is stopped before the end is announced.
        EXPECT_EQ(fechamentos, (std::vector<std::string>{"AoFechar", "encerrada"}));
        recusarFechar = false;
    }
}

TEST_F(JanelaPrincipal, TheLoginPagesEndButtonEndsTheProgram) {
    T_frmFerramentasMv& j = criar();
    QSignalSpy encerrada(&j, &T_frmFerramentasMv::encerrada);
    j.show();
    QTest::mouseClick(paginas._abaLogin->_btnEncerrar, Qt::LeftButton);
    EXPECT_TRUE(j.FnEncerrar());
    EXPECT_EQ(encerrada.count(), 1);
}

TEST_F(JanelaPrincipal, AClosedRequestRefusedByTheTrayRuleKeepsEverythingRunning) {
    recusarFechar = true;
    T_frmFerramentasMv& j = criar();
    QSignalSpy encerrada(&j, &T_frmFerramentasMv::encerrada);
    j.show();
    // A refused close returns false and leaves the window visible, with no end signal and nothing
    // stopped.
    EXPECT_FALSE(j.close());
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(encerrada.count(), 0);
    EXPECT_TRUE(fechamentos.empty()) << "the monitor keeps running";
}

TEST_F(JanelaPrincipal, RememberedCredentialsFillTheLoginPage) {
    // The first field "S" marks the credentials as remembered; the window fills the login boxes
    // only in that case.
    lembrado = {"S", "caixa01", "s3nh@"};
    ultimaSincronia = "Data da ultima sicronização : 10/12/2026 08:15:00";
    criar();
    EXPECT_EQ(paginas._abaLogin->_edtLogin->text(), "caixa01");
    EXPECT_EQ(paginas._abaLogin->_edtSenha->text(), "s3nh@");
    EXPECT_TRUE(paginas._abaLogin->_chkLembrar->isChecked());
    EXPECT_EQ(paginas._abaSincronizacao->_lblDataHoraSinc->text().toStdString(), ultimaSincronia);
    EXPECT_EQ(paginas._abaConfBal->_lblUltimaSincFrente->text().toStdString(), ultimaSincronia);
}

TEST_F(JanelaPrincipal, CredentialsNotRememberedLeaveTheBoxesEmpty) {
    lembrado = {"N", "caixa01", "s3nh@"};
    criar();
    EXPECT_TRUE(paginas._abaLogin->_edtLogin->text().isEmpty());
    EXPECT_TRUE(paginas._abaLogin->_edtSenha->text().isEmpty());
    EXPECT_FALSE(paginas._abaLogin->_chkLembrar->isChecked());
    // The fixture's ultimaSincronia was not set in this test, so the sync label stays empty.
    EXPECT_TRUE(paginas._abaSincronizacao->_lblDataHoraSinc->text().isEmpty());
}

TEST_F(JanelaPrincipal, AFailedReadOfTheStoredLoginIsShownAsAnErrorNotice) {
    erroAoCarregar = "Erro : no such table: CONFIG";
    criar();
    // The error reaches the screen as a notice posted to the event loop, so the test waits for it.
    EXPECT_TRUE(test::Aguardar([] { return !mensagensNaTela().isEmpty(); }));
    EXPECT_EQ(mensagensNaTela(), QStringList{"Erro : no such table: CONFIG"});
    EXPECT_TRUE(paginas._abaLogin->_edtLogin->text().isEmpty());
}

TEST_F(JanelaPrincipal, ReloadingTheStoredLoginFromAWorkerUpdatesThePages) {
    T_frmFerramentasMv& j = criar();
    lembrado = {"S", "gerente", "x"};
    ultimaSincronia = "Data da ultima sicronização : 11/12/2026 09:00:00";
    // Reloads on a worker thread after the fixture values changed; AguardarTodos lets the worker's
    // UI steps and completion run.
    trabalhadores.Iniciar([&j] { j.paramentrosInicias(); });
    trabalhadores.AguardarTodos();
    EXPECT_EQ(paginas._abaLogin->_edtLogin->text(), "gerente");
    EXPECT_EQ(paginas._abaConfBal->_lblUltimaSincFrente->text().toStdString(), ultimaSincronia);
    // And from the UI thread itself, which must not wait for itself.
    ultimaSincronia = "";
    // Called on the UI thread itself; the page update must run inline rather than wait for a UI
    // hand-off that would never be served.
    j.paramentrosInicias();
    EXPECT_TRUE(paginas._abaSincronizacao->_lblDataHoraSinc->text().isEmpty());
}

TEST_F(JanelaPrincipal, LogLinesAreAppendedFromAnyThreadAndTheLogIsReadOnly) {
    criar();
    PaginaLog* log = paginas._abaLog;
    log->AdicionarLinha("Produtos Atualizados - 11/12/2026 09:00:00");
    // A line appended from another thread is posted to the UI thread, which is why the block count
    // is awaited below.
    std::thread worker([log] { log->AdicionarLinha("Ocorreu o seguinte erro"); });
    worker.join();
    // Lines keep the order they were appended and are joined by newlines in the read-only log.
    ASSERT_TRUE(test::Aguardar([&] { return paginas._abaLog->_cxmLog->blockCount() >= 2; }));
    EXPECT_EQ(paginas._abaLog->_cxmLog->toPlainText(),
              "Produtos Atualizados - 11/12/2026 09:00:00\nOcorreu o seguinte erro");
    EXPECT_TRUE(paginas._abaLog->_cxmLog->isReadOnly());
}

TEST_F(JanelaPrincipal, TheInstanceMessageShowsTheWindow) {
    T_frmFerramentasMv& j = criar();
    // Minimised and then hidden, so bringing the window forward must both show and restore it.
    j.showMinimized();
    j.hide();
    j.MostrarEmPrimeiroPlano();
    EXPECT_TRUE(j.isVisible());
    EXPECT_FALSE(j.isMinimized());
}

TEST_F(JanelaPrincipal, ShowingTheWindowLeavesNoBoxWithTheCaret) {
    T_frmFerramentasMv& j = criar();
    j.show();
    QApplication::setActiveWindow(&j);
    // Waits for background jobs started when the window was shown, so focus is checked after they
    // finish.
    trabalhadores.AguardarTodos();
    EXPECT_EQ(QApplication::focusWidget(), paginas._abaLogin->_imgLogo);
    EXPECT_EQ(paginas._abaLogin->_edtLogin->textMargins().left(), 5);
    EXPECT_EQ(paginas._abaLogin->_edtSenha->textMargins().left(), 5);
}

} // namespace mvf
