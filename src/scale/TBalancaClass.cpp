/*
 * Implements the generic scale driver that every model builds on: activation, the request and
 * receive cycle, reading a fixed-position weight field, and the log. A read runs LePeso, then
 * SolicitarPeso through EnviarPedido, then Esperar, then LeSerial through LeSerialPadrao,
 * ReceberPacote and ReceberQuadro, and finally InterpretarRepostaPeso. It leaves the result in
 * fpUltimoPesoLido and the raw bytes in fpUltimaResposta. Models override the virtual steps. All
 * timing goes through the device's Relogio, and every log line passes through RegistrarLog, where
 * a handler can take it over before the file is written.
 */
#include "scale/TBalancaClass.h"

#include "core/NumberText.h"
#include "scale/ConversaoPeso.h"
#include "scale/HoraLocal.h"
#include "scale/Relogio.h"
#include "scale/TBalanca.h"
#include "scale/TDispositivo.h"
#include "scale/TextoResposta.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace mvf {

// Bytes 0 to 31 become their table name in brackets and 127 becomes [DEL], so "\x02" followed by
// "12" gives "[STX]12". Reading each byte as unsigned char keeps bytes above 127 out of the table,
// where a signed char would index it negatively.
std::string TraduzirControles(const std::string& bytes) {
    static const char* nomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                    "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                    "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 32)
            out += std::string("[") + nomes[c] + "]";
        else if (c == 127)
            out += "[DEL]";
        else
            out += static_cast<char>(c);
    }
    return out;
}

// A driver needs an owner because the device is borrowed from it. Every construction calls
// SetDefaultValues on that shared device.
TBalancaClass::TBalancaClass(TBalanca* AOwner) : fpDevice(nullptr), fpOwner(AOwner) {
    if (!AOwner)
        throw std::logic_error("Essa Classe deve ser instanciada por TBalanca");
    fpDevice = &AOwner->Device();
    fpDevice->SetDefaultValues();
}

Relogio& TBalancaClass::relogio() {
    return fpDevice->relogio();
}

void TBalancaClass::Esperar(int milissegundos) {
    relogio().Dormir(milissegundos);
}

void TBalancaClass::RegistrarLog(const std::string& AString, bool Traduz, bool AdicionaTempo) {
    std::string linha = Traduz ? TraduzirControles(AString) : AString;
    bool tratado = false;
    // The handler receives the line before any timestamp is added. If it sets tratado, or no file
    // name is set, nothing is written.
    if (fOnGravarLog)
        fOnGravarLog(linha, tratado);
    if (tratado || fArqLOG.empty())
        return;
    if (AdicionaTempo)
        linha = "-- " + FormatarHoraLog(relogio().Hora(), "dd/mm hh:nn:ss:zzz") + " - " + linha;
    try {
        // The file name is taken as UTF-8 bytes. The file is opened in append mode for each line,
        // so no handle stays open between lines.
        std::ofstream arquivo(std::filesystem::path(reinterpret_cast<const char8_t*>(fArqLOG.c_str())),
                              std::ios::app);
        arquivo << linha << '\n';
    } catch (...) {
        // A log that cannot be written must never spoil a reading.
    }
}

void TBalancaClass::LogEnvio(const std::string& bytes) {
    RegistrarLog(" - " + FormatarHoraLog(relogio().Hora(), "hh:nn:ss:zzz") + " TX -> " + bytes);
}

void TBalancaClass::LogRecepcao(const std::string& bytes, const std::string& inicio) {
    // The inicio parameter lets a model change the lead-in, as Libratek does with "- ".
    RegistrarLog(inicio + FormatarHoraLog(relogio().Hora(), "hh:nn:ss:zzz") + " RX <- " + bytes);
}

void TBalancaClass::LogResultado() {
    LogResultado(fpUltimaResposta);
}

void TBalancaClass::LogResultado(const std::string& resposta) {
    RegistrarLog("              UltimoPesoLido: " + formatGeneralNumber(fpUltimoPesoLido) +
                 fpSeparadorLogResposta + resposta + ComplementoLogResultado());
}

void TBalancaClass::Ativar() {
    // A second Ativar is ignored until Desativar is called. The device is opened only when a port
    // is configured, and the last response and weight are cleared so an earlier reading is not
    // reported again.
    if (fAtivo)
        return;
    const std::string linha(80, '-');
    RegistrarLog("\n" + linha + "\nATIVAR - " + FormatarHoraLog(relogio().Hora(), "dd/mm/yy hh:nn:ss:zzz") +
                 " - Modelo: " + fpModeloStr + " - Porta: " + fpDevice->Porta() +
                 "         Device: " + fpDevice->DeviceToString() + "\n" + linha + "\n");
    if (!fpDevice->Porta().empty())
        fpDevice->Ativar();
    fAtivo = true;
    fpUltimaResposta.clear();
    fpUltimoPesoLido = 0;
}

void TBalancaClass::Desativar() {
    if (!fAtivo)
        return;
    if (!fpDevice->Porta().empty())
        fpDevice->Desativar();
    fAtivo = false;
}

