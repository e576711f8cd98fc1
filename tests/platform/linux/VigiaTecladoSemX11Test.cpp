#include "platform/ExecutorTeclas.h"
#include "platform/VigiaTeclado.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace mvf {
namespace {

// Sets or clears one environment variable for the test's life.
class VariavelTemporaria {
public:
    VariavelTemporaria(const char* nome, const char* valor) : nome_(nome) {
        if (const char* v = std::getenv(nome))
            antes_ = v;
        if (valor)
            ::setenv(nome, valor, 1);
        else
            ::unsetenv(nome);
    }
    ~VariavelTemporaria() {
        if (antes_)
            ::setenv(nome_, antes_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<std::string> antes_;
};

TEST(VigiaTecladoSemX11Test, WaylandSemXRecusaComOMotivo) {
    VariavelTemporaria display("DISPLAY", nullptr);
    VariavelTemporaria wayland("WAYLAND_DISPLAY", "wayland-0");
    std::string erro;
    EXPECT_FALSE(CriarVigiaTeclado()->Iniciar([](const EventoTecla&) {}, erro));
    EXPECT_NE(erro.find("Wayland"), std::string::npos) << erro;
    erro.clear();
    EXPECT_EQ(CriarExecutorTeclas(erro), nullptr);
    EXPECT_NE(erro.find("Wayland"), std::string::npos) << erro;
}

TEST(VigiaTecladoSemX11Test, SemSessaoGrafica) {
    VariavelTemporaria display("DISPLAY", nullptr);
    VariavelTemporaria wayland("WAYLAND_DISPLAY", nullptr);
    std::string erro;
    EXPECT_FALSE(CriarVigiaTeclado()->Iniciar([](const EventoTecla&) {}, erro));
    EXPECT_NE(erro.find("DISPLAY"), std::string::npos) << erro;
}

} // namespace
} // namespace mvf
