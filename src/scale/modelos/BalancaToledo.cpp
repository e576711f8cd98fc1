/*
 * Drivers for the Toledo family. TBalancaSelfCheckout adds one-letter commands. TBalancaToledo
 * works out the response layout (Eth, A, B, P03 or C) from where STX, ETX and CR fall, extracts
 * the weight field, records which layout it saw and can send a price per kilo. Each of the other
 * classes parses its own model's frame: the 2090 from its second line, the 2090N with weight and
 * tare, the 2180 and Ti420 from five consecutive lines that must agree, the 9091 from grams, and
 * the BCS21 from a two-character status.
 */
#include "scale/modelos/BalancaToledo.h"

#include "core/NumberText.h"
#include "scale/ConversaoPeso.h"
#include "scale/HoraLocal.h"
#include "scale/Relogio.h"
#include "scale/TDispositivo.h"
#include "scale/TextoResposta.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace mvf {

using namespace texto;

namespace {

constexpr char STX = '\x02';
constexpr char ETX = '\x03';
constexpr char CR = '\r';
constexpr char ACK = '\x06';

const std::string sSTX(1, STX);
const std::string sETX(1, ETX);
const std::string sCR(1, CR);

// Tests bit 3 of a status byte. When it is set, the parsers switch fpDecimais to 100.
bool bit3(char c) {
    return (static_cast<unsigned char>(c) & 0x08) != 0;
}

// Lines as a text list reads them: CR, LF or CR LF end a line; no empty line after the last break.
std::vector<std::string> linhas(const std::string& s) {
    std::vector<std::string> out;
    std::string atual;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // An empty line between two breaks is kept: "\n\nx" gives "", "" and "x".
            out.push_back(atual);
            atual.clear();
            // CR followed by LF counts as a single break.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            atual += s[i];
        }
    }
    if (!atual.empty())
        out.push_back(atual);
    return out;
}

} // namespace

// ---------------------------------------------------------------- self-checkout commands

TBalancaSelfCheckout::TBalancaSelfCheckout(TBalanca* AOwner) : TBalancaClass(AOwner) {}

// Logs the label with the time rather than the bytes, and sends without discarding pending input.
void TBalancaSelfCheckout::Comando(const std::string& bytes, const std::string& rotulo) {
    RegistrarLog(" - " + FormatarHoraLog(relogio().Hora(), "hh:nn:ss:zzz") + rotulo);
    Device().EnviaString(bytes);
}

void TBalancaSelfCheckout::AtivarTara() {
    Comando("T", " Ativar Tara");
}
void TBalancaSelfCheckout::DesativarTara() {
    Comando("T", " Desativar Tara");
}
void TBalancaSelfCheckout::ZerarDispositivo() {
    Comando("Z", " Zerar Dispositivo");
}
void TBalancaSelfCheckout::LigarDisplay() {
    Comando("L", " LigarDisplay");
}
void TBalancaSelfCheckout::DesligarDisplay() {
    Comando("L", " DesligarDisplay");
}

// ---------------------------------------------------------------- Toledo

TBalancaToledo::TBalancaToledo(TBalanca* AOwner) : TBalancaSelfCheckout(AOwner) {
    fpModeloStr = "Toledo";
}

void TBalancaToledo::LeSerial(int MillisecTimeOut) {
    LeSerialPadrao(MillisecTimeOut);
}

std::string TBalancaToledo::ComplementoLogResultado() const {
    return " - Protocolo: " + fpProtocolo;
}

