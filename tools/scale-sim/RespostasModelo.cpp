/*
 * Builds the byte frames a simulated scale of each model sends, and the value a reading of each
 * frame should give. PedidoDoModelo gives the request the program sends to a model.
 * RespostaDoModelo turns one script step (a weight, or unstable, negative, overload, silence or
 * garbage) into that model's frame. LeituraDoModelo gives the value and note a test should expect
 * for the same step. Most models share the fixo and inteiro helpers to format the weight, and a
 * model with no case of its own answers with the fixed garbage frame.
 */
#include "RespostasModelo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mvf::sim {

namespace {

using M = TBalancaModelo;
using T = Passo::Tipo;

// Control bytes that frame the answers. STX opens a frame and ETX closes it on several models, CR
// and LF end lines, and SOH opens the Lider frame.
const std::string STX = "\x02", ETX = "\x03", CR = "\r", LF = "\n", SOH = "\x01";

// The weight with the given decimals, zero-filled to the width, with the separator given.
std::string fixo(double peso, int casas, int largura, char separador = '.') {
    char buffer[64];
    // The width is a minimum and zero padding goes after any sign. fixo(1.25, 3, 6) gives
    // "01.250", fixo(-0.5, 3, 6) gives "-0.500", and fixo(12.5, 3, 5) gives the six characters
    // "12.500".
    std::snprintf(buffer, sizeof buffer, "%0*.*f", largura, casas, peso);
    std::string s = buffer;
    // In the default C locale snprintf writes '.', and the replace swaps it for the model's
    // separator, so fixo(1.25, 3, 6, ',') gives "01,250".
    std::replace(s.begin(), s.end(), '.', separador);
    return s;
}

// Whole units of 1/divisor kg, zero-filled to the width.
std::string inteiro(double peso, double divisor, int largura) {
    char buffer[64];
    // The weight is rounded to the nearest unit, not truncated. inteiro(1.25, 1000, 6) gives
    // "001250", inteiro(1.25, 100, 6) gives "000125", and inteiro(-0.5, 1000, 6) gives "-00500",
    // where the sign takes one of the six places.
    std::snprintf(buffer, sizeof buffer, "%0*lld", largura,
                  static_cast<long long>(std::llround(peso * divisor)));
    return buffer;
}

std::string repete(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// The frame sent for a garbage step by every model, and also by any model without its own case in
// RespostaDoModelo.
const std::string lixo = "\x7f?#@!lixo" + CR;

// A negative step on a scale that sends a signed number shows this much below zero.
constexpr double abaixoDeZero = 0.5;

} // namespace

// Models that are not listed get the default request. For the four models that return an empty
// string, Sessao sends frames on a timer instead of waiting for a request.
std::string PedidoDoModelo(TBalancaModelo modelo) {
    switch (modelo) {
    case M::balMagna:
        return "P";
    case M::balMagellan:
        return "W";
    case M::balUranoUDC:
        return "\x04";
    case M::balWeighTRUTest:
        return "{RW}";
    case M::balMarte:
        // The ENQ before it is discarded by the program's own purge.
        return "D05";
    case M::balLider:
    case M::balLibratek:
    case M::balPrecision:
    case M::balLenkeLK2500:
        return "";
    default:
        return "\x05";
    }
}

// Silence and garbage are handled before the model switch, so every model sends nothing or the
// same garbage frame for them. Only the other four step kinds reach the model's case.
std::string RespostaDoModelo(TBalancaModelo modelo, const Passo& passo, char decimal) {
    const T t = passo.tipo;
    const double w = passo.peso;
    if (t == T::Silencio)
        return "";
    if (t == T::Lixo)
        return lixo;
    // Three letters in the common status convention: unstable, negative, overload.
    auto letras = [&](int n) { return repete(t == T::Instavel ? 'I' : t == T::Negativo ? 'N' : 'S', n); };
    switch (modelo) {
    case M::balNenhum:
    case M::balGenerica:
    case M::balMarte:
        // The bare frame: 1.25 kg gives "001250" and then CR. These three models are the ones
        // LeComPosicoes reports.
        return (t == T::Peso ? inteiro(w, 1000, 6) : letras(6)) + CR;
    case M::balFilizola:
        return STX + (t == T::Peso ? inteiro(w, 1000, 6) : letras(6)) + ETX;
    case M::balToledo: {
        // Each state has its own fixed text, and the negative text "-III,III" is longer than the
        // six-digit weight field.
        std::string campo = t == T::Peso       ? inteiro(w, 1000, 6)
                            : t == T::Instavel ? "IIIIII"
                            : t == T::Negativo ? "-III,III"
                                               : "+SSS,SSS";
        return STX + campo + CR;
    }
    case M::balToledo2090: {
        // 'r' marks a negative step and 's' marks overload, while the weight field carries half a
        // kilogram as a positive number. A plain weight and an unstable step both get 'x'.
        const char status = t == T::Negativo ? 'r' : t == T::Sobrecarga ? 's' : 'x';
        const std::string campo =
            t == T::Instavel ? "IIIIIII" : inteiro(t == T::Negativo ? abaixoDeZero : w, 1000, 7);
        // A "TOLEDO" line comes before the STX frame, so the frame does not start at the first
        // byte received. For 1.25 kg the field is "0001250".
        return "TOLEDO" + CR + STX + "0" + status + " " + campo + "00000" + CR;
    }
    case M::balToledo2180:
    case M::balToledoTi420: {
        // Five lines of "`" plus the weight. For an unstable step the fifth line carries 5 g more
        // (1.250, then 1.255), so the last line differs from the others.
        const std::string quadro =
            std::string("`") + (t == T::Negativo ? fixo(-abaixoDeZero, 3, 6) : fixo(w, 3, 6)) + CR;
        const std::string outro = std::string("`") + fixo(w + 0.005, 3, 6) + CR;
        return quadro + quadro + quadro + quadro + (t == T::Instavel ? outro : quadro);
    }
    case M::balUrano:
    case M::balUranoUDC:
        // An unstable step shifts "PESO L:" two spaces to the right. A negative step puts '-'
        // where the space before the weight would be.
        if (t == T::Instavel)
            return "  PESO L: " + fixo(w, 3, 5, ',') + "kg" + CR + LF;
        if (t == T::Negativo)
            return "PESO L:-" + fixo(w, 3, 5, ',') + "kg" + CR + LF;
        if (t == T::Sobrecarga)
            return "PESO L: SSSSSkg" + CR + LF;
        return "PESO L: " + fixo(w, 3, 5, ',') + "kg" + CR + LF;
    case M::balUranoPOP:
        // This frame has no CR or LF: it ends with three spaces after "kg".
        return "PESO L: " + (t == T::Peso ? fixo(w, 3, 5, ',') : letras(5)) + "kg   ";
    case M::balLucasTec: {
        // Each frame carries three labelled fields. For a weight step, the first and last fields
        // both hold the weight.
        auto quadro = [&](double l, double tara, double bruto) {
            return STX + "L " + fixo(l, 3, 5, ',') + " kg L T " + fixo(tara, 3, 5, ',') + " kg T B " +
                   fixo(bruto, 3, 5, ',') + " kg B " + CR;
        };
        if (t == T::Negativo)
            return quadro(0, 2, 1) + quadro(0, 2, 1) + quadro(0, 2, 1) + quadro(0, 2, 1);
        const std::string q = quadro(w, 0, w);
        // Four frames are sent. When the step is unstable, the fourth frame has 10 g more in its
        // first and third fields.
        return q + q + q + (t == T::Instavel ? quadro(w + 0.01, 0, w + 0.01) : q);
    }
    case M::balMagna:
        if (t == T::Negativo)
            return "N-" + fixo(w, 3, 5, ',') + "kg" + CR;
        return "\t " + (t == T::Peso ? fixo(w, 3, 6, ',') : letras(6)) + "kg" + CR;
    case M::balDigitron:
        return STX + (t == T::Peso ? inteiro(w, 100, 6) : letras(6)) + ETX;
    case M::balDigitron_UL:
        return std::string("D") + (t == T::Peso ? inteiro(w, 100, 6) : letras(6));
    case M::balMagellan:
        // The weight uses width 5 but a state fills six letters, so state frames are one byte
        // longer.
        return STX + (t == T::Peso ? fixo(w, 3, 5) : letras(6)) + CR;
    case M::balLider:
        if (t == T::Instavel)
            return SOH + fixo(w, 3, 6) + "I" + STX;
        if (t == T::Negativo)
            return SOH + fixo(-abaixoDeZero, 3, 6) + "E" + STX;
        // Overload is sent as "xxxxxx" with the same 'E' flag as a stable weight. Only an unstable
        // step gets 'I'.
        return SOH + (t == T::Peso ? fixo(w, 3, 6) : "xxxxxx") + "E" + STX;
    case M::balRinnert:
    case M::balMuller:
        return std::string("+") + (t == T::Peso ? fixo(w, 3, 6) : letras(6)) + ETX;
    case M::balSaturno:
        // This is the only model that uses the decimal argument. With width 7, 1.25 and ',' give
        // "001,250".
        return (t == T::Peso ? fixo(w, 3, 7, decimal) : letras(6)) + CR + LF;
    case M::balAFTS: {
        std::string campo = t == T::Peso ? fixo(w, 3, 6, ',') : letras(6);
        // The field is sent reversed: 1.25 formats as "01,250" and goes out as "052,10".
        std::reverse(campo.begin(), campo.end());
        return "x" + campo + "   ";
    }
    case M::balLibratek:
        // Negative and overload are both "OL" frames with a fixed 999.999 weight. Only the sign
        // tells them apart.
        if (t == T::Instavel)
            return "US,GS, " + fixo(w, 3, 7) + " kg";
        if (t == T::Negativo)
            return "OL,GS,-999.999 kg";
        if (t == T::Sobrecarga)
            return "OL,GS,+999.999 kg";
        return "ST,GS, " + fixo(w, 3, 7) + " kg";
    case M::balLibratekWT3000IR:
    case M::balWeightechWT3000IR_ABS: {
        // The two models differ only in the spaces before "kg". The weight has width 8, so 1.25
        // gives "0001.250", and the sign before it is '-' only for a negative step.
        const std::string cauda = modelo == M::balLibratekWT3000IR ? "kg" : "  kg";
        if (t == T::Instavel)
            return "US,GS,+" + fixo(w, 3, 8) + cauda + CR + LF;
        if (t == T::Negativo)
            return "OL,GS,-" + fixo(w, 3, 8) + cauda + CR + LF;
        if (t == T::Sobrecarga)
            return "OL,GS,+" + fixo(w, 3, 8) + cauda + CR + LF;
        return "ST,GS,+" + fixo(w, 3, 8) + cauda + CR + LF;
    }
    case M::balMicheletti:
        if (t == T::Negativo)
            return "ST," + fixo(-abaixoDeZero, 3, 6, ',') + " " + CR + LF;
        return "ST," + (t == T::Peso ? fixo(w, 3, 6, ',') : letras(6)) + " " + CR + LF;
    case M::balAlfa:
        // A state frame is ten copies of its letter, without the "PB: " label.
        return t == T::Peso ? "PB: " + fixo(w, 3, 6, ',') + CR : repete(letras(1)[0], 10) + CR;
    case M::balToledo9091_8530_8540:
        // Whole grams.
        if (t == T::Negativo)
            return STX + "00 " + inteiro(-abaixoDeZero, 1000, 6) + CR;
        return STX + "00 " + (t == T::Peso ? inteiro(w, 1000, 6) : letras(6)) + CR;
    case M::balWeightechWT1000:
        // The digit after LF is '1' only for an unstable step. A negative step prints -0.500, and
        // the frame has no line terminator.
        return LF + (t == T::Instavel ? "1" : "0") + repete(' ', 17) +
               fixo(t == T::Negativo ? -abaixoDeZero : w, 3, 7);
    case M::balWeightechWT3000_ABS:
        return LF + (t == T::Instavel ? "1" : "0") + repete(' ', 6) +
               fixo(t == T::Negativo ? -abaixoDeZero : w, 3, 7) + "  ";
    case M::balMarelCG62XL:
        // Thirteen 'x' fill the front. The weight at width 5, with two spaces on each side, takes
        // nine places, the same as the nine state letters.
        return STX + repete('x', 13) + (t == T::Peso ? "  " + fixo(w, 3, 5) + "  " : letras(9));
    case M::balToledo2090N: {
        // Unlike balToledo2090, a plain weight gets a blank status and an unstable step gets 'x'.
        // The six digits always hold the step's own weight.
        const char status = t == T::Instavel ? 'x' : t == T::Negativo ? 'r' : t == T::Sobrecarga ? 's' : ' ';
        return STX + "0" + status + " " + inteiro(w, 1000, 6) + "000000" + ETX;
    }
    case M::balToledoBCS21: {
        const std::string status = t == T::Instavel     ? "D+"
                                   : t == T::Negativo   ? "S-"
                                   : t == T::Sobrecarga ? "XX"
                                                        : "S+";
        return STX + status + fixo(w, 3, 8) + CR;
    }
    case M::balPrecision:
        if (t == T::Peso)
            return STX + "x" + inteiro(w, 1000, 6) + CR;
        // State frames begin with their status letter instead of STX and 'x'.
        return std::string(t == T::Instavel ? "A" : t == T::Negativo ? "H" : "X") + inteiro(w, 1000, 6) + CR;
    case M::balLenkeLK2500:
        // Two flag letters follow the weight. Stable weights and overload get two spaces instead.
        return STX + fixo(w, 3, 7) + (t == T::Instavel ? "MP" : t == T::Negativo ? "MN" : "  ") + CR;
    case M::balWeightechWT27R_ETH:
        // Overload has its own fixed frame. Otherwise "IT" marks an unstable step and a '-' before
        // the weight marks a negative one.
        if (t == T::Sobrecarga)
            return "ST,kg,GS 999999" + CR + LF;
        return (t == T::Instavel ? "IT" : "ST") + std::string(",kg,GS") + (t == T::Negativo ? "-" : " ") +
               fixo(w, 3, 6) + CR + LF;
    case M::balCapital:
        if (t == T::Negativo)
            return "E " + fixo(-abaixoDeZero, 3, 5) + "x" + CR;
        return "E " + (t == T::Peso ? fixo(w, 3, 5) : letras(5)) + "x" + CR;
    case M::balWeighTRUTest:
        if (t == T::Negativo)
            return "[" + fixo(-abaixoDeZero, 3, 5) + "]";
        // An unstable step is the short frame "[U]". Overload puts five 'S' between the brackets.
        return t == T::Instavel ? "[U]" : std::string("[") + (t == T::Peso ? fixo(w, 3, 5) : letras(5)) + "]";
    case M::balSiciliano:
        if (t == T::Negativo)
            return STX + "000-" + fixo(w, 3, 6, ',') + "xxx" + ETX;
        return STX + "000 " + (t == T::Peso ? fixo(w, 3, 6, ',') : letras(6)) + "xxx" + ETX;
    case M::balTrentin:
        // The overload and moving texts are padded to seven characters, the same width as the
        // weight field.
        if (t == T::Sobrecarga)
            return STX + "xOVER   " + CR;
        if (t == T::Instavel)
            return STX + "xMOV    " + CR;
        return STX + "x" + inteiro(t == T::Negativo ? -abaixoDeZero : w, 1000, 7) + CR;
    }
    return lixo;
}

bool LeComPosicoes(TBalancaModelo modelo) {
    // The three models whose frame is the bare six-digit weight followed by CR.
    return modelo == M::balNenhum || modelo == M::balGenerica || modelo == M::balMarte;
}

bool SoPortaSerial(TBalancaModelo modelo) {
    return modelo == M::balTrentin;
}

// The default codes are -1 for unstable, -2 for negative and -10 for overload. Some models differ:
// 0 where the protocol cannot express the state, -0.5 where a negative step is sent as a number,
// and -9 or -11 for two unstable cases.
LeituraPrevista LeituraDoModelo(TBalancaModelo modelo, const Passo& passo) {
    const std::string semEstado = "o protocolo não tem esse estado";
    switch (passo.tipo) {
    case T::Peso:
        if (modelo == M::balDigitron || modelo == M::balDigitron_UL) {
            // Rounded the same way as inteiro(w, 100, 6). For example, 1.234 becomes 123
            // hundredths, so the expected value is 1.23 and it gets a note; 1.25 stays exact and
            // gets no note.
            const double centesimos = static_cast<double>(std::llround(passo.peso * 100)) / 100;
            return {centesimos, centesimos == passo.peso ? "" : "a balança manda centésimos de kg"};
        }
        return {passo.peso, ""};
    case T::Instavel:
        switch (modelo) {
        case M::balToledo2090:
            return {-9, semEstado + ": o peso ilegível é falha de leitura"};
        case M::balMagna:
        case M::balMicheletti:
        case M::balToledo9091_8530_8540:
        case M::balCapital:
            return {0, semEstado};
        case M::balTrentin:
            return {-11, "\"M\" (em movimento) é o código próprio do Trentin"};
        default:
            return {-1, ""};
        }
    case T::Negativo:
        switch (modelo) {
        case M::balToledo2090:
        case M::balToledo2180:
        case M::balToledoTi420:
        case M::balLider:
        case M::balMicheletti:
        case M::balToledo9091_8530_8540:
        case M::balWeightechWT1000:
        case M::balWeightechWT3000_ABS:
        case M::balCapital:
        case M::balWeighTRUTest:
        case M::balTrentin:
            // These models put the half kilogram below zero in the frame as a value, so the
            // reading expects -0.5 instead of the -2 code.
            return {-abaixoDeZero, "o peso negativo vem como número"};
        default:
            return {-2, ""};
        }
    case T::Sobrecarga:
        switch (modelo) {
        case M::balToledo2180:
        case M::balToledoTi420:
        case M::balUrano:
        case M::balUranoUDC:
        case M::balUranoPOP:
        case M::balLucasTec:
        case M::balMagna:
        case M::balLider:
        case M::balMicheletti:
        case M::balToledo9091_8530_8540:
        case M::balWeightechWT1000:
        case M::balWeightechWT3000_ABS:
        case M::balToledoBCS21:
        case M::balPrecision:
        case M::balCapital:
        case M::balLenkeLK2500:
        case M::balWeighTRUTest:
            return {0, semEstado};
        default:
            return {-10, ""};
        }
    case T::Silencio:
    case T::Lixo:
        break;
    }
    return {0, "depende do ciclo"};
}

} // namespace mvf::sim
