#pragma once

#include "app/loadtool/ServicosCarga.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace mvf {

// How the product runs reach threads and the pages.
class AmbienteProdutosBalanca {
public:
    using Corpo = std::function<void()>;
    using Conclusao = std::function<void(const std::optional<std::string>& erro)>;

    virtual ~AmbienteProdutosBalanca() = default;
    // Starts the body on a new worker thread; the completion handler runs on the UI thread with
    // the body's error message, if any. The handler is attached before the thread starts.
    virtual void IniciarTrabalhador(Corpo corpo, Conclusao aoConcluir) = 0;
    // Runs a step on the UI thread and waits for it; the step's exception comes back.
    virtual void ExecutarNaUi(const std::function<void()>& passo) = 0;
    // The generation run of "Gerar arquivo", on the calling worker; it reaches the pages through
    // the UI thread.
    virtual void GerarCarga() = 0;
    // Shows the last synchronisation on the synchronisation page and the load view (UI thread).
    virtual void MostrarUltimaSincronia(const std::string& texto) = 0;
    // Appends a line to the log page (UI thread).
    virtual void RegistrarLog(const std::string& linha) = 0;
    // Shows the busy mark as the monitor switch's hint; called from any thread.
    virtual void MostrarMarca(const std::string& marca) = 0;
};

// The monitor's product run (ProcessarProdutoApiBalanca): at most one at a time, marked
// "processando" while under way. The worker logs in with the stored user, synchronises the
// products and, when the ERP returned products, generates the load.
class ProcessadorProdutosBalanca {
public:
    static constexpr const char* kMarcaOcupado = "processando";

    ProcessadorProdutosBalanca(ServicosCarga& servicos, AmbienteProdutosBalanca& ambiente);

    // Starts one run unless one is under way; returns at once (any thread). True when started.
    bool ProcessarProdutoApiBalanca();
    bool Ocupado() const { return ocupado_.load(); }
    std::string Marca() const { return Ocupado() ? kMarcaOcupado : ""; }

private:
    void corpo();
    void aoConcluir(const std::optional<std::string>& erro);

    ServicosCarga& servicos_;
    AmbienteProdutosBalanca& ambiente_;
    std::atomic<bool> ocupado_{false};
};

} // namespace mvf
