#pragma once

#include "app/MsgBoxTypes.h"
#include "app/loadtool/ServicosCarga.h"
#include "scaleload/TCargaBal.h"

#include <atomic>
#include <string>

namespace mvf {

// The load page as the generation run sees it; the run calls it from its own thread.
class PaginaCargaGeracao {
public:
    virtual ~PaginaCargaGeracao() = default;
    // Reloads balanca.ini into the pages.
    virtual void CarregarConfiguracao() = 0;
    // The list index of the load model, the folder text as typed and the code-field index.
    virtual int Modelo() = 0;
    virtual std::string Diretorio() = 0;
    virtual int Campo() = 0;
    virtual void GravarDataUltimaCarga() = 0;
    virtual void Aviso(MsgBoxTypes tipo, const std::string& texto) = 0;
};

// One generation run of "Gerar arquivo" (_btnGerarGargaClick): settings, login, products,
// folder check, product query, items, files, Ramuza adjustment, last-load time. Errors before
// the items are built reach the caller; errors from there on are shown as a notice.
class GeracaoCarga {
public:
    GeracaoCarga(TCargaBal& carga, ServicosCarga& servicos, PaginaCargaGeracao& pagina);

    // Runs on the calling thread, reaching the page through its interface. False, doing nothing,
    // when a run is already under way (the button's worker and the monitor's may ask at once).
    // True when the run went through to its end, shown errors included.
    bool Executar();
    bool EmExecucao() const { return emExecucao_.load(); }

private:
    void executar();

    TCargaBal& carga_;
    ServicosCarga& servicos_;
    PaginaCargaGeracao& pagina_;
    std::atomic<bool> emExecucao_{false};
};

} // namespace mvf
