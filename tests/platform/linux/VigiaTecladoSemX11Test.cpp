#include "platform/ExecutorTeclas.h"
#include "platform/VigiaTeclado.h"

#include "support/VariavelAmbiente.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace mvf {
namespace {

using test::VariavelAmbiente;

TEST(VigiaTecladoSemX11Test, WaylandSemXRecusaComOMotivo) {
    VariavelAmbiente display("DISPLAY", std::nullopt);
    VariavelAmbiente wayland("WAYLAND_DISPLAY", "wayland-0");
    std::string erro;
    EXPECT_FALSE(CriarVigiaTeclado()->Iniciar([](const EventoTecla&) {}, erro));
    EXPECT_NE(erro.find("Wayland"), std::string::npos) << erro;
    erro.clear();
    EXPECT_EQ(CriarExecutorTeclas(erro), nullptr);
    EXPECT_NE(erro.find("Wayland"), std::string::npos) << erro;
}

TEST(VigiaTecladoSemX11Test, SemSessaoGrafica) {
    VariavelAmbiente display("DISPLAY", std::nullopt);
    VariavelAmbiente wayland("WAYLAND_DISPLAY", std::nullopt);
    std::string erro;
    EXPECT_FALSE(CriarVigiaTeclado()->Iniciar([](const EventoTecla&) {}, erro));
    EXPECT_NE(erro.find("DISPLAY"), std::string::npos) << erro;
}

} // namespace
} // namespace mvf
