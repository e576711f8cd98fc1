/*
 * Table of Toledo-family answers parsed through TBalanca, plus tests of state the Toledo driver
 * keeps between frames. That state is the protocol it recognised and a divisor that byte 9 of an A
 * frame switches, which lasts until the driver is built again. The fixture holds the Brazilian
 * locale, and each case restores the separator in its own body.
 */
#include "CasoResposta.h"

#include "core/Locale.h"
#include "scale/ConversaoPeso.h"
#include "scale/TBalanca.h"
#include "scale/modelos/BalancaToledo.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

const std::string STX = "\x02", ETX = "\x03", CR = "\r", LF = "\n";

using Caso = test::CasoResposta;

class ParserToledo : public ::testing::TestWithParam<Caso> {
protected:
    // Constructed with the fixture, so every case parses under the Brazilian locale.
    ScopedLocale local{Locale::brazilian()};
};

TEST_P(ParserToledo, LeORespostaComoOModeloManda) {
    const Caso& c = GetParam();
    // Runs before the new TBalanca is built, so a separator left fixed by an earlier case cannot
    // change this one.
    RestaurarSeparadorDecimalBalanca();
    TBalanca balanca;
    balanca.setModelo(c.modelo);
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(c.resposta), c.esperado) << c.nome;
}

// An A frame: STX, status byte at 2, weight at 3-8, ..., CR at 22; byte 9 carries the divisor bit.
std::string quadroA(const std::string& campo, char byte9 = ' ') {
    // With a six-character field the frame is 1 + 1 + 6 + 13 + 1 = 22 characters, so CR is the
    // 22nd; a longer field would shift every later byte.
    std::string s = STX + "0" + campo + std::string(13, ' ') + CR;
    // Index 8 is byte 9 counted from 1, the first space after a six-character field; passing
    // '\x08' there switches the driver to hundredths.
    s[8] = byte9;
    return s;
}

using M = TBalancaModelo;
// Kilograms where a weight is read; letters C and E give -11 and -12. A 2090 frame needs a line
// before its STX, and alone it reads -9. A leading minus with digits gives -2 for plain Toledo but
// a true negative for 2090 (-1.25) and 9091 (-0.5). The 9091 field is whole grams, so "000005"
// gives 0.005 and "012345" gives 12.345. 2090N's result also depends on whether its tare field
// holds a number.
const Caso casosToledo[] = {
    {"vazio", M::balToledo, "", 0},
    {"C com ponto", M::balToledo, STX + "  1.250" + CR, 1.25},
    {"C com virgula", M::balToledo, STX + "01,250" + CR, 1.25},
    {"C sem separador", M::balToledo, STX + "001250" + CR, 1.25},
    {"C com kg", M::balToledo, STX + "1,250kg" + CR, 1.25},
    {"C sem CR", M::balToledo, STX + "001250", 1.25},
    {"B", M::balToledo, STX + "002500" + ETX, 2.5},
    {"B instavel", M::balToledo, STX + "IIIIII" + ETX, -1},
    {"A", M::balToledo, quadroA("001250"), 1.25},
    {"instavel com sinal", M::balToledo, STX + "+III,III" + CR, -1},
    {"negativo III", M::balToledo, STX + "-III,III" + CR, -2},
    {"sobrecarga", M::balToledo, STX + "+SSS,SSS" + CR, -10},
    {"IIIII", M::balToledo, STX + "IIIII" + CR, -1},
    {"NNNNN", M::balToledo, STX + "NNNNN" + CR, -2},
    {"letra C", M::balToledo, STX + "CCCCC" + CR, -11},
    {"letra E", M::balToledo, STX + "EEEEE" + CR, -12},
    {"lixo", M::balToledo, STX + "xyz" + CR, 0},
    {"so STX e CR", M::balToledo, STX + CR, 0},
    {"sinal de menos com numero e negativo", M::balToledo, STX + "-000.500" + CR, -2},
    {"sinal de menos sem separador", M::balToledo, STX + "-000500" + CR, -2},
    {"sinal de mais", M::balToledo, STX + "+000.500" + CR, 0.5},
    {"menos zero", M::balToledo, STX + "-000.000" + CR, 0},
    {"dois STX leem o ultimo", M::balToledo, STX + "009999" + CR + STX + "001250" + CR, 1.25},
    {"P03", M::balToledo, STX + "0  001250      " + CR, 1.25},

    {"2090 uma linha", M::balToledo2090, STX + "ax 0001250abcde", -9},
    {"2090 16", M::balToledo2090, "lixo" + CR + STX + "ax 0001250abcde" + CR, 1.25},
    {"2090 16 negativo", M::balToledo2090, "lixo" + CR + STX + "ar 0001250abcde" + CR, -1.25},
    {"2090 17 centesimos", M::balToledo2090, "lixo" + CR + LF + " " + STX + "x 0001250abcdef", 12.5},
    {"2090 sobrecarga", M::balToledo2090, "a" + CR + STX + "as 0001250abcde", -10},
    {"2090 tamanho errado", M::balToledo2090, "a" + CR + STX + "ax 0001250", -9},
    {"2090 sem STX", M::balToledo2090, "a" + CR + "aax 0001250abcde", -9},
    {"2090 campo nao numerico", M::balToledo2090, "a" + CR + STX + "as IIIIIIIabcde", -9},
    {"2090 vazio", M::balToledo2090, "", -9},

    {"2090N estavel", M::balToledo2090N, STX + "0 0001250000000" + ETX, 1.25},
    {"2090N x sem tara", M::balToledo2090N, STX + "0x0001250000000" + ETX, -1},
    {"2090N r sem tara", M::balToledo2090N, STX + "0r0001250000000" + ETX, -2},
    {"2090N s sem tara", M::balToledo2090N, STX + "0s0001250000000" + ETX, -10},
    {"2090N y com tara", M::balToledo2090N, STX + "0y000125000,100" + ETX, -1},
    {"2090N s com tara", M::balToledo2090N, STX + "0s000125000,100" + ETX, 0},
    {"2090N x com tara mantem", M::balToledo2090N, STX + "0x000125000,100" + ETX, 1.25},
    {"2090N tara nao numerica", M::balToledo2090N, STX + "0 0001250abcdef" + ETX, 0},
    {"2090N peso vazio", M::balToledo2090N, STX + "0 0", 0},

    // The field is whole grams and reads as kilograms.
    {"9091 com espaco", M::balToledo9091_8530_8540, STX + "00 001250", 1.25},
    {"9091 sem espaco", M::balToledo9091_8530_8540, STX + "00001250", 1.25},
    {"9091 cinco gramas", M::balToledo9091_8530_8540, STX + "00 000005" + CR, 0.005},
    {"9091 doze quilos", M::balToledo9091_8530_8540, STX + "00 012345" + CR, 12.345},
    {"9091 zero", M::balToledo9091_8530_8540, STX + "00 000000" + CR, 0},
    {"9091 negativo", M::balToledo9091_8530_8540, STX + "00 -00500" + CR, -0.5},
    {"9091 sem STX", M::balToledo9091_8530_8540, "00 001250", -9},
    {"9091 nao inteiro", M::balToledo9091_8530_8540, STX + "00 0012,5", 0},
    {"9091 vazio", M::balToledo9091_8530_8540, "", -9},

    {"BCS21 estavel", M::balToledoBCS21, STX + "S+0001.250" + CR, 1.25},
    {"BCS21 minusculo", M::balToledoBCS21, STX + "s+0001.250" + CR, 1.25},
    {"BCS21 negativo", M::balToledoBCS21, STX + "S-0001.250" + CR, -2},
    {"BCS21 dinamico", M::balToledoBCS21, STX + "D+0001.250" + CR, -1},
    {"BCS21 outro", M::balToledoBCS21, STX + "XX0001.250" + CR, 0},
    {"BCS21 nao numerico", M::balToledoBCS21, STX + "S+abc" + CR, -9},
    {"BCS21 ultimo STX", M::balToledoBCS21, STX + "S-" + STX + "S+   2,5" + CR, 2.5},

    {"2180 quadro", M::balToledo2180, "`001.250", 1.25},
    {"2180 sem crase", M::balToledo2180, "001.250", 0},
    {"Ti420 quadro", M::balToledoTi420, "x`02,500", 2.5},
};

