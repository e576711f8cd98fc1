/*
 * Turns Urano scale replies into a weight or a status through converterUrano, which gives no
 * weight for empty text and for an overload. TBalancaUrano waits for a valid weight, and its UDC
 * variant differs only in the request byte it sends. TBalancaUranoPOP is a separate class that
 * sends a request, pauses, reads once and returns the last weight stored.
 */
#include "scale/modelos/BalancaUrano.h"

#include "scale/ConversaoPeso.h"
#include "scale/TextoResposta.h"

namespace mvf {

using namespace texto;

namespace {

// The characters between ": " and "kg" of a text.
std::string entreDoisPontosEKg(const std::string& texto, int doisPontos) {
    // Pos and Copy count from 1, so the copy runs from two past the colon to just before the "k"
    // of "kg".
    const int g = Pos("g", texto);
    return Copy(texto, doisPontos + 2, g - doisPontos - 3);
}

// These models know only unstable and negative: any other text that is not a number,
// an "S" included, is no weight rather than an overload.
double converterUrano(const std::string& texto) {
    if (texto.empty())
        return peso::SemPeso;
    const double resultado = PesoOuStatus(texto, 1000);
    return resultado == peso::Sobrecarga ? peso::SemPeso : resultado;
}

} // namespace

TBalancaUrano::TBalancaUrano(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Urano";
}

double TBalancaUrano::LePeso(int MillisecTimeOut) {
    return EsperarPesoValido(MillisecTimeOut, true);
}

double TBalancaUrano::InterpretarRepostaPeso(const std::string& aResposta) {
    int A = Pos(":", aResposta);
    if (A == 0)
        A = Pos("N0", aResposta);
    const int B = Pos("PESO", aResposta);
    std::string texto;
    // A space two places before "PESO", or a minus right after the colon, gives a one-letter
    // status text, which skips the extraction below.
    if (Em(aResposta, B - 2) == ' ')
        texto.assign(1, 'I');
    else if (Em(aResposta, A + 1) == '-')
        texto.assign(1, 'N');
    else
        texto = aResposta;
    if (Tamanho(texto) > 1)
        texto = entreDoisPontosEKg(texto, A);
    return converterUrano(texto);
}

TBalancaUranoUDC::TBalancaUranoUDC(TBalanca* AOwner) : TBalancaUrano(AOwner) {
    fpModeloStr = "UranoUDC";
}

void TBalancaUranoUDC::SolicitarPeso() {
    EnviarPedido("\x04");
}

TBalancaUranoPOP::TBalancaUranoPOP(TBalanca* AOwner) : TBalancaClass(AOwner) {
    fpModeloStr = "Urano";
}

double TBalancaUranoPOP::LePeso(int MillisecTimeOut) {
    // Set first so the result stays unstable unless the read stores a new weight.
    fpUltimoPesoLido = peso::Instavel;
    SolicitarPeso();
    Esperar(600);
    LeSerial(MillisecTimeOut);
    return fpUltimoPesoLido;
}

double TBalancaUranoPOP::InterpretarRepostaPeso(const std::string& aResposta) {
    std::string texto;
    if (const int K = Pos("PESO L:", aResposta); K > 0) {
        texto = Copy(aResposta, K, 16);
        const int A = Pos(":", texto);
        if (Tamanho(texto) > 1)
            texto = entreDoisPontosEKg(texto, A);
    } else if (Pos("TARA:", aResposta) > 0) {
        // A tare reply leaves empty text, so converterUrano gives no weight.
        texto.clear();
    } else if (const int kg = Pos("kg", aResposta); kg > 0) {
        // The six characters that end one place before the "k" of "kg".
        texto = Copy(aResposta, kg - 7, 6);
    }
    return converterUrano(texto);
}

} // namespace mvf
