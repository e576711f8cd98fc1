#pragma once

#include "platform/VigiaTeclado.h"

#include <string>

namespace mvf {

inline constexpr const char* kProgramaCaixa = "Marivelta.FrenteCaixa.exe";
inline constexpr const char* kEsteProgramaNome = "MariveltaFerramentas.exe";

// F4 going down as an action, without Alt (Alt+F4 arrives as the "system" key message); key-up
// and every other key are not asked for. Shift and Ctrl are not looked at.
bool PedidoDePeso(const EventoTecla& evento);

// Whether the focused program may receive a weight: the cashier program or this one, compared
// exactly, case included. `nomeProprio` is this program's name on a system where its binary has
// one of its own (empty otherwise).
bool ProgramaAtendido(const std::string& nomeProcesso, const std::string& nomeProprio);

} // namespace mvf
