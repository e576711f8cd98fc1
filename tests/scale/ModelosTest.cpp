/*
 * Table-driven checks that TBalanca::InterpretarRepostaPeso turns each scale model's raw answer
 * into the expected weight or status number. Each case pairs a model, an answer built from framing
 * bytes and the value the parse must return. The fixture restores the scale's decimal separator
 * and holds the Brazilian locale for every case, so a separator fixed by one model cannot leak
 * into the next. Further tests switch models on a single TBalanca to check the separator, the read
 * positions and the Siciliano protocol. The last tests check the catalogue that maps each model's
 * ordinal to its display name and parses a model back from text.
 */
#include "CasoResposta.h"

#include "core/Locale.h"
#include "scale/ConversaoPeso.h"
#include "scale/TBalanca.h"
#include "scale/modelos/BalancaSiciliano.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

// Kept as std::string rather than char literals so that an expression like STX + "001250" + ETX
// concatenates through std::string's operator+.
const std::string STX = "\x02", ETX = "\x03", CR = "\r", LF = "\n", SOH = "\x01";

using Caso = test::CasoResposta;

// Each case from casos runs as a separate test through this fixture, so the locale and the
// separator are set up again for every answer.
class ParserModelo : public ::testing::TestWithParam<Caso> {
protected:
    // A case may fix the scale separator, as TRU-Test does, and a later case would then read its
    // digits under the wrong one; restoring it first lets every case start from the locale's
    // separator.
    void SetUp() override { RestaurarSeparadorDecimalBalanca(); }
    // Constructed with the fixture, so the Brazilian locale stays in force for the whole case
    // body.
    ScopedLocale local{Locale::brazilian()};
};

// A new TBalanca for each case, so no state a driver keeps between frames can change another
// case's result.
TEST_P(ParserModelo, LeORespostaComoOModeloManda) {
    const Caso& c = GetParam();
    TBalanca balanca;
    // The model chosen here decides which parser InterpretarRepostaPeso applies to the answer.
    balanca.setModelo(c.modelo);
    // Exact double comparison within a few ULPs; the case name goes to the failure message because
    // parameterised tests are otherwise named only by index.
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(c.resposta), c.esperado) << c.nome;
}

using M = TBalancaModelo;

