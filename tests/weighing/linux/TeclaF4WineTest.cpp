// The Windows F4 road under Wine on a private X server (Wine's X11 driver): the cashier stand-in
// built for Windows has the focus, `mvf.exe balanca monitorar` holds the low-level hook, F4 goes
// in through XTest, the reading goes over Winsock to scale-sim and the weight comes back through
// SendInput. Runs when scripts/test-windows.sh names the Windows programs (MVF_WINE_MVF,
// MVF_WINE_CAIXA); skipped otherwise.
#include "support/EscalaSim.h"

#include "support/TempDir.h"
#include "support/XvfbProcesso.h"

#include <gtest/gtest.h>
// After gtest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace mvf {
namespace {

using namespace std::chrono_literals;
using test::EscalaSim;
using test::ProcessoFilho;
using test::TempDir;
using test::XvfbProcesso;

std::string variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? v : "";
}

// Wine shows the Linux root as drive Z:.
std::string caminhoWindows(const std::filesystem::path& p) {
    return "Z:" + p.string();
}

class TeclaF4WineTest : public ::testing::Test {
protected:
    void SetUp() override {
        mvf = variavel("MVF_WINE_MVF");
        caixa = variavel("MVF_WINE_CAIXA");
        wine = variavel("MVF_WINE").empty() ? "/usr/lib/wine/wine64" : variavel("MVF_WINE");
        if (mvf.empty() || caixa.empty())
            GTEST_SKIP() << "sem os programas Windows (MVF_WINE_MVF, MVF_WINE_CAIXA)";
        xvfb = std::make_unique<XvfbProcesso>();
        display = XOpenDisplay(xvfb->display().c_str());
        ASSERT_NE(display, nullptr);
        // A prefix of its own: the Windows suite's prefix runs without a display driver.
        ASSERT_EQ(test::executarPrograma({wine, "wineboot", "-i"}, ambiente()).codigo, 0);
    }
    void TearDown() override {
        programas.clear();
        if (!wine.empty() && display) {
            test::executarPrograma({(std::filesystem::path(wine).parent_path() / "wineserver").string(), "-k"},
                                   ambiente());
        }
        if (display)
            XCloseDisplay(display);
    }

    std::vector<std::pair<std::string, std::string>> ambiente() const {
        return {{"DISPLAY", xvfb->display()},
                {"WINEPREFIX", (pasta / "wine").string()},
                {"WINEDEBUG", "-all"},
                {"WINEDLLOVERRIDES", "mscoree,mshtml="},
                {"MARIVELTA_HOME", caminhoWindows(pasta.path())},
                // Wine takes the Windows user locale from these: a Brazilian system types "1,250".
                {"LC_ALL", "pt_BR.UTF-8"},
                {"LANG", "pt_BR.UTF-8"}};
    }

    ProcessoFilho& iniciar(std::vector<std::string> args) {
        args.insert(args.begin(), wine);
        programas.push_back(std::make_unique<ProcessoFilho>(std::move(args), ambiente()));
        return *programas.back();
    }

    void tecla(KeySym ks, bool abaixo) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, ks), abaixo ? True : False, CurrentTime);
        XSync(display, False);
    }

    std::string recebido() const {
        return std::filesystem::exists(pasta / "caixa.txt") ? pasta.read("caixa.txt") : "";
    }

    std::string mvf, caixa, wine;
    std::unique_ptr<XvfbProcesso> xvfb;
    Display* display = nullptr;
    TempDir pasta;
    std::vector<std::unique_ptr<ProcessoFilho>> programas;
};

TEST_F(TeclaF4WineTest, HookLeESendInputDigitaNoCaixa) {
    EscalaSim escala(MVF_SCALE_SIM, "1.250");
    pasta.write("balanca.ini", escala.ini());
    ASSERT_EQ(iniciar({caixa, caminhoWindows(pasta / "caixa.txt")}).PrimeiraLinha(), "pronto");
    ProcessoFilho& monitor = iniciar({mvf, "balanca", "monitorar"});
    ASSERT_EQ(monitor.PrimeiraLinha().rfind("monitorando", 0), 0u) << monitor.PrimeiraLinha();
    // With no window manager the X focus follows the pointer: put it over the cashier's window, as
    // a click would, so that Wine's X11 driver receives the key.
    XTestFakeMotionEvent(display, 0, 100, 50, CurrentTime);
    XSync(display, False);
    tecla(XK_F4, true);
    tecla(XK_F4, false);
    EXPECT_EQ(monitor.linha(20s), "Leitura OK ! | digitado: 1,250");
    for (int i = 0; i < 100 && recebido().empty(); ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(recebido(), "1,250\n");
}

} // namespace
} // namespace mvf
