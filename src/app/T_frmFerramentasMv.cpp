/*
 * Runs the main window, with the navigation pane on the left and a stacked page host on the right.
 * Navigation clicks arrive as an action, which is dispatched to a handler that makes a page
 * current and sometimes prepares it. dxFluentDesignFormCreate locks the pane until a login
 * succeeds, and aoValidarLogin unlocks it. Closing asks CicloJanela unless the end flag is set,
 * and then emits encerrada.
 */
#include "app/T_frmFerramentasMv.h"

#include "app/PainelNavegacao.h"
#include "app/TMensageAnimada.h"
#include "app/ThreadUi.h"
#include "app/Trabalhadores.h"
#include "app/pages/PaginaBalancaIntegrada.h"
#include "app/pages/PaginaCadastroEtiqueta.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaHome.h"
#include "app/pages/PaginaImprimirEtiqueta.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaLogin.h"
#include "app/pages/PaginaSincronizacao.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <exception>

namespace mvf {

T_frmFerramentasMv::T_frmFerramentasMv(const PaginasPrincipais& paginas, FonteParametros& fonte,
                                       CicloJanela& ciclo, Trabalhadores& trabalhadores, QWidget* parent)
    : QMainWindow(parent), paginas_(paginas), fonte_(fonte), ciclo_(ciclo), trabalhadores_(trabalhadores) {
    setObjectName("T_frmFerramentasMv");
    setWindowTitle("Marivelta Vuzurevedev");
    setWindowState(Qt::WindowMaximized);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    dxNavBar1 = new PainelNavegacao(central);
    dxNavBar1->setObjectName("dxNavBar1");
    // The page host has no tab headers: a page shows only when code makes it active.
    _pgcPrincipal = new QStackedWidget(central);
    _pgcPrincipal->setObjectName("_pgcPrincipal");
    layout->addWidget(dxNavBar1);
    layout->addWidget(_pgcPrincipal, 1);
    setCentralWidget(central);

    // addWidget reparents each page into the host, which is how the window comes to own them. The
    // order fixes their indexes, with login at 0.
    for (QWidget* pagina : std::initializer_list<QWidget*>{
             paginas_._abaLogin, paginas_._abaHome, paginas_._abaSincronizacao, paginas_._tabImprimirEtiqueta,
             paginas_._tabCadastroDeEtiqueta, paginas_._abaConfBal, paginas_._abaLog,
             paginas_._cxtabBalancaIntegrada})
        _pgcPrincipal->addWidget(pagina);
    _pgcPrincipal->setCurrentWidget(paginas_._abaLogin);

    connect(dxNavBar1, &PainelNavegacao::acionada, this, &T_frmFerramentasMv::acionar);
    connect(paginas_._abaLogin, &PaginaLogin::encerrarSolicitado, this,
            &T_frmFerramentasMv::_btnNavBar1Group4Click);
    connect(paginas_._abaLogin, &PaginaLogin::loginValidado, this, &T_frmFerramentasMv::aoValidarLogin);
    // A synchronization updates the scale-configuration page's label directly, and its log lines
    // are appended to the log page.
    connect(paginas_._abaSincronizacao, &PaginaSincronizacao::ultimaSincroniaAlterada,
            paginas_._abaConfBal->_lblUltimaSincFrente, &QLabel::setText);
    connect(paginas_._abaSincronizacao, &PaginaSincronizacao::recarregarParametros, this,
            &T_frmFerramentasMv::paramentrosInicias);
    PaginaLog* log = paginas_._abaLog;
    connect(paginas_._abaSincronizacao, &PaginaSincronizacao::linhaDeLog, log,
            [log](const QString& linha) { log->AdicionarLinha(linha.toStdString()); });
}

void T_frmFerramentasMv::dxFluentDesignFormCreate() {
    paginas_._cxtabBalancaIntegrada->PreencherModelos();
    ciclo_.PrepararInicio();
    // Nothing to navigate to before a login.
    dxNavBar1->setRecolhido(true);
    dxNavBar1->setEnabled(false);
    paginas_._abaLogin->_lblCarregando->clear();
    paginas_._abaSincronizacao->_lblStatus->clear();
    // The stored login is read off the UI thread; its page changes wait for the message loop, so
    // they run once every start-up module exists.
    trabalhadores_.Iniciar([this] { paramentrosInicias(); });
    ciclo_.CarregarConfiguracao();
}

void T_frmFerramentasMv::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt calls showEvent on every show, including the show() in MostrarEmPrimeiroPlano, so these
    // steps run each time the window is shown, not just once.
    dxFluentDesignFormShow();
}

void T_frmFerramentasMv::dxFluentDesignFormShow() {
    paginas_._tabCadastroDeEtiqueta->OcultarEdicao();
    PaginaLogin* login = paginas_._abaLogin;
    // The worker waits for the UI thread, so this call returns at once and the focus change runs
    // on a later pass of the event loop.
    trabalhadores_.Iniciar([login] { ExecutarNaThreadUi(login, [login] { login->PrepararFoco(); }); });
}

void T_frmFerramentasMv::closeEvent(QCloseEvent* event) {
    // An ignored event leaves the window open and skips both AoFechar and encerrada.
    if (!dxFluentDesignFormCloseQuery()) {
        event->ignore();
        return;
    }
    dxFluentDesignFormClose();
    event->accept();
}