// Builds fixed-width frames. For example, repete(' ', 17) puts the weight seven characters after
// the WT1000 status digit, and repete('x', 13) fills Marel's header.
std::string repete(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// Expected values are kilograms where a weight is read. The case names pair -1 with unstable
// answers, -2 with negative ones and -10 with overload. Unreadable or empty text gives 0 for some
// models and -9 for others (Digitron, Marel, WT3000IR). Traced examples: Siciliano IP10 takes
// gross minus tare, 2,000 - 0,750 = 1.25, and a tare above the gross gives -2. AFTS reads its
// field reversed, since "052,10" back to front is "01,250". LucasTec prefers the L tag and
// otherwise uses B. Muller without ETX keeps 1250 unscaled.
const Caso casos[] = {
    {"Filizola gramas", M::balFilizola, STX + "001250" + ETX, 1.25},
    {"Filizola virgula", M::balFilizola, STX + "1,250" + ETX, 1.25},
    {"Filizola ponto", M::balFilizola, STX + "1.250" + ETX, 1.25},
    {"Filizola instavel", M::balFilizola, STX + "IIIIII" + ETX, -1},
    {"Filizola negativo", M::balFilizola, STX + "NNNNNN" + ETX, -2},
    {"Filizola sobrecarga", M::balFilizola, STX + "SSSSSS" + ETX, -10},
    {"Filizola ate o CR", M::balFilizola, STX + "002000" + CR, 2},
    {"Filizola quadro longo", M::balFilizola, STX + "00125000000" + ETX, 1.25},
    {"Filizola vazio", M::balFilizola, "", 0},
    {"Filizola lixo", M::balFilizola, STX + "xx" + ETX, 0},

    {"Urano", M::balUrano, "PESO L: 1,250kg", 1.25},
    {"Urano gramas", M::balUrano, "PESO L: 01250kg", 1.25},
    {"Urano instavel", M::balUrano, " xPESO L: 1,250kg", -1},
    {"Urano negativo", M::balUrano, "PESO L:-1,250kg", -2},
    {"Urano lixo", M::balUrano, "PESO L: abcdekg", 0},
    {"Urano vazio", M::balUrano, "", 0},
    {"Urano sobrecarga nao existe", M::balUrano, "PESO L: SSSSSSkg", 0},
    {"UranoUDC", M::balUranoUDC, "PESO L: 2,500kg", 2.5},

    {"Urano POP", M::balUranoPOP, "PESO L: 1,250kg   ", 1.25},
    {"Urano POP tara", M::balUranoPOP, "TARA: 0,100kg", 0},
    {"Urano POP kg", M::balUranoPOP, "0001,250kg", 1.25},
    {"Urano POP nada", M::balUranoPOP, "xyz", 0},
    {"Urano POP sobrecarga nao existe", M::balUranoPOP, "SSSSSSkg", 0},
    {"Urano POP instavel", M::balUranoPOP, " IIIIIkg", -1},
    {"Urano POP negativo", M::balUranoPOP, "PESO L: N     kg", -2},

    {"Rinnert com ETX", M::balRinnert, "+01.250" + ETX, 1.25},
    {"Rinnert sem ETX", M::balRinnert, "+01.250", 1.25},
    {"Rinnert instavel", M::balRinnert, "+IIIIII", -1},
    {"Rinnert vazio", M::balRinnert, "", 0},
    {"Muller com ETX", M::balMuller, "+01.250" + ETX, 1.25},
    {"Muller sem ETX so digitos", M::balMuller, "+01.250", 1250},
    {"Muller sem digitos", M::balMuller, "+IIIIII", 0},

    {"LucasTec liquido", M::balLucasTec, STX + "L 1,250 kg L T 0,000 kg T B 1,250 kg B ", 1.25},
    {"LucasTec bruto abaixo da tara", M::balLucasTec, STX + "L 0,000 kg L T 2,000 kg T B 1,000 kg B ", -2},
    {"LucasTec sem liquido usa bruto", M::balLucasTec, "T 0,500 kg T B 1,500 kg B ", 1.5},
    {"LucasTec sem tag B", M::balLucasTec, STX + "L 1,250 kg L", 0},
    {"LucasTec numero sem espaco antes", M::balLucasTec, "1,250 kg B ", 0},
    {"LucasTec vazio", M::balLucasTec, "", 0},

    {"Magna", M::balMagna, "\t 01,250kg\r", 1.25},
    {"Magna gramas", M::balMagna, "\t 01250kg\r", 1.25},
    {"Magna negativo", M::balMagna, "N-1,250kg\r", -2},
    {"Magna campo longo", M::balMagna, "\t 1250 000 000k\r", 1.25},
    {"Magna lixo", M::balMagna, "\t abckg\r", 0},

    {"Digitron", M::balDigitron, STX + "000125" + ETX, 1.25},
    {"Digitron virgula", M::balDigitron, "01,25", 1.25},
    {"Digitron instavel", M::balDigitron, "IIIIII", -1},
    {"Digitron lixo", M::balDigitron, "xxxx", -9},
    {"Digitron vazio", M::balDigitron, "", -9},
    {"Digitron so STX ETX", M::balDigitron, STX + ETX, -9},
    {"Digitron UL D", M::balDigitron_UL, "D000125", 1.25},
    {"Digitron UL @", M::balDigitron_UL, "@000125", 1.25},
    {"Digitron UL DE", M::balDigitron_UL, "DE00125", 1.25},
    {"Digitron UL so D", M::balDigitron_UL, "D", -9},
    {"Digitron UL negativo", M::balDigitron_UL, "Nxxx", -2},
    {"Digitron UL vazio", M::balDigitron_UL, "", -9},

    {"Magellan ponto", M::balMagellan, STX + "1.250" + CR, 1.25},
    {"Magellan gramas ETX", M::balMagellan, STX + "01250" + ETX, 1.25},
    {"Magellan instavel", M::balMagellan, STX + "IIIIII" + CR, -1},
    {"Magellan longo", M::balMagellan, STX + "0001250" + "\x08" + repete(' ', 12), 12.5},
    {"Magellan vazio", M::balMagellan, "", 0},

    {"Lider estavel", M::balLider, "  1.250E" + STX, 1.25},
    {"Lider com SOH", M::balLider, SOH + "  1.250E" + STX + SOH + "  2.000I" + STX, 1.25},
    {"Lider instavel", M::balLider, SOH + " 1.250I" + STX, -1},
    {"Lider lixo", M::balLider, "xyz", 0},
    {"Lider vazio", M::balLider, "", 0},

    {"Saturno", M::balSaturno, "001,250", 1.25},
    {"Saturno com E", M::balSaturno, "001,250E", 1.25},
    {"Saturno bit alto", M::balSaturno, "\xB0\xB0\xB1,\xB2\xB5\xB0", 1.25},
    {"Saturno CR LF textuais", M::balSaturno, "001,250[CR][LF]\r\n", 1.25},
    {"Saturno instavel", M::balSaturno, "IIIIII", -1},
    {"Saturno sobrecarga", M::balSaturno, "SOBRE", -10},
    {"Saturno vazio", M::balSaturno, "  ", 0},

    {"AFTS invertido", M::balAFTS, "x052,10   ", 1.25},
    {"AFTS ponto", M::balAFTS, "x052.10", 1.25},
    {"AFTS instavel", M::balAFTS, "xIIIIII", -1},
    {"AFTS vazio", M::balAFTS, "", 0},

    {"Libratek estavel", M::balLibratek, "ST,GS, 001.250 kg", 1.25},
    {"Libratek negativo", M::balLibratek, "OL,GS,-999.999 kg", -2},
    {"Libratek sobrecarga", M::balLibratek, "OL,GS,+999.999 kg", -10},
    {"Libratek instavel", M::balLibratek, "US,GS, 001.250 kg", -1},
    {"Libratek outro", M::balLibratek, "XX,GS, 001.250 kg", 0},
    {"Libratek campo ruim", M::balLibratek, "ST,GS, abc", -9},

    {"WT3000IR estavel", M::balLibratekWT3000IR, "ST,GS,+0001.250kg\r\n", 1.25},
    {"WT3000IR negativo", M::balLibratekWT3000IR, "OL,GS,-0001.250kg", -2},
    {"WT3000IR sobrecarga", M::balLibratekWT3000IR, "OL,GS,+0001.250kg", -10},
    {"WT3000IR instavel", M::balLibratekWT3000IR, "US,GS,+0001.250kg", -1},
    {"WT3000IR outro", M::balLibratekWT3000IR, "XX,GS,+0001.250kg", -9},

    {"Micheletti", M::balMicheletti, "xxx01,250 ", 1.25},
    {"Micheletti lixo", M::balMicheletti, "xxxabc", 0},
    {"Micheletti vazio", M::balMicheletti, "", 0},

    {"Alfa centesimos", M::balAlfa, "xxxx001250", 12.5},
    {"Alfa decimal", M::balAlfa, "xxxx01,250", 1.25},
    {"Alfa instavel", M::balAlfa, "IxxxIIIIII", -1},
    {"Alfa campo vazio", M::balAlfa, "xxxx", 0},
    {"Alfa vazio", M::balAlfa, "", 0},

    {"WT1000", M::balWeightechWT1000, LF + "0" + repete(' ', 17) + "001.250", 1.25},
    {"WT1000 instavel", M::balWeightechWT1000, LF + "1" + repete(' ', 17) + "001.250", -1},
    {"WT1000 tamanho errado", M::balWeightechWT1000, LF + "0" + repete(' ', 10), 0},
    {"WT1000 sem LF", M::balWeightechWT1000, "0" + repete(' ', 17) + "002.000", 2},
    {"WT3000 ABS", M::balWeightechWT3000_ABS, LF + "0      001.250  ", 1.25},
    {"WT3000 ABS lixo", M::balWeightechWT3000_ABS, LF + "0      abcdefg  ", 0},

    {"Marel", M::balMarelCG62XL, STX + repete('x', 13) + "  1.250  ", 1.25},
    {"Marel gramas sem divisao", M::balMarelCG62XL, STX + repete('x', 13) + "     1250", 1250},
    {"Marel instavel", M::balMarelCG62XL, STX + repete('x', 13) + "IIIIIIIII", -1},
    {"Marel lixo", M::balMarelCG62XL, STX + repete('x', 13) + "abc", -9},
    {"Marel vazio", M::balMarelCG62XL, "", -9},

    {"WT3000IR ABS estavel", M::balWeightechWT3000IR_ABS, "ST,GS,+0001.250  kg\r\n", 1.25},
    {"WT3000IR ABS instavel", M::balWeightechWT3000IR_ABS, "US,GS,+0001.250  kg", -1},
    {"WT3000IR ABS negativo", M::balWeightechWT3000IR_ABS, "OL,GS,-0001.250  kg", -2},
    {"WT3000IR ABS sobrecarga", M::balWeightechWT3000IR_ABS, "OL,NT,+0001.250  kg", -10},
    {"WT3000IR ABS 18 caracteres", M::balWeightechWT3000IR_ABS, "ST,GS,+0001.250 kg", -9},
    {"WT3000IR ABS ultima linha", M::balWeightechWT3000IR_ABS, "lixo\nST,GS,+0002.500  kg\r\n", 2.5},
    {"WT3000IR ABS tipo desconhecido", M::balWeightechWT3000IR_ABS, "ST,XX,+0001.250  kg", -9},

    {"Precision", M::balPrecision, STX + "x001250" + CR, 1.25},
    {"Precision G", M::balPrecision, "G001250" + CR, 0},
    {"Precision A", M::balPrecision, "A001250" + CR, -1},
    {"Precision H", M::balPrecision, "H001250" + CR, -2},
    {"Precision outra letra", M::balPrecision, "X001250" + CR, 1.25},
    {"Precision vazio", M::balPrecision, "", 0},

    {"Lenke", M::balLenkeLK2500, STX + "001.250  " + CR, 1.25},
    {"Lenke MP", M::balLenkeLK2500, STX + "001.250MP" + CR, -1},
    {"Lenke MN", M::balLenkeLK2500, STX + "001.250MN" + CR, -2},
    {"Lenke gramas sem STX", M::balLenkeLK2500, "0001250   ", 1.25},
    {"Lenke vazio", M::balLenkeLK2500, "", 0},

    {"WT27R", M::balWeightechWT27R_ETH, "ST,kg,GS 01.250", 1.25},
    {"WT27R gramas", M::balWeightechWT27R_ETH, "ST,g ,GS 001250", 1.25},
    {"WT27R negativo", M::balWeightechWT27R_ETH, "ST,kg,GS-01.250", -2},
    {"WT27R instavel", M::balWeightechWT27R_ETH, "IT,kg,GS 01.250", -1},
    {"WT27R sobrecarga", M::balWeightechWT27R_ETH, "ST,kg,GS 999999", -10},
    {"WT27R campo curto", M::balWeightechWT27R_ETH, "ST,kg,GS 1.25", 0},
    {"WT27R vazio", M::balWeightechWT27R_ETH, "", 0},

    {"Capital", M::balCapital, "E 1.250x\r", 1.25},
    {"Capital sem CR", M::balCapital, "E1.250", 1.25},
    {"Capital lixo", M::balCapital, "Eabc\r", 0},

    {"Marte sem posicoes", M::balMarte, "001250", 0},

    {"TRU-Test ponto", M::balWeighTRUTest, "[1.250]", 1.25},
    {"TRU-Test virgula", M::balWeighTRUTest, "[1,250]", 1.25},
    {"TRU-Test lixo", M::balWeighTRUTest, "[U]", 0},
    {"TRU-Test vazio", M::balWeighTRUTest, "", 0},

    {"Siciliano IP09", M::balSiciliano, STX + "000 01,250xxx" + ETX, 1.25},
    {"Siciliano IP09 negativo", M::balSiciliano, STX + "000-01,250xxx" + ETX, -2},
    {"Siciliano IP10 liquido", M::balSiciliano, STX + "00 02,000xxxxx00,750" + ETX, 1.25},
    {"Siciliano IP10 tara maior", M::balSiciliano, STX + "00 01,000xxxxx02,000" + ETX, -2},
    {"Siciliano IP10 sinal", M::balSiciliano, STX + "00-02,000xxxxx00,750" + ETX, -2},
    {"Siciliano IP10 malformado", M::balSiciliano, STX + "00 abcdefxxxxx00,750" + ETX, -9},
    {"Siciliano vazio", M::balSiciliano, "", 0},

    {"Trentin Condec", M::balTrentin, STX + "x0001250" + CR, 1.25},
    {"Trentin sem STX", M::balTrentin, "  001250" + CR, 1.25},
    {"Trentin curto", M::balTrentin, "12" + CR, 0},
    {"Trentin movimento", M::balTrentin, STX + "xMOV    " + CR, -11},
    {"Trentin sobrecarga", M::balTrentin, STX + "xOVER   " + CR, -10},
};

// Expands casos into one test per entry, all running through ParserModelo's fixture.
INSTANTIATE_TEST_SUITE_P(Modelos, ParserModelo, ::testing::ValuesIn(casos));

// Restores the separator on both ends, because these tests fix it themselves and must not leave it
// fixed for tests that run after them.
class ConversaoEntreModelos : public ::testing::Test {
protected:
    void SetUp() override { RestaurarSeparadorDecimalBalanca(); }
    void TearDown() override { RestaurarSeparadorDecimalBalanca(); }
};

// Shows that a TRU-Test parse leaves the locale's separator in force afterwards, so a model chosen
// later is unaffected.
TEST_F(ConversaoEntreModelos, TruTestNaoMudaOSeparadorDosOutrosModelos) {
    // A locale with the separators swapped: dot for decimals and comma for thousands, under which
    // "1,250" would read as a grouped whole number.
    Locale ponto = Locale::brazilian();
    ponto.decimalSeparator = '.';
    ponto.thousandSeparator = ',';
    // Held until the end of the test, so every parse below runs with dot decimals.
    ScopedLocale local(ponto);
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balWeighTRUTest);
    // The comma answer still gives 1.25 even though the locale's decimal separator is the dot.
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso("[1,250]"), 1.25);
    // The separator reported after the parse is the locale's '.', which shows TRU-Test did not
    // leave ',' fixed.
    EXPECT_EQ(SeparadorDecimalBalanca(), '.');
    balanca.setModelo(TBalancaModelo::balFilizola);
    // Filizola accepts either separator, as its cases in casos also show, so the dot frame and the
    // comma frame both give 1.25.
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(STX + "1.250" + ETX), 1.25);
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso(STX + "1,250" + ETX), 1.25);
}