double TBalancaToledo::InterpretarRepostaPeso(const std::string& aResposta) {
    if (aResposta.empty())
        return peso::SemPeso;
    const std::string& r = aResposta;
    const int tamanho = Tamanho(r);
    // P is the last STX, or 0 when there is none, so the offsets below then count from the start
    // of the response.
    const int P = PosUltimo(sSTX, r);

    std::string campo;
    // The Eth layout has "02" right after STX and an ETX 60 bytes on. The stored response is cut
    // down to STX up to the byte before ETX, and the weight is the 6 characters from STX+6.
    if (Copy(r, P + 1, 2) == "02" && Em(r, P + 60) == ETX) {
        int E = Pos(sETX, r, P + 1);
        if (E == 0)
            E = tamanho + 1;
        else
            fpProtocolo = "Protocolo Eth";
        fpUltimaResposta = Copy(r, P, E - P);
        campo = Trim(Copy(r, P + 6, 6));
    } else if (Em(r, P + 21) == CR) {
        fpProtocolo = "Protocolo A";
        if (bit3(Em(r, 9)))
            fpDecimais = 100;
        campo = Trim(Copy(r, P + 2, 6));
    } else if (Pos(sETX, r, P + 1) > 0) {
        const int E = Pos(sETX, r, P + 1);
        fpProtocolo = "Protocolo B";
        campo = Trim(Copy(r, P + 1, E - P - 1));
    } else if ((tamanho >= 17 && r[0] == STX && Em(r, 17) == CR) || [&] {
                   const int Q = Pos(sSTX, r);
                   int C = Pos(sCR, r, Q + 1);
                   if (C == 0)
                       C = tamanho + 1;
                   return C - Q == 16;
               }()) {
        fpProtocolo = "Protocolo P03";
        const int Q = Pos(sSTX, r);
        int E = Pos(sCR, r, Q + 1);
        if (E == 0)
            E = tamanho;
        const std::string quadro = Copy(r, Q, E - Q + 1);
        // Bit 3 of the frame's second byte switches to divisor 100.
        if (bit3(Em(quadro, 2)))
            fpDecimais = 100;
        campo = Copy(quadro, 5, 6);
    } else {
        // Protocol C is the rest of the response up to a CR, with "kg" removed. Without a CR,
        // fpProtocolo keeps whatever name it last had.
        int E = Pos(sCR, r, P + 1);
        if (E == 0)
            E = tamanho + 1;
        else
            fpProtocolo = "Protocolo C";
        campo = Remover(Trim(Copy(r, P + 1, E - P - 1)), "kg");
    }

    campo = Trim(campo);
    bool comMenos = false;
    if (!campo.empty()) {
        // These whole-field letter codes are collapsed to runs of a single letter, so the status
        // handling below sees I, N or S first.
        campo = Substituir(campo, "+III,III", "IIIII");
        campo = Substituir(campo, "-III,III", "NNNNN");
        campo = Substituir(campo, "+SSS,SSS", "SSSSS");
        // The sign is noted and then stripped, so a signed zero still reads as 0 while any other
        // signed value becomes Negativo.
        comMenos = campo.find('-') != std::string::npos;
        campo = Remover(Remover(campo, "+"), "-");
    }
    if (campo.empty())
        return peso::SemPeso;
    double valor = 0;
    if (ConverterPeso(campo, fpDecimais, valor)) {
        // A signed field is a weight below zero, never the same weight above it.
        if (comMenos && valor != 0)
            return peso::Negativo;
        return valor;
    }
    // Toledo adds two letters of its own to the common ones.
    switch (Trim(campo)[0]) {
    case 'C':
        return peso::ToledoC;
    case 'E':
        return peso::ToledoE;
    default:
        return LetraStatus(campo, peso::SemPeso);
    }
}

bool TBalancaToledo::EnviarPrecoKg(Currency aValor, int aMillisecTimeOut) {
    // Cents, halves away from zero.
    const std::int64_t decimosMilesimos = aValor.ticks();
    const std::int64_t absoluto = decimosMilesimos < 0 ? -decimosMilesimos : decimosMilesimos;
    std::int64_t centavos = (absoluto + 50) / 100;
    if (decimosMilesimos < 0)
        centavos = -centavos;
    std::string digitos = std::to_string(centavos);
    // The digits are padded on the left to six. Longer values keep only their first six digits.
    if (digitos.size() < 6)
        digitos.insert(0, 6 - digitos.size(), '0');
    else
        digitos.resize(6);
    const std::string quadro = sSTX + digitos + sETX;
    // Pending input is discarded before sending, so earlier bytes are not taken as the reply read
    // 200 ms later.
    EnviarPedido(quadro);
    Esperar(200);
    try {
        fpUltimaResposta = Device().LeString(aMillisecTimeOut, 0, "");
    } catch (const EDispositivo&) {
        // A device error while waiting counts as not acknowledged.
        return false;
    }
    LogRecepcao(fpUltimaResposta);
    // Only a reply that is exactly one ACK counts as accepted; anything else, including extra
    // bytes, is a refusal.
    return fpUltimaResposta == std::string(1, ACK);
}

