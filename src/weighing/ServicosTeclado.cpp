#include "weighing/ServicosTeclado.h"

namespace mvf {

ServicosTeclado ServicosTeclado::DoSistema() {
    ServicosTeclado s;
    s.CriarVigia = [] { return CriarVigiaTeclado(); };
    s.CriarPrimeiroPlano = [] { return CriarProcessoPrimeiroPlano(); };
    s.CriarExecutor = [](std::string& erro) { return CriarExecutorTeclas(erro); };
    s.NomeProprio = NomeProprioNoSistema();
    return s;
}

} // namespace mvf
