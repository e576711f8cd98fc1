#pragma once

#include "RoteiroSimulador.h"
#include "scale/TBalancaModelo.h"

#include <string>

namespace mvf::sim {

// What the program sends to ask a scale of this model for its weight; empty for the models that
// transmit on their own.
std::string PedidoDoModelo(TBalancaModelo modelo);

// The bytes a scale of this model answers for a step. decimal is the separator the client's
// locale uses, for the few models that read numbers without replacing separators. A negative
// step is half a kilogram below zero where the model sends a signed number.
std::string RespostaDoModelo(TBalancaModelo modelo, const Passo& passo, char decimal = ',');

// What a reading of that answer gives by the model's protocol: the weight sent (to the
// resolution the model carries) or the code of its state. nota says why, when the value is not
// the weight sent nor the usual code of the state (the protocol has no such state, or says it
// another way). Silence and garbage are left out: their result depends on the cycle.
struct LeituraPrevista {
    double valor = 0;
    std::string nota;
};
LeituraPrevista LeituraDoModelo(TBalancaModelo modelo, const Passo& passo);

// The models read through the generic parser find the simulator's weight at these positions.
bool LeComPosicoes(TBalancaModelo modelo);
inline constexpr int PosIniSimulador = 1;
inline constexpr int PosFimSimulador = 6;

// Trentin reads straight from a serial port: over TCP every reading fails.
bool SoPortaSerial(TBalancaModelo modelo);

} // namespace mvf::sim
