#pragma once

#include <string>

namespace mvf {

// What a login needs from the data layer; tests put stand-ins here.
class ServicoLogin {
public:
    virtual ~ServicoLogin() = default;
    // The ERP login (worker thread): true when accepted and stored, false with the user message in
    // `erro`.
    virtual bool RetornaUsuario(const std::string& login, const std::string& senha, std::string& erro) = 0;
    // Stores whether the login page is filled in at the next start ("S" or "N"); UI thread.
    virtual void LembrarLogin(const std::string& status) = 0;
};

} // namespace mvf