// One test per entry of casosToledo, each under ParserToledo's locale.
INSTANTIATE_TEST_SUITE_P(Toledo, ParserToledo, ::testing::ValuesIn(casosToledo));

// A C frame reads 1.25. An A frame with '\x08' in byte 9 reads 12.5. A later C frame with the same
// digits also reads 12.5, because the divisor stays with the driver.
TEST(Toledo, ODivisorBaixadoPorUmQuadroValeParaOsSeguintes) {
    ScopedLocale local{Locale::brazilian()};
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balToledo);
    // The cast throws std::bad_cast if the driver is not a TBalancaToledo. The reference is used
    // only while the model stays balToledo.
    auto& toledo = dynamic_cast<TBalancaToledo&>(balanca.BAL());
    // Before any frame has been parsed the driver reports "Não Definido".
    EXPECT_EQ(toledo.Protocolo(), "Não Definido");
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(STX + "001250" + CR), 1.25);
    EXPECT_EQ(toledo.Protocolo(), "Protocolo C");
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(quadroA("001250", '\x08')), 12.5);
    EXPECT_EQ(toledo.Protocolo(), "Protocolo A");
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(STX + "001250" + CR), 12.5);
    // A fresh driver starts again from thousandths.
    balanca.setModelo(TBalancaModelo::balNenhum);
    // Switching through balNenhum and back to balToledo replaces the driver, which clears the
    // divisor set by the A frame.
    balanca.setModelo(TBalancaModelo::balToledo);
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(STX + "001250" + CR), 1.25);
}

// '\x08' as the status byte right after STX sets hundredths, so "001250" gives 12.5 and the frame
// is recognised as P03.
TEST(Toledo, P03ComBitDeDecimaisEUsaOPrimeiroSTX) {
    ScopedLocale local{Locale::brazilian()};
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balToledo);
    std::string quadro = STX + "\x08" + "  001250      " + CR;
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(quadro), 12.5);
    EXPECT_EQ(dynamic_cast<TBalancaToledo&>(balanca.BAL()).Protocolo(), "Protocolo P03");
}

TEST(Toledo, EthRecortaARespostaAteOETX) {
    ScopedLocale local{Locale::brazilian()};
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balToledo);
    // One STX, eleven characters and 48 spaces make 60 characters, so ETX lands at index 60 and is
    // followed by "resto".
    std::string quadro = STX + "02abc001250" + std::string(48, ' ') + ETX + "resto";
    ASSERT_EQ(quadro[60], '\x03');
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(quadro), 1.25);
    EXPECT_EQ(dynamic_cast<TBalancaToledo&>(balanca.BAL()).Protocolo(), "Protocolo Eth");
    // The stored answer is cut to the 60 characters before ETX, which drops the ETX and "resto".
    EXPECT_EQ(balanca.UltimaResposta(), quadro.substr(0, 60));
}

} // namespace
} // namespace mvf
