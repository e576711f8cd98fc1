#pragma once

namespace mvf {

// The steps of the main window's life that the rest of the program answers. They run on the UI
// thread; the composition root (Aplicacao) implements them, tests stand in for it.
class CicloJanela {
public:
    virtual ~CicloJanela() = default;
    // Creation: make the window transparent, write the start-up batch file and start the start-up
    // timer that reveals the window or sends it to the tray.
    virtual void PrepararInicio() = 0;
    // The settings load: at the end of creation and again after every successful login.
    virtual void CarregarConfiguracao() = 0;
    // A close request while FnEncerrar is false: false refuses it (close to tray).
    virtual bool PodeFechar() = 0;
    // The window closes for good: the monitor stops before the program's end is announced.
    virtual void AoFechar() = 0;
};

} // namespace mvf
