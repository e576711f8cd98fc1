/*
 * Moves the window between the taskbar and the tray icon. The constructor builds a single-shot 100
 * ms timer, the tray menu and icon, and installs itself as the window's event filter.
 * PrepararInicio writes the start script and starts the timer; its handler loads the settings,
 * then sends the window to the tray when _swtchIniciaWin is checked or shows it maximised
 * otherwise. From then on the event filter turns the user's minimise and restore into tray moves
 * while the switch is on, and PodeFechar turns a close into a move to the tray.
 */
#include "app/loadtool/SegundoPlano.h"

#include "app/TMensageAnimada.h"
#include "app/T_frmFerramentasMv.h"
#include "app/loadtool/ControleCargaBalanca.h"
#include "app/pages/PaginaConfBal.h"
#include "platform/TarefaLogon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <exception>

namespace mvf {

SegundoPlano::SegundoPlano(T_frmFerramentasMv& janela, PaginaConfBal& pagina, ControleCargaBalanca& carga,
                           std::filesystem::path pasta)
    : janela_(janela), pagina_(pagina), carga_(carga), pasta_(std::move(pasta)) {
    _tmrMinimizar = new QTimer(this);
    _tmrMinimizar->setObjectName("_tmrMinimizar");
    _tmrMinimizar->setInterval(100);
    // Single-shot, so each start() in PrepararInicio fires the handler once.
    _tmrMinimizar->setSingleShot(true);
    connect(_tmrMinimizar, &QTimer::timeout, this, &SegundoPlano::_tmrMinimizarTimer);

    pm1 = new QMenu(&janela);
    pm1->setObjectName("pm1");
    Abrir1 = pm1->addAction("Abrir");
    Abrir1->setObjectName("Abrir1");
    Encerrar1 = pm1->addAction("Encerrar");
    Encerrar1->setObjectName("Encerrar1");
    connect(Abrir1, &QAction::triggered, this, &SegundoPlano::trycn1Click);
    connect(Encerrar1, &QAction::triggered, &janela, &T_frmFerramentasMv::Encerrar1Click);

    QIcon icone = QApplication::windowIcon();
    // Falls back to a standard style icon when the application has none, so the tray icon is never
    // built with a null icon.
    if (icone.isNull())
        icone = janela.style()->standardIcon(QStyle::SP_ComputerIcon);
    trycn1 = new QSystemTrayIcon(icone, this);
    trycn1->setObjectName("trycn1");
    trycn1->setToolTip("Ferramenta Marivelta");
    trycn1->setContextMenu(pm1);
    // Hidden until the window goes to the tray; trycn1Click and the restore handler hide it again.
    trycn1->hide();
    connect(trycn1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason motivo) {
        // Single and double clicks both reopen the window; the context menu covers the other
        // activation.
        if (motivo == QSystemTrayIcon::Trigger || motivo == QSystemTrayIcon::DoubleClick)
            trycn1Click();
    });

    // The default asks Qt; every caller checks that the function is set before calling it.
    TemAreaNotificacao = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    janela.installEventFilter(this);
}

void SegundoPlano::PrepararInicio() {
    // A folder that refuses the start script must not keep the window from opening.
    try {
        // The program's path and an environment variable's value go as standard strings; an unset
        // variable gives an empty string.
        TutilTarefas::CriarRunBat(pasta_, QCoreApplication::applicationFilePath().toStdString(),
                                  qEnvironmentVariable("MARIVELTA_HOME").toStdString());
    } catch (const std::exception& e) {
        TMensageAnimada::Show("", e.what(), MsgBoxTypes::mabtErro);
    }
    // The window is shown only once the timer has decided between the window and the tray: a
    // window mapped see-through and made opaque later stays invisible under some compositors.
    janela_.setWindowState(Qt::WindowMaximized);
    _tmrMinimizar->start();
}

bool SegundoPlano::switchLigado() const {
    return pagina_._swtchIniciaWin->isChecked();
}

void SegundoPlano::paraAreaNotificacao() {
    // The notice is shown in both branches, tray or taskbar.
    TMensageAnimada::Show("", "Ferramenta Marivelta ativo em segundo plano!", MsgBoxTypes::mabtOk);
    if (TemAreaNotificacao && TemAreaNotificacao()) {
        janela_.hide();
        // Hiding first and then adding the minimised flag keeps a minimised state for the later
        // restore.
        janela_.setWindowState(janela_.windowState() | Qt::WindowMinimized);
        trycn1->show();
    } else {
        janela_.showMinimized();
    }
}

void SegundoPlano::_tmrMinimizarTimer() {
    // Stopping an already fired single-shot timer changes nothing; it keeps the handler from
    // running twice.
    _tmrMinimizar->stop();
    try {
        // A settings error is only shown, so the choice below still runs on whatever the switch
        // holds.
        carga_.CarregarConfiguracao();
    } catch (const std::exception& e) {
        TMensageAnimada::Show("", e.what(), MsgBoxTypes::mabtErro);
    }
    if (switchLigado())
        paraAreaNotificacao();
    else {
        // With the window starting visible, closes end the program; on the tray path FnEncerrar is
        // left unchanged.
        janela_.DefinirFnEncerrar(true);
        janela_.showMaximized();
    }
}

// Reopens from the tray whatever the switch says: icon hidden, then maximised, raised and focused.
void SegundoPlano::trycn1Click() {
    trycn1->hide();
    janela_.showMaximized();
    janela_.raise();
    janela_.activateWindow();
}

void SegundoPlano::aplctnvnts1Minimize() {
    if (switchLigado())
        paraAreaNotificacao();
}

void SegundoPlano::aplctnvnts1Restore() {
    // With the switch off the system's own restore is left alone, matching the minimise handler.
    if (!switchLigado())
        return;
    trycn1->hide();
    janela_.showMaximized();
    janela_.raise();
    janela_.activateWindow();
}

void SegundoPlano::Encerrar() {
    // Stops a pending start-up timer so it cannot show the window once shutdown has begun.
    _tmrMinimizar->stop();
    trycn1->hide();
}

bool SegundoPlano::PodeFechar() {
    if (TemAreaNotificacao && TemAreaNotificacao()) {
        janela_.hide();
        janela_.setWindowState(janela_.windowState() | Qt::WindowMinimized);
        trycn1->show();
    } else {
        janela_.showMinimized();
    }
    // The close is always refused, after hiding to the tray or minimising.
    return false;
}

bool SegundoPlano::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == &janela_ && evento->type() == QEvent::WindowStateChange) {
        auto* mudanca = static_cast<QWindowStateChangeEvent*>(evento);
        // Only the minimised bit of the old and new states is compared.
        bool antes = mudanca->oldState() & Qt::WindowMinimized;
        bool agora = janela_.windowState() & Qt::WindowMinimized;
        // Only the user's minimising and restoring; the tray's own hiding sets the state too.
        if (!antes && agora && janela_.isVisible())
            QTimer::singleShot(0, this, [this] {
                if (janela_.isVisible() && (janela_.windowState() & Qt::WindowMinimized))
                    aplctnvnts1Minimize();
            });
        else if (antes && !agora && janela_.isVisible())
            aplctnvnts1Restore();
    }
    // The event is never consumed; the window still handles its own state change.
    return QObject::eventFilter(objeto, evento);
}

} // namespace mvf
