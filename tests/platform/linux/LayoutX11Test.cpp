// The typing plan on a real X keyboard map (a private Xvfb with its default US map).
#include "platform/PlanoTeclas.h"
#include "support/VariavelAmbiente.h"
#include "support/XvfbProcesso.h"

#include <gtest/gtest.h>
// After gtest: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>

#include <cstdlib>

namespace mvf {
namespace {

class LayoutX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb = std::make_unique<test::XvfbProcesso>();
        variavel = std::make_unique<test::VariavelAmbiente>("DISPLAY", xvfb->display());
        layout = LayoutDoSistema();
        ASSERT_NE(layout, nullptr);
        display = XOpenDisplay(xvfb->display().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display)
            XCloseDisplay(display);
    }

    std::uint16_t tecla(const char* nome) { return XKeysymToKeycode(display, XStringToKeysym(nome)); }

    std::unique_ptr<test::XvfbProcesso> xvfb;
    std::unique_ptr<test::VariavelAmbiente> variavel;
    std::unique_ptr<LayoutTeclado> layout;
    Display* display = nullptr;
};

TEST_F(LayoutX11Test, PesoComVirgulaEEnter) {
    using T = AcaoTecla::Tipo;
    std::vector<AcaoTecla> esperado;
    for (const char* nome : {"1", "comma", "2", "5", "0"}) {
        const std::uint16_t kc = tecla(nome);
        esperado.push_back({T::Pressionar, kc, kc, 0});
        esperado.push_back({T::Soltar, kc, kc, 0});
        esperado.push_back({T::Pausa, 0, 0, 10});
    }
    const std::uint16_t enter = tecla("Return");
    esperado.push_back({T::Pressionar, enter, enter, 0});
    esperado.push_back({T::Soltar, enter, enter, 0});
    EXPECT_EQ(PlanoDigitacao("1,250", *layout), esperado);
}

TEST_F(LayoutX11Test, ShiftQuandoOCaractereEstaNoNivelDeCimaESemTeclaPulado) {
    using T = AcaoTecla::Tipo;
    const std::uint16_t shift = tecla("Shift_L");
    const std::uint16_t um = tecla("1"); // "!" sits above "1" on the US map
    const std::uint16_t enter = tecla("Return");
    const std::vector<AcaoTecla> esperado = {
        {T::Pressionar, shift, shift, 0}, {T::Pressionar, um, um, 0}, {T::Soltar, um, um, 0},
        {T::Soltar, shift, shift, 0},     {T::Pausa, 0, 0, 10},       {T::Pressionar, enter, enter, 0},
        {T::Soltar, enter, enter, 0}};
    EXPECT_EQ(PlanoDigitacao("!€", *layout), esperado);
}

} // namespace
} // namespace mvf
