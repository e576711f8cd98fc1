#pragma once

#include "platform/ExecutorTeclas.h"
#include "platform/ProcessoPrimeiroPlano.h"
#include "platform/VigiaTeclado.h"

#include <functional>
#include <memory>
#include <string>

namespace mvf {

// What the hot key needs from the system, made on demand: a module used only for test readings
// never opens a display or installs a watch. Tests hand in fakes.
struct ServicosTeclado {
    std::function<std::unique_ptr<VigiaTeclado>()> CriarVigia;
    std::function<std::unique_ptr<ProcessoPrimeiroPlano>()> CriarPrimeiroPlano;
    std::function<std::unique_ptr<ExecutorTeclas>(std::string& erro)> CriarExecutor;
    // This program's own file name besides the fixed ones (see NomeProprioNoSistema).
    std::string NomeProprio;

    static ServicosTeclado DoSistema();
};

} // namespace mvf
