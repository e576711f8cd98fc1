#pragma once

#include <memory>
#include <string>

namespace mvf {

// The file name of the program that owns the foreground (focused) window.
class ProcessoPrimeiroPlano {
public:
    virtual ~ProcessoPrimeiroPlano() = default;
    // "Marivelta.FrenteCaixa.exe"; "" when it cannot be told.
    virtual std::string Nome() = 0;
};

std::unique_ptr<ProcessoPrimeiroPlano> CriarProcessoPrimeiroPlano();

// This program's own file name where the system's build has a name of its own (the Linux
// binary); "" on Windows, where the program is known by its fixed name.
std::string NomeProprioNoSistema();

} // namespace mvf
