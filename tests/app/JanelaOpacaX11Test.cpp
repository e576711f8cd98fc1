#include "AplicacaoQt.h"
#include "ServidorXvfb.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

// Last: Xlib defines macros (None, Bool, Status) that clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace mvf {

namespace {

struct FecharDisplay {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using ConexaoX = std::unique_ptr<Display, FecharDisplay>;

std::string titulo(Display* d, Window w) {
    char* nome = nullptr;
    std::string r;
    if (XFetchName(d, w, &nome) && nome)
        r = nome;
    if (nome)
        XFree(nome);
    return r;
}

// The program's main window while it is mapped and viewable, searched from the root down.
std::optional<Window> janelaVisivel(Display* d, Window w, const std::string& procurado) {
    XWindowAttributes a{};
    if (w != DefaultRootWindow(d) && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
        titulo(d, w) == procurado)
        return w;
    Window raiz = 0, pai = 0;
    Window* filhos = nullptr;
    unsigned int n = 0;
    std::optional<Window> achada;
    if (XQueryTree(d, w, &raiz, &pai, &filhos, &n)) {
        for (unsigned int i = 0; i < n && !achada; ++i)
            achada = janelaVisivel(d, filhos[i], procurado);
        if (filhos)
            XFree(filhos);
    }
    return achada;
}

// The opacity a compositing window manager draws the window with: 0xFFFFFFFF is opaque, and so
// is a window without the property.
unsigned long opacidade(Display* d, Window w) {
    Atom tipo = None;
    int formato = 0;
    unsigned long itens = 0, resto = 0;
    unsigned char* dados = nullptr;
    unsigned long valor = 0xFFFFFFFFul;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_WINDOW_OPACITY", False), 0, 1, False, XA_CARDINAL,
                           &tipo, &formato, &itens, &resto, &dados) == Success &&
        tipo == XA_CARDINAL && formato == 32 && itens == 1)
        valor = *reinterpret_cast<unsigned long*>(dados) & 0xFFFFFFFFul;
    if (dados)
        XFree(dados);
    return valor;
}

class JanelaOpacaX11 : public ::testing::TestWithParam<const char*> {};

} // namespace

// The real program on a real X server: whether it opens its window or starts for the tray (here
// without a notification area, so minimised), the window is never mapped see-through.
TEST_P(JanelaOpacaX11, TheProgramsWindowIsOpaqueWheneverItIsShown) {
    test::ServidorXvfb xvfb;
    ASSERT_FALSE(xvfb.display().isEmpty()) << "Xvfb did not start";
    test::TempDir home;
    home.write("balanca.ini", std::string("[CONFIG]\r\nINICIA_WIN=") + GetParam() + "\r\n");

    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", xvfb.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("MARIVELTA_HOME", QString::fromStdString(home.path().string()));
    env.insert("MARIVELTA_ERP_URL", "https://127.0.0.1:9/api/mobilidade");
    programa.setProcessEnvironment(env);
    programa.start(MVF_PROGRAMA, {});
    ASSERT_TRUE(programa.waitForStarted(10000));

    ConexaoX x(XOpenDisplay(xvfb.display().toLatin1().constData()));
    ASSERT_TRUE(x);
    std::optional<Window> janela;
    const bool mostrada = test::Aguardar(
        [&] {
            XSync(x.get(), False);
            janela = janelaVisivel(x.get(), DefaultRootWindow(x.get()), "Marivelta Vuzurevedev");
            return janela.has_value() || programa.state() == QProcess::NotRunning;
        },
        30000);
    ASSERT_TRUE(mostrada && janela) << "the window was never shown";
    EXPECT_EQ(opacidade(x.get(), *janela), 0xFFFFFFFFul) << "at the moment it was mapped";
    // Once more after the start-up's decision has surely been taken.
    QTest::qWait(1500);
    XSync(x.get(), False);
    if (auto depois = janelaVisivel(x.get(), DefaultRootWindow(x.get()), "Marivelta Vuzurevedev")) {
        EXPECT_EQ(opacidade(x.get(), *depois), 0xFFFFFFFFul) << "after the start-up";
    }

    programa.terminate();
    if (!programa.waitForFinished(10000)) {
        programa.kill();
        programa.waitForFinished(10000);
    }
}

INSTANTIATE_TEST_SUITE_P(InicioJuntoComOSistema, JanelaOpacaX11, ::testing::Values("0", "1"));

} // namespace mvf
