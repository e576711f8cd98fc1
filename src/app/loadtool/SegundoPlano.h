#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace mvf {

class ControleCargaBalanca;
class PaginaConfBal;
class T_frmFerramentasMv;

// Running in the notification area: the window starts hidden, and about 100 ms later the
// start-up timer shows it or, with "Iniciar Junto com Windows" on, sends it to the tray icon
// ("Abrir", "Encerrar"). Minimising goes to the tray while the switch is on; closing does so
// while FnEncerrar, decided once at start, is false.
class SegundoPlano : public QObject {
    Q_OBJECT
public:
    // `pasta` receives the start script; the start-up timer loads the settings through `carga`.
    SegundoPlano(T_frmFerramentasMv& janela, PaginaConfBal& pagina, ControleCargaBalanca& carga,
                 std::filesystem::path pasta);

    // Window creation: the start script beside the program and the timer; the window stays hidden.
    void PrepararInicio();
    // The close request while FnEncerrar is false: to the tray, close refused.
    bool PodeFechar();
    // The program ends: the start-up timer stops and the tray icon goes.
    void Encerrar();

    void _tmrMinimizarTimer();
    void trycn1Click();
    void aplctnvnts1Minimize();
    void aplctnvnts1Restore();

    QTimer* _tmrMinimizar;
    QSystemTrayIcon* trycn1;
    QMenu* pm1;
    QAction* Abrir1;
    QAction* Encerrar1;

    // Whether the system has a notification area; without one the window is minimised to the
    // taskbar instead of hidden, so it can always be reached. Tests may replace it.
    std::function<bool()> TemAreaNotificacao;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool switchLigado() const;
    void paraAreaNotificacao();

    T_frmFerramentasMv& janela_;
    PaginaConfBal& pagina_;
    ControleCargaBalanca& carga_;
    std::filesystem::path pasta_;
};

} // namespace mvf