void TBalancaClass::EnviarPedido(const std::string& pedido, bool descartar, bool registrar) {
    if (registrar)
        LogEnvio(pedido);
    // The request is logged first, then pending input is discarded so old bytes are not taken as
    // the reply.
    if (descartar)
        fpDevice->Limpar();
    fpDevice->EnviaString(pedido);
}

void TBalancaClass::SolicitarPeso() {
    EnviarPedido("\x05");
}

void TBalancaClass::ReceberPacote(int MillisecTimeOut) {
    fpUltimaResposta = ReceberQuadro(MillisecTimeOut);
    LogRecepcao(fpUltimaResposta);
}

std::string TBalancaClass::ReceberQuadro(int MillisecTimeOut) {
    // A time-out below 1 means the device's own time-out, counted in seconds: TimeOut 2 gives 2000
    // ms, and a negative value gives 0. The same span serves as the first read's wait and as the
    // overall deadline.
    const int espera = MillisecTimeOut < 1 ? std::max(0, fpDevice->TimeOut()) * 1000 : MillisecTimeOut;
    const std::int64_t limite = relogio().AgoraMs() + espera;
    std::string recebido = fpDevice->LeString(espera, 0, "");
    // More reads happen only while a model's QuadroCompleto reports that the bytes stop inside a
    // frame. The base version always reports a complete frame, so the base driver reads once.
    while (!QuadroCompleto(recebido)) {
        const std::int64_t resta = limite - relogio().AgoraMs();
        if (resta <= 0)
            break;
        try {
            recebido += fpDevice->LeString(static_cast<int>(resta), 0, "");
        } catch (const EDispositivo&) {
            // Nothing more before the deadline: the piece is read as it is. A link that fails
            // well before it is a failure.
            if (limite - relogio().AgoraMs() > 5)
                throw;
            break;
        }
    }
    return recebido;
}

void TBalancaClass::LeSerialPadrao(int MillisecTimeOut) {
    // These are cleared first so that a read which throws leaves no earlier weight or response
    // behind.
    fpUltimoPesoLido = 0;
    fpUltimaResposta.clear();
    try {
        ReceberPacote(MillisecTimeOut);
        fpUltimoPesoLido = InterpretarRepostaPeso(fpUltimaResposta);
    } catch (...) {
        // Any exception, whether from the device or from parsing, becomes FalhaLeitura, and the
        // result line is still logged.
        fpUltimoPesoLido = peso::FalhaLeitura;
    }
    LogResultado();
}

void TBalancaClass::LeSerial(int MillisecTimeOut) {
    LeSerialPadrao(MillisecTimeOut);
}

// With LePeso(3000), ENQ goes out at t=0 and the read starts at 200 ms with the full 3000 ms, so
// one cycle can take about 3.2 s.
double TBalancaClass::CicloSimples(int MillisecTimeOut) {
    SolicitarPeso();
    Esperar(200);
    LeSerial(MillisecTimeOut);
    return fpUltimoPesoLido;
}

double TBalancaClass::LePeso(int MillisecTimeOut) {
    // Only drivers that keep the default name poll until the weight is stable. Drivers that set
    // their own name get a single cycle unless they override LePeso.
    if (fpModeloStr == "Generica")
        return EsperarPesoValido(MillisecTimeOut, true);
    return CicloSimples(MillisecTimeOut);
}

double TBalancaClass::EsperarPesoValido(int MillisecTimeOut, bool Reenviar) {
    const std::int64_t limite = relogio().AgoraMs() + MillisecTimeOut;
    double resultado = peso::Instavel;
    // The loop stops on the first result that is not unstable, and that includes zero and
    // failures.
    while (resultado == peso::Instavel && relogio().AgoraMs() < limite) {
        if (Reenviar) {
            SolicitarPeso();
            Esperar(200);
        }
        const auto restante = static_cast<int>(std::max<std::int64_t>(0, limite - relogio().AgoraMs()));
        // Each read gets at least 1000 ms even when less time remains, so the call can run past
        // MillisecTimeOut by up to about a second plus the 200 ms pause.
        LeSerial(std::max(1000, restante));
        resultado = fpUltimoPesoLido;
    }
    return resultado;
}

double TBalancaClass::InterpretarRepostaPeso(const std::string& aResposta) {
    // Both positions at 0 means no field is configured, so the result is SemPeso. Otherwise
    // fPosIni is the 1-based start and fPosFim is a length, because Copy takes a count: PosIni 7
    // with PosFim 9 reads characters 7 to 15.
    if (aResposta.empty() || (fPosIni == 0 && fPosFim == 0))
        return peso::SemPeso;
    const std::string campo = texto::Trim(texto::Copy(aResposta, fPosIni, fPosFim));
    return PesoOuStatus(campo, 1000);
}

bool TBalancaClass::EnviarPrecoKg(Currency, int) {
    // The base driver always throws and names the model. Models that can take a price per kilo
    // override this.
    throw std::runtime_error("Modelo " + fpModeloStr + " não possui essa funcionalidade");
}

} // namespace mvf
