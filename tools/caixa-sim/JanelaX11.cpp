/*
 * X11 form of RodarJanela: it opens the display named by the environment, creates a plain window,
 * tags it with the process id and asks for the window manager's close message. The event loop
 * gives the window the input focus on its first MapNotify and then calls `pronto` once. Each
 * KeyPress edits a string that is redrawn as "Quantidade: ..."; Enter or keypad Enter hands the
 * string to aoReceberLinha and clears it. The close message ends the loop, after which the GC,
 * window and display are released.
 */
#include "Janela.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <iostream>
#include <unistd.h>

namespace caixa {

namespace {

// The whole window is cleared and the label redrawn at (10, 30) on every call, so a shortened
// field leaves no stale text.
void desenhar(Display* d, Window w, GC gc, const std::string& campo) {
    XClearWindow(d, w);
    const std::string rotulo = "Quantidade: " + campo;
    XDrawString(d, w, gc, 10, 30, rotulo.c_str(), static_cast<int>(rotulo.size()));
}

} // namespace

int RodarJanela(const std::string& titulo, const std::function<void(const std::string&)>& aoReceberLinha,
                const std::function<void()>& pronto) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::cerr << "caixa-sim: sem display X11\n";
        return 1;
    }
    const int tela = DefaultScreen(d);
    Window w = XCreateSimpleWindow(d, RootWindow(d, tela), 0, 0, 360, 50, 1, BlackPixel(d, tela),
                                   WhitePixel(d, tela));
    XStoreName(d, w, titulo.c_str());
    // What window managers and the hot key use to tell which program owns the window.
    const long pid = static_cast<long>(::getpid());
    // Format 32 data is passed to Xlib as an array of long, hence the long holding the pid.
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    Atom fechar = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &fechar, 1);
    // StructureNotifyMask is what delivers the MapNotify used below to take the focus.
    XSelectInput(d, w, KeyPressMask | ExposureMask | StructureNotifyMask);
    XMapRaised(d, w);
    GC gc = XCreateGC(d, w, 0, nullptr);
    XSetForeground(d, gc, BlackPixel(d, tela));

    std::string campo;
    bool focado = false;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        // The focus is set only once the window is mapped, since X rejects focus on a window that
        // is not viewable. XSync makes the focus take effect before `pronto` announces readiness.
        if (e.type == MapNotify && !focado) {
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
            XSync(d, False);
            focado = true;
            pronto();
        } else if (e.type == Expose) {
            desenhar(d, w, gc, campo);
        } else if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == fechar) {
            break;
        } else if (e.type == KeyPress) {
            char texto[16];
            KeySym ks = NoSymbol;
            // Fills up to 16 bytes of text and the keysym. The keysym decides Enter and BackSpace,
            // and the bytes are used for everything else.
            const int n = XLookupString(&e.xkey, texto, sizeof texto, &ks, nullptr);
            if (ks == XK_Return || ks == XK_KP_Enter) {
                aoReceberLinha(campo);
                campo.clear();
            } else if (ks == XK_BackSpace) {
                if (!campo.empty())
                    campo.pop_back();
            } else if (n > 0 && static_cast<unsigned char>(texto[0]) >= 32) {
                campo.append(texto, static_cast<std::size_t>(n));
            }
            // Redrawn after every key press, even when the field did not change.
            desenhar(d, w, gc, campo);
        }
    }
    XFreeGC(d, gc);
    XDestroyWindow(d, w);
    XCloseDisplay(d);
    return 0;
}

} // namespace caixa
