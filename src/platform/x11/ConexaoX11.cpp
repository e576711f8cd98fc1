#include "platform/x11/ConexaoX11.h"

#include <cstdlib>
#include <mutex>

namespace mvf::x11 {

namespace {

// Xlib's default handler ends the process; a window that vanishes between two calls (the focused
// program closing) must only make that one query fail.
int ignorarErro(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

ConexaoX11 AbrirConexao(std::string& erro) {
    static std::once_flag tratador;
    std::call_once(tratador, [] { XSetErrorHandler(ignorarErro); });
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        erro = (wayland && *wayland)
                   ? "sessão Wayland sem X11: o Wayland não deixa um programa ver nem digitar teclas em "
                     "outro; entre numa sessão X11"
                   : "nenhuma sessão X11 (DISPLAY não definido)";
        return nullptr;
    }
    ConexaoX11 conexao(XOpenDisplay(display));
    if (!conexao)
        erro = std::string("não foi possível abrir o display X11 ") + display;
    return conexao;
}

} // namespace mvf::x11