// A fixed separator takes precedence over the locale for ConverterPeso and PesoOuStatus until it
// is restored.
TEST_F(ConversaoEntreModelos, SeparadorFixadoValeParaTodaConversao) {
    Locale ponto = Locale::brazilian();
    ponto.decimalSeparator = '.';
    ScopedLocale local(ponto);
    // Overrides the locale's '.', so from here on only ',' counts as the decimal separator.
    FixarSeparadorDecimalBalanca(',');
    double valor = 0;
    // With ',' fixed, "1.250" does not convert, so ConverterPeso returns false.
    EXPECT_FALSE(ConverterPeso("1.250", 1000, valor));
    // The text is no number and "1" no status letter: the fallback.
    EXPECT_DOUBLE_EQ(PesoOuStatus("1.250", 1000, -9), -9);
    RestaurarSeparadorDecimalBalanca();
    // After the restore the same arguments with a comma give 1.25, even though the locale still
    // has '.' as its decimal separator.
    EXPECT_DOUBLE_EQ(PesoOuStatus("1,250", 1000, -9), 1.25);
}

// Choosing Libratek on a fresh TBalanca gives its own read positions. Positions already set before
// it is chosen are kept instead of being replaced.
TEST_F(ConversaoEntreModelos, LibratekEscolhidaNasConfiguracoesLeOPesoComSuasPosicoes) {
    ScopedLocale local{Locale::brazilian()};
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balLibratek);
    // Libratek's positions on a fresh TBalanca are 7 and 9.
    EXPECT_EQ(balanca.PosIni(), 7);
    EXPECT_EQ(balanca.PosFim(), 9);
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso("ST,GS, 001.250 kg"), 1.25);
    // Positions the settings chose are carried over as they are.
    balanca.setModelo(TBalancaModelo::balGenerica);
    // Positions set under Generica before switching back. PosFim is below PosIni, yet the read
    // below still works.
    balanca.setPosIni(8);
    balanca.setPosFim(7);
    balanca.setModelo(TBalancaModelo::balLibratek);
    // The position set under Generica survives the switch; it is not reset to Libratek's 7.
    EXPECT_EQ(balanca.PosIni(), 8);
    // Even with PosIni 8 and PosFim 7 the same answer still yields 1.25.
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso("ST,GS, 001.250 kg"), 1.25);
}