bool T_frmFerramentasMv::dxFluentDesignFormCloseQuery() {
    // Once the end-session handler has set the flag, closing goes ahead without asking
    // CicloJanela.
    if (fnEncerrar_)
        return true;
    return ciclo_.PodeFechar();
}

void T_frmFerramentasMv::dxFluentDesignFormClose() {
    ciclo_.AoFechar();
    // ExecutarPrograma connects this signal to quitting the application, so it is emitted only
    // after AoFechar has run.
    emit encerrada();
}

void T_frmFerramentasMv::AtivarPagina(QWidget* pagina) {
    _pgcPrincipal->setCurrentWidget(pagina);
}

QWidget* T_frmFerramentasMv::PaginaAtiva() const {
    return _pgcPrincipal->currentWidget();
}

void T_frmFerramentasMv::acionar(AcaoNavegacao acao) {
    switch (acao) {
    case AcaoNavegacao::ImprimirEtiqueta:
        dxNavBar1Item2Click();
        break;
    case AcaoNavegacao::CadastroEtiqueta:
        dxNavBar1Item3Click();
        break;
    case AcaoNavegacao::Sincronizacao:
        _btnNavBar1Group2Click();
        break;
    case AcaoNavegacao::CargaBalanca:
        _btnNavBar1Group3Click();
        break;
    case AcaoNavegacao::ConfBalanca:
        _btnConfBalancaClick();
        break;
    case AcaoNavegacao::BalancaIntegrada:
        dxnvbrtmConfirBalIntegradaClick();
        break;
    case AcaoNavegacao::Encerrar:
        _btnNavBar1Group4Click();
        break;
    case AcaoNavegacao::Log:
        _btnNavBar1Group5Click();
        break;
    // Nenhuma does nothing here, and the pane already skips emitting it.
    case AcaoNavegacao::Nenhuma:
        break;
    }
}

void T_frmFerramentasMv::_btnNavBar1Group2Click() {
    AtivarPagina(paginas_._abaSincronizacao);
}

void T_frmFerramentasMv::_btnNavBar1Group3Click() {
    AtivarPagina(paginas_._abaConfBal);
    // One page serves both "Garga Balança" and "Configuração de balança". Sub-page 1 here, versus
    // 0 in _btnConfBalancaClick, picks which part shows.
    paginas_._abaConfBal->SelecionarSubPagina(1);
}

void T_frmFerramentasMv::_btnNavBar1Group4Click() {
    // Setting the flag first makes the close below skip CicloJanela::PodeFechar.
    fnEncerrar_ = true;
    close();
}

void T_frmFerramentasMv::_btnNavBar1Group5Click() {
    AtivarPagina(paginas_._abaLog);
}

void T_frmFerramentasMv::dxNavBar1Item2Click() {
    AtivarPagina(paginas_._tabImprimirEtiqueta);
    paginas_._tabImprimirEtiqueta->ListarProdutos();
}

void T_frmFerramentasMv::dxNavBar1Item3Click() {
    paginas_._tabCadastroDeEtiqueta->PrepararLista();
    AtivarPagina(paginas_._tabCadastroDeEtiqueta);
}

void T_frmFerramentasMv::_btnConfBalancaClick() {
    AtivarPagina(paginas_._abaConfBal);
    paginas_._abaConfBal->SelecionarSubPagina(0);
}

void T_frmFerramentasMv::dxnvbrtmConfirBalIntegradaClick() {
    AtivarPagina(paginas_._cxtabBalancaIntegrada);
}

void T_frmFerramentasMv::Encerrar1Click() {
    _btnNavBar1Group4Click();
}

void T_frmFerramentasMv::paramentrosInicias() {
    try {
        // The read runs on the calling thread, which is a worker when the call comes from
        // dxFluentDesignFormCreate.
        const FonteParametros::Lembrado lembrado = fonte_.CarregarUsuario();
        // Capturing lembrado by reference is sound because ExecutarNaThreadUi waits for the step.
        // An exception thrown inside the step is rethrown here and caught below as well.
        ExecutarNaThreadUi(this, [this, &lembrado] {
            // Only the stored value "S" refills the login fields. Any other value leaves them as
            // they are.
            if (lembrado.Lembrar == "S")
                paginas_._abaLogin->PreencherLembrado(lembrado.NomeLogin, lembrado.senha);
            // The last-sync text is read inside the UI step and written to both labels that show
            // it.
            QString ultima = QString::fromStdString(fonte_.GetUltimaSincronia());
            paginas_._abaSincronizacao->_lblDataHoraSinc->setText(ultima);
            paginas_._abaConfBal->_lblUltimaSincFrente->setText(ultima);
        });
    } catch (const std::exception& e) {
        TMensageAnimada::Show("", e.what(), MsgBoxTypes::mabtErro);
    }
}

void T_frmFerramentasMv::aoValidarLogin() {
    dxNavBar1->setEnabled(true);
    dxNavBar1->setRecolhido(false);
    ciclo_.CarregarConfiguracao();
    // When ConfiguracaoInicial returns true, the user lands on synchronization; otherwise the user
    // lands on the home page.
    AtivarPagina(fonte_.ConfiguracaoInicial() ? static_cast<QWidget*>(paginas_._abaSincronizacao)
                                              : static_cast<QWidget*>(paginas_._abaHome));
}

void T_frmFerramentasMv::MostrarEmPrimeiroPlano() {
    // Only the minimized flag is cleared and the maximized flag added; any other state flags are
    // kept.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

} // namespace mvf