// ---------------------------------------------------------------- Toledo 2090

TBalancaToledo2090::TBalancaToledo2090(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Toledo 2090";
}

void TBalancaToledo2090::SolicitarPeso() {
    // Sends ENQ without discarding pending input.
    EnviarPedido("\x05", false);
}

double TBalancaToledo2090::InterpretarRepostaPeso(const std::string& aResposta) {
    if (aResposta.empty())
        return peso::FalhaLeitura;
    // The weight frame is on the second line; the first line is skipped.
    const auto lista = linhas(aResposta);
    if (lista.size() < 2)
        return peso::FalhaLeitura;
    const std::string& linha = lista[1];
    const int tamanho = Tamanho(linha);
    // STX may be the line's first or second byte. A 16-character line uses divisor 1000 and a
    // 17-character line uses divisor 100, with the weight in the 7 characters from position 5.
    if (!(Em(linha, 2) == STX || Em(linha, 1) == STX) || (tamanho != 17 && tamanho != 16))
        return peso::FalhaLeitura;
    const double divisor = tamanho == 16 ? 1000 : 100;
    const std::string campo = Copy(linha, 5, 7);
    if (campo.empty())
        return peso::FalhaLeitura;
    double valor = 0;
    if (!ConverterPeso(campo, divisor, valor))
        return peso::FalhaLeitura;
    const char status = Em(linha, 3);
    // Status r or R returns the weight negated rather than the Negativo status; s or S means
    // overload.
    if (status == 'r' || status == 'R')
        return -valor;
    if (status == 's' || status == 'S')
        return peso::Sobrecarga;
    return valor;
}

// ---------------------------------------------------------------- Toledo 2090N

TBalancaToledo2090N::TBalancaToledo2090N(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Toledo 2090N";
}

double TBalancaToledo2090N::InterpretarRepostaPeso(const std::string& aResposta) {
    const std::string& r = aResposta;
    // The weight is the 6 characters from STX+4 and the tare the 6 from STX+10, both counted from
    // the first STX. The status byte, however, is read at absolute position 3.
    const int P = Pos(sSTX, r);
    int E = Pos(sETX, r, P + 1);
    if (E == 0)
        E = Tamanho(r) + 1;
    fpUltimaResposta = Copy(r, P, E - P);
    const std::string campoPeso = Trim(Copy(r, P + 4, 6));
    const std::string campoTara = Trim(Copy(r, P + 10, 6));
    if (campoPeso.empty())
        return peso::SemPeso;
    double valor = 0, tara = 0;
    // A tare that does not convert makes the whole reading SemPeso.
    if (!ConverterPeso(campoPeso, 1000, valor) || !ConverterDecimal(campoTara, tara))
        return peso::SemPeso;
    const char status = static_cast<char>(Minusculas(std::string(1, Em(r, 3)))[0]);
    // Without tare, x means unstable, r negative and s overload. With tare, y means unstable and s
    // means no weight.
    if (tara <= 0) {
        if (status == 'x')
            return peso::Instavel;
        if (status == 'r')
            return peso::Negativo;
        if (status == 's')
            return peso::Sobrecarga;
        return valor;
    }
    if (status == 'y')
        return peso::Instavel;
    if (status == 's')
        return peso::SemPeso;
    return valor;
}

// ---------------------------------------------------------------- Toledo 2180 / Ti420

TBalancaToledo2180::TBalancaToledo2180(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Toledo 2180";
}

