/*
 * Drivers for two Libratek models. TBalancaLibratek sends no request and listens to a scale that
 * transmits on its own. LePeso keeps calling LeSerial until it gets a positive weight or reaches
 * the deadline. ReceberQuadro keeps reading while QuadroCompleto sees a frame that has begun but
 * is still short. InterpretarRepostaPeso turns the two-letter status (ST, OL, US) into a weight or
 * a status value. The WT3000IR keeps the base request cycle and parses a fixed 19-character head.
 */
#include "scale/modelos/BalancaLibratek.h"

#include "core/NumberText.h"
#include "scale/ConversaoPeso.h"
#include "scale/Relogio.h"
#include "scale/TDispositivo.h"
#include "scale/TextoResposta.h"

#include <algorithm>

namespace mvf {

using namespace texto;

TBalancaLibratek::TBalancaLibratek(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Libratek";
    fpSeparadorLogResposta = " , Resposta: ";
    setPosIni(PosIniPadrao);
    setPosFim(PosFimPadrao);
}

void TBalancaLibratek::SolicitarPeso() {}

double TBalancaLibratek::LePeso(int MillisecTimeOut) {
    const std::int64_t limite = relogio().AgoraMs() + MillisecTimeOut;
    fpUltimoPesoLido = 0;
    // The scale keeps transmitting, so the read cut short by the deadline usually finds
    // nothing; what the scale last said (empty, unstable, overload) is the answer then, not a
    // connection failure.
    bool respondeu = false;
    double ultimoRespondido = 0;
    // Zero, unstable, negative and failed results all keep the loop listening; only a positive
    // weight ends it early.
    while (fpUltimoPesoLido <= 0 && relogio().AgoraMs() < limite) {
        // Each read gets at least 1 ms, so a nearly spent deadline still allows one read.
        LeSerial(static_cast<int>(std::max<std::int64_t>(1, limite - relogio().AgoraMs())));
        if (!fSemResposta) {
            respondeu = true;
            ultimoRespondido = fpUltimoPesoLido;
        }
    }
    // A final read that received nothing is replaced by the last read that did. For example, US
    // followed by a timed-out read returns Instavel instead of FalhaLeitura.
    if (respondeu && fSemResposta)
        fpUltimoPesoLido = ultimoRespondido;
    return fpUltimoPesoLido;
}

std::string TBalancaLibratek::Campo(const std::string& aResposta) const {
    return TrocarSeparador(Trim(Copy(aResposta, PosIni(), PosFim())));
}

void TBalancaLibratek::LeSerial(int MillisecTimeOut) {
    fpUltimoPesoLido = 0;
    std::string campo;
    // This is set before the read and cleared only once bytes have arrived. Any exception from
    // ReceberQuadro leaves it true, while a failure in parsing afterwards does not.
    fSemResposta = true;
    try {
        fpUltimaResposta = ReceberQuadro(MillisecTimeOut);
        fSemResposta = false;
        LogRecepcao(fpUltimaResposta, "- ");
        campo = Campo(fpUltimaResposta);
        fpUltimoPesoLido = InterpretarRepostaPeso(fpUltimaResposta);
    } catch (...) {
        fpUltimoPesoLido = peso::FalhaLeitura;
    }
    // The result line logs the extracted field, not the whole frame, and it is empty when the read
    // threw.
    LogResultado(campo);
}

bool TBalancaLibratek::QuadroCompleto(const std::string& recebido) const {
    // A weight cut short ("ST,GS, 0001.2") would read as another weight.
    const bool comecaQuadro =
        (recebido.size() < 2 &&
         (recebido.empty() || std::string("SOU").find(recebido[0]) != std::string::npos)) ||
        recebido.rfind("ST", 0) == 0 || recebido.rfind("OL", 0) == 0 || recebido.rfind("US", 0) == 0;
    // A begun frame needs at least 7 bytes, to reach the sign, or enough to reach the end of the
    // weight field: with the defaults that is 7 + 9 - 1 = 15.
    const int tamanho = std::max(7, PosIni() + PosFim() - 1);
    return !comecaQuadro || Tamanho(recebido) >= tamanho;
}

double TBalancaLibratek::InterpretarRepostaPeso(const std::string& aResposta) {
    const std::string status = Copy(aResposta, 1, 2);
    if (status == "ST") {
        double valor = 0;
        // An ST frame whose field does not parse is a failure, not zero.
        return tryParseDecimal(Campo(aResposta), valor) ? valor : peso::FalhaLeitura;
    }
    // OL with '-' at the sign position means negative; otherwise it means overload.
    if (status == "OL")
        return Em(aResposta, 7) == '-' ? peso::Negativo : peso::Sobrecarga;
    if (status == "US")
        return peso::Instavel;
    // Any other status, such as a frame joined partway through, counts as no weight.
    return peso::SemPeso;
}

TBalancaLibratekWT3000IR::TBalancaLibratekWT3000IR(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Libratek WT3000IR";
}

double TBalancaLibratekWT3000IR::InterpretarRepostaPeso(const std::string& aResposta) {
    // Characters 8 to 15 of the trimmed head hold the weight.
    const std::string texto = Trim(TrocarSeparador(Trim(Copy(aResposta, 1, 19))));
    const std::string status = Copy(aResposta, 1, 2);
    double resultado = peso::FalhaLeitura;
    if (status == "ST") {
        double valor = 0;
        resultado = tryParseDecimal(Copy(texto, 8, 8), valor) ? valor : peso::FalhaLeitura;
    } else if (status == "OL") {
        resultado = Em(aResposta, 7) == '-' ? peso::Negativo : peso::Sobrecarga;
    } else if (status == "US") {
        resultado = peso::Instavel;
    }
    // Unlike the base parser, this one also stores its result in fpUltimoPesoLido.
    fpUltimoPesoLido = resultado;
    return resultado;
}

} // namespace mvf
