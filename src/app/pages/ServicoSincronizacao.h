#pragma once

#include "data/StatusDados.h"

#include <string>

namespace mvf {

// What a synchronisation needs from the data layer; tests put stand-ins here.
class ServicoSincronizacao {
public:
    virtual ~ServicoSincronizacao() = default;
    // The worker's part: log in again with the stored credentials and fetch every entity (and the
    // cities on the first run), reporting through the status. Throws with the user message.
    virtual void Sincronizar(StatusDados& status) = 0;
    // The finishing part, on the UI thread: marks the first synchronisation done, records now as
    // the last one and returns the new last-synchronisation line.
    virtual std::string Concluir() = 0;
};

} // namespace mvf
