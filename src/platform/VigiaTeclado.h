#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mvf {

// One key event as the Windows low-level hook reports it; the X11 watch translates its events
// into the same form so that one decision serves both systems.
struct EventoTecla {
    int codigoAcao = 0;        // nCode: 0 for an action the hook may act on
    unsigned mensagem = 0;     // wParam: key down, key up, or their Alt ("system") forms
    unsigned teclaVirtual = 0; // virtual-key code
};

inline constexpr unsigned kMensagemTeclaPressionada = 0x0100;  // WM_KEYDOWN
inline constexpr unsigned kMensagemTeclaSolta = 0x0101;        // WM_KEYUP
inline constexpr unsigned kMensagemTeclaSistema = 0x0104;      // WM_SYSKEYDOWN: pressed with Alt
inline constexpr unsigned kMensagemTeclaSistemaSolta = 0x0105; // WM_SYSKEYUP
inline constexpr unsigned kTeclaF4 = 0x73;

// Watches the keyboard of the whole desktop without taking keys away from the focused program.
// The callback runs on the watch's own thread and must return at once: the system waits for it.
class VigiaTeclado {
public:
    using AoTeclar = std::function<void(const EventoTecla&)>;

    virtual ~VigiaTeclado() = default;
    // False with the reason in `erro` when the system refuses the watch.
    virtual bool Iniciar(AoTeclar aoTeclar, std::string& erro) = 0;
    // Removes the watch; after it returns the callback is not called again.
    virtual void Parar() = 0;
};

// The watch of this system (Windows: WH_KEYBOARD_LL; Linux: X11 RECORD).
std::unique_ptr<VigiaTeclado> CriarVigiaTeclado();

} // namespace mvf