// Marte reads the field between the positions set through the generic setters. The casos entry
// shows that "001250" with no positions set reads 0.
TEST_F(ConversaoEntreModelos, MarteUsaAsPosicoesDaGenerica) {
    ScopedLocale local{Locale::brazilian()};
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balMarte);
    balanca.setPosIni(3);
    balanca.setPosFim(6);
    // Positions 3 and 6 select the digits of "xx001250yy", and they give 1.25.
    EXPECT_DOUBLE_EQ(balanca.InterpretarRepostaPeso("xx001250yy"), 1.25);
}

// The Siciliano driver records the protocol of the frame it parsed last, so the same TBalanca
// reports IP09 and then IP10.
TEST_F(ConversaoEntreModelos, SicilianoGuardaOProtocolo) {
    ScopedLocale local{Locale::brazilian()};
    TBalanca balanca;
    balanca.setModelo(TBalancaModelo::balSiciliano);
    balanca.InterpretarRepostaPeso(STX + "000 01,250xxx" + ETX);
    // BAL() returns the model's driver. The cast to a reference throws std::bad_cast if the driver
    // is not a TBalancaSiciliano, which fails the test.
    EXPECT_EQ(dynamic_cast<TBalancaSiciliano&>(balanca.BAL()).Protocolo(), "Protocolo IP09");
    // The longer frame with a tare field, read by the same driver, switches the recorded protocol.
    balanca.InterpretarRepostaPeso(STX + "00 02,000xxxxx00,750" + ETX);
    EXPECT_EQ(dynamic_cast<TBalancaSiciliano&>(balanca.BAL()).Protocolo(), "Protocolo IP10");
}

