#pragma once

#include <string>

namespace mvf {

// What the window reads from the stored login state; the data layer provides it, tests fake it.
class FonteParametros {
public:
    struct Lembrado {
        std::string Lembrar;
        std::string NomeLogin;
        std::string senha;
    };

    virtual ~FonteParametros() = default;
    // Reads the CONFIG row into the logged-in user record (on the calling thread) and returns the
    // part the login page shows. Throws with the user message on failure.
    virtual Lembrado CarregarUsuario() = 0;
    // The last-synchronisation line (empty while the first synchronisation is pending).
    virtual std::string GetUltimaSincronia() = 0;
    // Whether the first synchronisation is still pending.
    virtual bool ConfiguracaoInicial() = 0;
};

} // namespace mvf
