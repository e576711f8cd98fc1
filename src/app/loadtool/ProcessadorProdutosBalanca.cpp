/*
 * Starts the monitor's product run on a worker, one at a time. ProcessarProdutoApiBalanca claims
 * ocupado_ and shows the busy mark. corpo logs in, synchronises the products and, when the tag is
 * positive, generates the load and refreshes the last synchronisation. aoConcluir, called on
 * completion, releases the flag, clears the mark and status and logs any error.
 */
#include "app/loadtool/ProcessadorProdutosBalanca.h"

#include <exception>
#include <stdexcept>

namespace mvf {

ProcessadorProdutosBalanca::ProcessadorProdutosBalanca(ServicosCarga& servicos,
                                                       AmbienteProdutosBalanca& ambiente)
    : servicos_(servicos), ambiente_(ambiente) {}

bool ProcessadorProdutosBalanca::ProcessarProdutoApiBalanca() {
    bool livre = false;
    // Fails when a run already holds the flag, so a second request returns false without touching
    // the mark.
    if (!ocupado_.compare_exchange_strong(livre, true))
        return false;
    ambiente_.MostrarMarca(kMarcaOcupado);
    try {
        ambiente_.IniciarTrabalhador([this] { corpo(); },
                                     [this](const std::optional<std::string>& erro) { aoConcluir(erro); });
    } catch (...) {
        // No worker, no completion: the mark must not stay set for ever.
        ocupado_.store(false);
        ambiente_.MostrarMarca("");
        throw;
    }
    return true;
}

void ProcessadorProdutosBalanca::corpo() {
    servicos_.ZerarTagStatus();
    if (!servicos_.UsuarioCarregado())
        servicos_.paramentrosInicias();
    std::string erro;
    if (!servicos_.RetornaUsuario(erro))
        throw std::runtime_error(erro);
    if (!servicos_.GetDadosProdutos(erro))
        throw std::runtime_error(erro);
    servicos_.StatusdConfiguracaoInicial("false");
    // TagStatus is positive only when GetDadosProdutos stored a positive tag, so no load is
    // generated when the synchronisation reported none.
    if (servicos_.TagStatus() > 0) {
        // The load is built here; the generation reaches the page through the UI thread itself.
        ambiente_.GerarCarga();
        std::string ignorado;
        // The post's error text is dropped; the value shown is read back with GetUltimaSincronia
        // either way.
        servicos_.PostUltimaSincronia(ignorado);
        const std::string sincronia = servicos_.GetUltimaSincronia();
        // Capturing sincronia by reference holds because ExecutarNaUi waits for the step before
        // corpo goes on.
        ambiente_.ExecutarNaUi([this, &sincronia] { ambiente_.MostrarUltimaSincronia(sincronia); });
    }
}

void ProcessadorProdutosBalanca::aoConcluir(const std::optional<std::string>& erro) {
    // Released before logging, so a new run can start even while the error line is being written.
    ocupado_.store(false);
    ambiente_.MostrarMarca("");
    servicos_.LimparStatus();
    if (erro)
        ambiente_.RegistrarLog(*erro);
}

} // namespace mvf