// The catalogue in ordinal order with the display names ModeloStr must give. balNenhum and
// balGenerica both read "Generica", and balUrano and balUranoPOP both read "Urano".
TEST(CatalogoModelos, NomesEClassesDeCadaModelo) {
    const std::pair<TBalancaModelo, const char*> nomes[] = {
        {M::balNenhum, "Generica"},
        {M::balFilizola, "Filizola"},
        {M::balToledo, "Toledo"},
        {M::balToledo2090, "Toledo 2090"},
        {M::balToledo2180, "Toledo 2180"},
        {M::balUrano, "Urano"},
        {M::balLucasTec, "LucasTec"},
        {M::balMagna, "Magna"},
        {M::balDigitron, "Digitron"},
        {M::balMagellan, "Magellan"},
        {M::balUranoPOP, "Urano"},
        {M::balLider, "Lider"},
        {M::balRinnert, "Rinnert"},
        {M::balMuller, "Muller"},
        {M::balSaturno, "Saturno"},
        {M::balAFTS, "AFTS"},
        {M::balGenerica, "Generica"},
        {M::balLibratek, "Libratek"},
        {M::balMicheletti, "Micheletti"},
        {M::balAlfa, "Alfa"},
        {M::balToledo9091_8530_8540, "Toledo 9091 8530 8540"},
        {M::balWeightechWT1000, "Weightech WT1000"},
        {M::balMarelCG62XL, "Marel"},
        {M::balWeightechWT3000_ABS, "Weightech WT3000_ABS"},
        {M::balToledo2090N, "Toledo 2090N"},
        {M::balToledoBCS21, "Toledo BCS21"},
        {M::balPrecision, "Precision"},
        {M::balDigitron_UL, "Digitron_UL"},
        {M::balLibratekWT3000IR, "Libratek WT3000IR"},
        {M::balToledoTi420, "Toledo Ti420"},
        {M::balWeightechWT27R_ETH, "WeightechWT27R_ETH"},
        {M::balCapital, "Capital"},
        {M::balMarte, "Marte"},
        {M::balLenkeLK2500, "Lenke LK2500"},
        {M::balWeighTRUTest, "Weigh TRU-Test"},
        {M::balUranoUDC, "UranoUDC"},
        {M::balSiciliano, "Siciliano"},
        {M::balTrentin, "Trentin"},
        {M::balWeightechWT3000IR_ABS, "Weightech WT3000IR_ABS"},
    };
    // Stops the test before the loop if the list does not have exactly QuantidadeModelos entries,
    // so adding a model without listing it fails here.
    ASSERT_EQ(std::size(nomes), static_cast<std::size_t>(QuantidadeModelos));
    TBalanca balanca;
    for (std::size_t i = 0; i < std::size(nomes); ++i) {
        // Enumerator values must run from 0 with no gaps: entry i must have ordinal i.
        EXPECT_EQ(static_cast<std::size_t>(nomes[i].first), i);
        // One TBalanca is reused, so setModelo must replace the driver every time for each name to
        // match.
        balanca.setModelo(nomes[i].first);
        EXPECT_EQ(balanca.ModeloStr(), nomes[i].second);
    }
}

// ModeloPorTexto accepts an ordinal written in decimal or the enumerator name in any letter case.
// A display name such as "Toledo" gives nullopt, and so does 39, one past the last ordinal 38.
TEST(CatalogoModelos, ModeloPorNumeroOuNome) {
    EXPECT_EQ(ModeloPorTexto("2"), M::balToledo);
    EXPECT_EQ(ModeloPorTexto("balToledo"), M::balToledo);
    EXPECT_EQ(ModeloPorTexto("BALTOLEDO2090"), M::balToledo2090);
    EXPECT_EQ(ModeloPorTexto("38"), M::balWeightechWT3000IR_ABS);
    EXPECT_EQ(ModeloPorTexto("39"), std::nullopt);
    EXPECT_EQ(ModeloPorTexto("Toledo"), std::nullopt);
    // NomeModelo returns the enumerator's name, not the display name that ModeloStr gives.
    EXPECT_EQ(NomeModelo(M::balWeighTRUTest), "balWeighTRUTest");
}

} // namespace
} // namespace mvf
