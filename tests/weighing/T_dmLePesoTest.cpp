/*
 * Tests of the weighing module, built over a scale INI file and a fake keyboard. Each test writes
 * balanca.ini into a temporary folder and builds the module through criar. It then inspects the
 * scale settings applied, the warnings and readings the fake collected, and whether the F4 watch
 * is installed. A loopback port nobody listens on makes opening fail at once, so the settings and
 * error paths run without a scale. Bad INI values surface as exceptions from Pesar or as failed
 * readings after F4, with the port still closed.
 */
#include "TecladoFalso.h"

#include "support/TempDir.h"
#include "weighing/T_dmLePeso.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

using test::TecladoFalso;
using test::TempDir;

// A port nobody listens on: opening fails at once, after the settings were applied.
constexpr const char* kPortaFechada = "TCP:127.0.0.1:1";

// Puts the given keys under a [BALANCA] heading with a CRLF ending; each key line must bring its
// own \r\n.
std::string ini(const std::string& balanca) {
    return "[BALANCA]\r\n" + balanca;
}

class T_dmLePesoTest : public ::testing::Test {
protected:
    // Every test writes balanca.ini before calling this, as the settings, warnings and watch state
    // are checked straight after construction.
    std::unique_ptr<T_dmLePeso> criar() {
        return std::make_unique<T_dmLePeso>(pasta / "balanca.ini", teclado.servicos(), teclado.aoAvisar(),
                                            teclado.aoLer());
    }

    TempDir pasta;
    TecladoFalso teclado;
};

TEST_F(T_dmLePesoTest, ConfiguracoesAplicadasComOModeloPrimeiro) {
    // A model set after the port settings would put them back to the driver's defaults.
    pasta.write("balanca.ini", ini("MODELO=2\r\nPORTA=" + std::string(kPortaFechada) +
                                   "\r\nBAUD_TEXT=4800\r\nDATA_TEXT=7\r\nPARITY=2\r\nSTOP=2\r\nHAND=1\r\n"));
    auto modulo = criar();
    TBalanca& b = modulo->Balanca1();
    EXPECT_EQ(b.Modelo(), TBalancaModelo::balToledo);
    EXPECT_EQ(b.Porta(), kPortaFechada);
    EXPECT_EQ(b.Device().Baud(), 4800);
    EXPECT_EQ(b.Device().Data(), 7);
    EXPECT_EQ(b.Device().Parity(), TSerialParity::pEven);
    EXPECT_EQ(b.Device().Stop(), TSerialStop::s2);
    EXPECT_EQ(b.Device().HandShake(), THandShake::hsXON_XOFF);
    // The closed port is reported, and the module lives on for the next try.
    ASSERT_EQ(teclado.avisos.size(), 1u);
    EXPECT_FALSE(modulo->Monitorando());
}

struct CasoConversao {
    const char* nome;
    const char* chaves;
    const char* mensagem;
};

class ConversaoConfiguracaoTest : public T_dmLePesoTest,
                                  public ::testing::WithParamInterface<CasoConversao> {};

TEST_P(ConversaoConfiguracaoTest, ErroAntesDeAbrirAPorta) {
    pasta.write("balanca.ini", ini(std::string("PORTA=") + kPortaFechada + "\r\n" + GetParam().chaves));
    auto modulo = criar();
    // Seeded with non-empty text so the check below can see Pesar clear the weight even when it
    // throws.
    std::string peso = "antes", resposta = "antes", resultado = "antes";
    try {
        modulo->Pesar(peso, resposta, resultado);
        FAIL() << "Pesar deveria falhar";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().mensagem);
    }
    // The device stays inactive: the conversion error is raised before the port is opened.
    EXPECT_FALSE(modulo->Balanca1().Device().Ativo());
    EXPECT_EQ(peso, "");
}

