// End to end on a private X server: scale-sim on TCP, the cashier stand-in focused, `mvf balanca
// monitorar` watching, and F4 pressed through XTest as a person would.
#include "support/EscalaSim.h"

#include "support/TempDir.h"
#include "support/XvfbProcesso.h"

#include <gtest/gtest.h>
// After gtest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <filesystem>
#include <thread>

namespace mvf {
namespace {

using namespace std::chrono_literals;
using test::EscalaSim;
using test::ProcessoFilho;
using test::TempDir;
using test::XvfbProcesso;

// Each test gets its own X server, folder and child processes, so nothing a test opens or types
// reaches another test.
class TeclaF4X11Test : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbProcesso>();
        display = XOpenDisplay(xvfb->display().c_str());
        ASSERT_NE(display, nullptr);
    }
    // The monitor is stopped first, then the window programs, and the display is closed last.
    void TearDown() override {
        monitor.reset();
        programas.clear();
        if (display)
            XCloseDisplay(display);
    }

    std::vector<std::pair<std::string, std::string>> ambiente() const {
        // MARIVELTA_HOME points the children at the test folder, which is where iniciarMonitor
        // writes balanca.ini.
        return {{"DISPLAY", xvfb->display()}, {"MARIVELTA_HOME", pasta.path().string()}, {"LC_ALL", "C"}};
    }

    // Starts a window program that writes what it receives to `arquivo`; the last one started has
    // the focus. `nome` is the file name its process runs under.
    void abrirPrograma(const std::string& nome, const std::string& arquivo) {
        std::filesystem::path executavel = MVF_CAIXA_SIM;
        if (nome != executavel.filename()) {
            std::filesystem::copy_file(executavel, pasta / nome);
            executavel = pasta / nome;
        }
        programas.push_back(std::make_unique<ProcessoFilho>(
            std::vector<std::string>{executavel.string(), (pasta / arquivo).string()}, ambiente()));
        ASSERT_EQ(programas.back()->PrimeiraLinha(), "pronto");
    }

    void iniciarMonitor(const EscalaSim& escala) {
        pasta.write("balanca.ini", escala.ini());
        monitor = std::make_unique<ProcessoFilho>(
            std::vector<std::string>{MVF_EXECUTABLE, "balanca", "monitorar"}, ambiente());
        // rfind with position 0 is a prefix test: the first line must begin with "monitorando".
        // Otherwise the line is shown.
        ASSERT_EQ(monitor->PrimeiraLinha().rfind("monitorando", 0), 0u) << monitor->PrimeiraLinha();
    }

    void tecla(KeySym ks, bool abaixo) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, ks), abaixo ? True : False, CurrentTime);
        // Flushes the fake event to the server before returning, so the key order matches the call
        // order.
        XSync(display, False);
    }
    void f4() {
        tecla(XK_F4, true);
        tecla(XK_F4, false);
    }

    std::string recebido(const std::string& arquivo) const {
        return std::filesystem::exists(pasta / arquivo) ? pasta.read(arquivo) : "";
    }

    // Waits (bounded) for the file to hold something.
    std::string esperarRecebido(const std::string& arquivo) const {
        // At most 100 tries of 50 ms, about 5 s, and it stops early as soon as the file has
        // content.
        for (int i = 0; i < 100 && recebido(arquivo).empty(); ++i)
            std::this_thread::sleep_for(50ms);
        return recebido(arquivo);
    }

    std::unique_ptr<XvfbProcesso> xvfb;
    Display* display = nullptr;
    TempDir pasta;
    std::vector<std::unique_ptr<ProcessoFilho>> programas;
    std::unique_ptr<ProcessoFilho> monitor;
};

TEST_F(TeclaF4X11Test, PesoDigitadoNoCaixa) {
    EscalaSim escala(MVF_SCALE_SIM, "1.250");
    abrirPrograma("Marivelta.FrenteCaixa.exe", "caixa.txt");
    iniciarMonitor(escala);
    f4();
    EXPECT_EQ(monitor->linha(10s), "Leitura OK ! | digitado: 1,250");
    EXPECT_EQ(esperarRecebido("caixa.txt"), "1,250\n");
    // Stops cleanly on SIGTERM.
    EXPECT_EQ(monitor->encerrar(SIGTERM), 0);
}

TEST_F(TeclaF4X11Test, OutroProgramaEmFocoNadaDigitado) {
    EscalaSim escala(MVF_SCALE_SIM, "1.250");
    abrirPrograma("Marivelta.FrenteCaixa.exe", "caixa.txt");
    // Started last, the editor holds the focus, so F4 must produce no monitor line and no text in
    // either file.
    abrirPrograma("editor", "editor.txt");
    iniciarMonitor(escala);
    f4();
    EXPECT_EQ(monitor->linha(1500ms), "");
    EXPECT_EQ(recebido("caixa.txt"), "");
    EXPECT_EQ(recebido("editor.txt"), "");
}

TEST_F(TeclaF4X11Test, AltF4NadaDigitado) {
    EscalaSim escala(MVF_SCALE_SIM, "1.250");
    abrirPrograma("Marivelta.FrenteCaixa.exe", "caixa.txt");
    iniciarMonitor(escala);
    // Alt is held across the F4 press and release, so the server sees Alt+F4.
    tecla(XK_Alt_L, true);
    f4();
    tecla(XK_Alt_L, false);
    EXPECT_EQ(monitor->linha(1500ms), "");
    // Alt released: the next F4 reads again.
    f4();
    EXPECT_EQ(monitor->linha(10s), "Leitura OK ! | digitado: 1,250");
    EXPECT_EQ(esperarRecebido("caixa.txt"), "1,250\n");
}

struct CasoAviso {
    const char* nome;
    const char* sequencia;
    const char* aviso;
};

// Reuses the fixture with one parameter per warning case.
class AvisoF4X11Test : public TeclaF4X11Test, public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(AvisoF4X11Test, AvisoENadaDigitado) {
    EscalaSim escala(MVF_SCALE_SIM, GetParam().sequencia);
    abrirPrograma("Marivelta.FrenteCaixa.exe", "caixa.txt");
    iniciarMonitor(escala);
    f4();
    // A warning gives two monitor lines: first with the "aviso: " prefix, then the bare text.
    EXPECT_EQ(monitor->linha(10s), std::string("aviso: ") + GetParam().aviso);
    EXPECT_EQ(monitor->linha(10s), GetParam().aviso);
    EXPECT_EQ(recebido("caixa.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Balanca, AvisoF4X11Test,
    ::testing::Values(CasoAviso{"Vazia", "0", "TimeOut ! Coloque o produto sobre a Balança!"},
                      CasoAviso{"SemResposta", "silencio", "Falha de conexão com a balança!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TeclaF4X11Test, F4DuasVezesDigitaUmaSo) {
    // The scale answers 300 ms late, so the second F4, 30 ms after the first, arrives during the
    // reading. It must add no second line and no second typed weight.
    EscalaSim escala(MVF_SCALE_SIM, "1.250", 300);
    abrirPrograma("Marivelta.FrenteCaixa.exe", "caixa.txt");
    iniciarMonitor(escala);
    f4();
    std::this_thread::sleep_for(30ms);
    f4();
    EXPECT_EQ(monitor->linha(10s), "Leitura OK ! | digitado: 1,250");
    EXPECT_EQ(monitor->linha(1500ms), "");
    EXPECT_EQ(esperarRecebido("caixa.txt"), "1,250\n");
}

} // namespace
} // namespace mvf
