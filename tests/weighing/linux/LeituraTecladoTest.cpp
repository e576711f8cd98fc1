// The module against the real scale stand-in on loopback, with the keyboard played by the test.
#include "TecladoFalso.h"
#include "support/EscalaSim.h"

#include "core/Locale.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <thread>

namespace mvf {
namespace {

using test::EscalaSim;
using test::TecladoFalso;
using test::TempDir;

// A module pointed at scale-sim, with the keyboard played by the test.
struct Cenario {
    explicit Cenario(const std::string& sequencia, int atrasoMs = 0, bool usarBalanca = true)
        : escala(MVF_SCALE_SIM, sequencia, atrasoMs) {
        pasta.write("balanca.ini", escala.ini(usarBalanca));
        modulo = std::make_unique<T_dmLePeso>(pasta / "balanca.ini", teclado.servicos(), teclado.aoAvisar(),
                                              teclado.aoLer());
    }

    EscalaSim escala;
    TempDir pasta;
    TecladoFalso teclado;
    // Declared last, so the module is built after the keyboard and destroyed before it, while the
    // pointers its factories captured are still valid.
    std::unique_ptr<T_dmLePeso> modulo;
};

struct CasoLeitura {
    const char* nome;
    const char* sequencia;
    char decimal;
    bool ok;
    const char* digitado; // keys of the plan, "" when nothing is typed
    const char* mensagem;
};

class LeituraTecladoTest : public ::testing::TestWithParam<CasoLeitura> {};

// Each case presses F4 once and waits for one reading. On success there must be exactly one plan
// and no warning. On failure there must be no plan and one warning whose text equals the reading's
// message.
TEST_P(LeituraTecladoTest, F4LeDigitaOuAvisa) {
    const CasoLeitura& c = GetParam();
    Locale local = Locale::brazilian();
    // The typed separator follows the locale: a scale sending "1.250" gives "1,250<Enter>" with
    // ',' and "1.250<Enter>" with '.'.
    local.decimalSeparator = c.decimal;
    ScopedLocale escopo(local);
    Cenario cenario(c.sequencia);
    TecladoFalso& teclado = cenario.teclado;

    teclado.f4();
    ASSERT_TRUE(teclado.esperarLeituras(1));
    // Held to the end of the test, because the module's thread writes these vectors under the same
    // mutex.
    std::lock_guard<std::mutex> trava(teclado.mutex);
    EXPECT_EQ(teclado.leituras[0].ok, c.ok);
    EXPECT_EQ(teclado.leituras[0].Mensagem, c.mensagem);
    if (c.ok) {
        ASSERT_EQ(teclado.planos.size(), 1u);
        EXPECT_EQ(test::teclasDigitadas(teclado.planos[0]), c.digitado);
        EXPECT_TRUE(teclado.avisos.empty());
    } else {
        EXPECT_TRUE(teclado.planos.empty());
        ASSERT_EQ(teclado.avisos.size(), 1u);
        EXPECT_EQ(teclado.avisos[0], c.mensagem);
    }
}

// The nome field becomes each case's test name. MeioQuilo shows that "0.5" is typed with three
// decimals, as "0,500".
INSTANTIATE_TEST_SUITE_P(
    Balanca, LeituraTecladoTest,
    ::testing::Values(
        CasoLeitura{"PesoVirgula", "1.250", ',', true, "1,250<Enter>", "Leitura OK !"},
        CasoLeitura{"PesoPonto", "1.250", '.', true, "1.250<Enter>", "Leitura OK !"},
        CasoLeitura{"MeioQuilo", "0.5", ',', true, "0,500<Enter>", "Leitura OK !"},
        CasoLeitura{"BalancaVazia", "0", ',', false, "", "TimeOut !\r\nColoque o produto sobre a Balança!"},
        CasoLeitura{"Instavel", "instavel", ',', false, "", "Peso Instavel ! \r\nTente Nova Leitura"},
        CasoLeitura{"Negativo", "negativo", ',', false, "", "Peso Negativo !"},
        CasoLeitura{"Sobrepeso", "sobrecarga", ',', false, "", "Sobrepeso !"},
        CasoLeitura{"SemResposta", "silencio", ',', false, "", "Falha de conexão com a balança!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(LeituraTecladoConcorrenciaTest, SegundoF4DuranteLeituraEIgnorado) {
    // The scale answers 400 ms late, so an F4 sent 50 ms after the first arrives while the first
    // reading is still running.
    Cenario cenario("1.250", 400);
    TecladoFalso& teclado = cenario.teclado;

    teclado.f4();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    teclado.f4();
    ASSERT_TRUE(teclado.esperarLeituras(1));
    // Time for a second reading to show up if one had been queued.
    EXPECT_FALSE(teclado.esperarLeituras(2, std::chrono::seconds(2)));
    std::lock_guard<std::mutex> trava(teclado.mutex);
    EXPECT_EQ(teclado.planos.size(), 1u);
}

// Once a reading has finished, F4 is accepted again and a second reading follows.
TEST(LeituraTecladoConcorrenciaTest, F4DepoisDaLeituraLeDeNovo) {
    Cenario cenario("1.250");
    TecladoFalso& teclado = cenario.teclado;
    teclado.f4();
    ASSERT_TRUE(teclado.esperarLeituras(1));
    teclado.f4();
    ASSERT_TRUE(teclado.esperarLeituras(2));
}

// F4 with another program in focus, then a system-key message and a key release with the cashier
// in focus: none of the three may start a reading.
TEST(LeituraTecladoFocoTest, OutroProgramaOuTeclaQueNaoPedeNaoLe) {
    Cenario cenario("1.250");
    TecladoFalso& teclado = cenario.teclado;
    {
        std::lock_guard<std::mutex> trava(teclado.mutex);
        teclado.nomeEmFoco = "gedit";
    }
    teclado.f4();
    {
        std::lock_guard<std::mutex> trava(teclado.mutex);
        teclado.nomeEmFoco = kProgramaCaixa;
    }
    teclado.teclar(kMensagemTeclaSistema); // Alt+F4
    teclado.teclar(kMensagemTeclaSolta);
    EXPECT_FALSE(teclado.esperarLeituras(1, std::chrono::seconds(1)));
    EXPECT_TRUE(teclado.planos.empty());
}

TEST(PesarTest, DevolveRotulosDaLeitura) {
    // Built with usarBalanca false and calling Pesar directly, so no F4 is involved.
    Cenario cenario("1.250", 0, false);
    TecladoFalso& teclado = cenario.teclado;
    T_dmLePeso& modulo = *cenario.modulo;
    ScopedLocale escopo(Locale::brazilian());
    std::string peso, resposta, resultado;
    ASSERT_TRUE(modulo.Pesar(peso, resposta, resultado));
    EXPECT_EQ(peso, "1,250");
    EXPECT_FALSE(resposta.empty());
    EXPECT_EQ(resultado, "Leitura OK !");
    // The weight is returned both as text in the locale's format and as a number.
    EXPECT_DOUBLE_EQ(modulo.PesoLido(), 1.25);
    // The hot key was not asked for, and a test reading types nothing.
    EXPECT_FALSE(modulo.Monitorando());
    EXPECT_TRUE(teclado.planos.empty());
}

} // namespace
} // namespace mvf