void TBalancaToledo2180::LeSerial(int MillisecTimeOut) {
    fpUltimoPesoLido = 0;
    fpUltimaResposta.clear();
    // Five lines are read, each ending at CR. The reading counts only if the last three agree:
    // 1.2, 1.3, 1.25, 1.25, 1.25 gives 1.25, while any difference among the last three gives
    // Instavel.
    std::array<double, 5> leituras{};
    try {
        for (double& leitura : leituras) {
            fpUltimaResposta = Device().LeString(MillisecTimeOut, 0, sCR);
            LogRecepcao(fpUltimaResposta);
            leitura = InterpretarRepostaPeso(fpUltimaResposta);
        }
        fpUltimoPesoLido =
            (leituras[2] == leituras[3] && leituras[3] == leituras[4]) ? leituras[4] : peso::Instavel;
    } catch (...) {
        fpUltimoPesoLido = peso::FalhaLeitura;
    }
    LogResultado();
}

double TBalancaToledo2180::InterpretarRepostaPeso(const std::string& aResposta) {
    if (aResposta.empty())
        return peso::SemPeso;
    const int crase = Pos("`", aResposta);
    // With no backtick the field becomes "I" instead of digits. Otherwise it is the 6 characters
    // after the backtick.
    const std::string campo = crase == 0 ? std::string("I") : Copy(aResposta, crase + 1, 6);
    double valor = 0;
    return ConverterDecimal(campo, valor) ? valor : peso::SemPeso;
}

// Uses the 2180's reading and parsing; only the model name differs.
TBalancaToledoTi420::TBalancaToledoTi420(TBalanca* AOwner) : TBalancaToledo2180(AOwner) {
    fpModeloStr = "Toledo Ti420";
}

// ---------------------------------------------------------------- Toledo 9091 8530 8540

TBalancaToledo9091_8530_8540::TBalancaToledo9091_8530_8540(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Toledo 9091 8530 8540";
}

double TBalancaToledo9091_8530_8540::InterpretarRepostaPeso(const std::string& aResposta) {
    if (aResposta.empty() || Pos(sSTX, aResposta) == 0)
        return peso::FalhaLeitura;
    // The field starts at position 4, or at 5 when the 4th character is a space: "\x02xx 001250"
    // reads "001250", which gives 1.25 kg.
    const std::string campo = Em(aResposta, 4) == ' ' ? Copy(aResposta, 5, 6) : Copy(aResposta, 4, 6);
    // The field counts grams; the result, like every other model's, is kilograms, or the
    // cashier would be handed 1250 kg for a 1.25 kg product.
    std::int32_t gramas = 0;
    // A field that does not parse gives 0, the no-weight value.
    return tryParseInteger(campo, gramas) ? gramas / 1000.0 : 0;
}

// ---------------------------------------------------------------- Toledo BCS21

TBalancaToledoBCS21::TBalancaToledoBCS21(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Toledo BCS21";
}

double TBalancaToledoBCS21::InterpretarRepostaPeso(const std::string& aResposta) {
    if (aResposta.empty())
        return peso::SemPeso;
    // The frame runs from just after the last STX to just before the next CR, or to the end when
    // there is none.
    const int S = PosUltimo(sSTX, aResposta);
    const int C = Pos(sCR, aResposta, S + 1);
    const int fim = C == 0 ? Tamanho(aResposta) : C - 1;
    const std::string quadro = TrocarSeparador(Trim(Copy(aResposta, S + 1, fim - S)));
    // S+ is a stable weight in characters 3 to 10, S- is negative, and D+ or D- is unstable. Any
    // other status means no weight.
    const std::string status = Maiusculas(Copy(quadro, 1, 2));
    if (status == "S+") {
        double valor = 0;
        return ConverterDecimal(Copy(quadro, 3, 8), valor) ? valor : peso::FalhaLeitura;
    }
    if (status == "S-")
        return peso::Negativo;
    if (status == "D+" || status == "D-")
        return peso::Instavel;
    return peso::SemPeso;
}

} // namespace mvf
