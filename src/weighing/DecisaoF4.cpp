#include "weighing/DecisaoF4.h"

namespace mvf {

bool PedidoDePeso(const EventoTecla& evento) {
    return evento.codigoAcao == 0 && evento.mensagem == kMensagemTeclaPressionada &&
           evento.teclaVirtual == kTeclaF4;
}

bool ProgramaAtendido(const std::string& nomeProcesso, const std::string& nomeProprio) {
    if (nomeProcesso.empty())
        return false;
    return nomeProcesso == kProgramaCaixa || nomeProcesso == kEsteProgramaNome ||
           (!nomeProprio.empty() && nomeProcesso == nomeProprio);
}

} // namespace mvf