INSTANTIATE_TEST_SUITE_P(
    Textos, ConversaoConfiguracaoTest,
    ::testing::Values(CasoConversao{"BaudVazio", "MODELO=2\r\nBAUD_TEXT=\r\nDATA_TEXT=8\r\n",
                                    "'' não é um valor inteiro válido"},
                      CasoConversao{"BaudComLetras", "MODELO=2\r\nBAUD_TEXT=9600bps\r\nDATA_TEXT=8\r\n",
                                    "'9600bps' não é um valor inteiro válido"},
                      CasoConversao{"DataPorExtenso", "MODELO=2\r\nBAUD_TEXT=9600\r\nDATA_TEXT=oito\r\n",
                                    "'oito' não é um valor inteiro válido"},
                      CasoConversao{"ModeloForaDaLista", "MODELO=39\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\n",
                                    "Valor inválido para MODELO: 39"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(T_dmLePesoTest, F4ComConfiguracaoInvalidaAvisaENadaDigita) {
    pasta.write("balanca.ini",
                ini("MODELO=2\r\nPORTA=TCP:127.0.0.1:1\r\nBAUD_TEXT=\r\nDATA_TEXT=8\r\nUSAR_BALANCA=1\r\n"));
    auto modulo = criar();
    ASSERT_TRUE(modulo->Monitorando());
    teclado.f4();
    ASSERT_TRUE(teclado.esperarLeituras(1));
    EXPECT_FALSE(teclado.leituras[0].ok);
    EXPECT_EQ(teclado.leituras[0].Mensagem, "'' não é um valor inteiro válido");
    // No keystroke plan was produced, so nothing was typed for the failed reading.
    EXPECT_TRUE(teclado.planos.empty());
    ASSERT_FALSE(teclado.avisos.empty());
    EXPECT_EQ(teclado.avisos.back(), "'' não é um valor inteiro válido");
}

TEST_F(T_dmLePesoTest, MonitoramentoSegueUsarBalanca) {
    // Each pass builds a fresh module over a rewritten file; the previous module is destroyed at
    // the end of its iteration, before the next one is built.
    for (const auto& [valor, monitora] : {std::pair{"1", true}, std::pair{"0", false}}) {
        pasta.write("balanca.ini",
                    ini(std::string("MODELO=2\r\nPORTA=") + kPortaFechada +
                        "\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\nUSAR_BALANCA=" + valor + "\r\n"));
        auto modulo = criar();
        EXPECT_EQ(modulo->Monitorando(), monitora) << valor;
        // The fake's aoTeclar is set only while a module watches keys.
        EXPECT_EQ(teclado.aoTeclar != nullptr, monitora) << valor;
    }
    // Destroyed: the watch is gone.
    EXPECT_EQ(teclado.aoTeclar, nullptr);
}

TEST_F(T_dmLePesoTest, SemArquivoNadaMudaENaoMonitora) {
    auto modulo = criar();
    EXPECT_FALSE(modulo->Monitorando());
    EXPECT_FALSE(modulo->UsarBalanca());
    // With no file, the defaults stay: port COM1, scale use off, and no warning.
    EXPECT_EQ(modulo->Balanca1().Porta(), "COM1");
    EXPECT_TRUE(teclado.avisos.empty());
}

TEST_F(T_dmLePesoTest, VigiaRecusadaAvisaEOModuloSegueSemTeclaDeAtalho) {
    // The fake refuses to install the key watch, so construction must carry on with only a
    // warning.
    teclado.recusarVigia = true;
    pasta.write("balanca.ini", ini(std::string("PORTA=") + kPortaFechada +
                                   "\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\nUSAR_BALANCA=1\r\n"));
    auto modulo = criar();
    EXPECT_FALSE(modulo->Monitorando());
    ASSERT_FALSE(teclado.avisos.empty());
    EXPECT_EQ(teclado.avisos.back(), kErroIniciarMonitoramento);
}

TEST(RespostaLegivelTest, ImprimiveisEComCodigo) {
    // Printable characters appear as they are and others as #code, each followed by a space;
    // quotes and the backtick are coded too, while ~ and space are not.
    EXPECT_EQ(T_dmLePeso::RespostaLegivel("\x02"
                                          "1,2\r"),
              "#2 1 , 2 #13 ");
    EXPECT_EQ(T_dmLePeso::RespostaLegivel("\"'`~ "), "#34 #39 #96 ~   ");
    EXPECT_EQ(T_dmLePeso::RespostaLegivel(std::string("\x7f\xff", 2)), "#127 #255 ");
    EXPECT_EQ(T_dmLePeso::RespostaLegivel(""), "");
}

} // namespace
} // namespace mvf
