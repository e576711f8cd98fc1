#include "platform/ProcessoPrimeiroPlano.h"
#include "platform/linux/NomeProcessoLinux.h"
#include "platform/x11/ConexaoX11.h"

#include <X11/Xatom.h>

#include <mutex>

namespace mvf {

namespace {

// One 32-bit item of a window property (a window or a PID); 0 when the window has none.
unsigned long propriedade(Display* d, Window w, Atom nome, Atom tipo) {
    Atom tipoReal = None;
    int formato = 0;
    unsigned long itens = 0, restantes = 0;
    unsigned char* valor = nullptr;
    unsigned long resultado = 0;
    if (XGetWindowProperty(d, w, nome, 0, 1, False, tipo, &tipoReal, &formato, &itens, &restantes, &valor) ==
            Success &&
        valor && tipoReal == tipo && formato == 32 && itens == 1)
        resultado = *reinterpret_cast<unsigned long*>(valor);
    if (valor)
        XFree(valor);
    return resultado;
}

class ProcessoPrimeiroPlanoX11 final : public ProcessoPrimeiroPlano {
public:
    std::string Nome() override {
        std::lock_guard<std::mutex> trava(mutex_);
        if (!conexao_) {
            std::string erro;
            conexao_ = x11::AbrirConexao(erro);
            if (!conexao_)
                return "";
            janelaAtiva_ = XInternAtom(conexao_.get(), "_NET_ACTIVE_WINDOW", False);
            pid_ = XInternAtom(conexao_.get(), "_NET_WM_PID", False);
        }
        const unsigned long pid = pidDaJanela(janelaFocada());
        return pid ? NomeProgramaDoProcesso(static_cast<pid_t>(pid)) : "";
    }

private:
    // The window manager's active window when there is one; otherwise the input focus.
    Window janelaFocada() {
        Display* d = conexao_.get();
        const Window raiz = DefaultRootWindow(d);
        if (Window ativa = propriedade(d, raiz, janelaAtiva_, XA_WINDOW))
            return ativa;
        Window foco = None;
        int volta = 0;
        XGetInputFocus(d, &foco, &volta);
        return foco == PointerRoot ? None : foco;
    }

    // Focus often sits on a child of the program's top-level window; the PID is on the latter.
    unsigned long pidDaJanela(Window w) {
        Display* d = conexao_.get();
        const Window raiz = DefaultRootWindow(d);
        while (w != None && w != raiz) {
            if (unsigned long pid = propriedade(d, w, pid_, XA_CARDINAL))
                return pid;
            Window raizQ = None, pai = None;
            Window* filhos = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(d, w, &raizQ, &pai, &filhos, &n))
                return 0;
            if (filhos)
                XFree(filhos);
            w = pai;
        }
        return 0;
    }

    std::mutex mutex_;
    x11::ConexaoX11 conexao_;
    Atom janelaAtiva_ = None;
    Atom pid_ = None;
};

} // namespace

std::unique_ptr<ProcessoPrimeiroPlano> CriarProcessoPrimeiroPlano() {
    return std::make_unique<ProcessoPrimeiroPlanoX11>();
}

} // namespace mvf
