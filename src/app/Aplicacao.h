#pragma once

#include "app/CicloJanela.h"
#include "app/FabricaLePeso.h"
#include "app/PaginasPrincipais.h"
#include "app/ServicosDados.h"
#include "app/Trabalhadores.h"
#include "app/loadtool/RelogioMonitor.h"
#include "app/loadtool/ServicosCarga.h"
#include "data/T_dmDados.h"

#include <filesystem>
#include <memory>
#include <string>

namespace mvf {

class AvisosCargaPaginas;
class ControleEtiquetas;
class JanelasEtiqueta;
class ControleCargaBalanca;
class SegundoPlano;
class T_frmFerramentasMv;

// The composition root of the GUI: builds every long-lived object of the program in the order
// below, wires them, and ends them in one explicit step (Encerrar) while every widget still exists.
//
//   data module (T_dmDados) -> the data services of the window and pages -> the workers ->
//   the pages and the main window -> the load services -> the load controller (settings file,
//   monitor) -> the background runner (start-up timer, tray) -> [weighing module, made on demand]
//   -> the label side
//
// Shutdown: Encerrar() stops the timers, the weighing module and the monitor, then waits for every
// worker; only afterwards are the objects destroyed, in the reverse order of their building.
class Aplicacao : private CicloJanela, private FabricaLePeso {
public:
    // What tests put in place of the real thing; the program leaves both empty.
    struct Substitutos {
        std::unique_ptr<ServicosCarga> servicosCarga;
        std::shared_ptr<RelogioMonitor> relogioMonitor;
    };

    // `pasta` is the program's folder (banco.db, balanca.ini, the start script). A database that
    // cannot be opened does not stop the program: ErroConexao() tells why and Iniciar() shows it.
    explicit Aplicacao(std::filesystem::path pasta, Substitutos substitutos = {});
    // Destroys what Encerrar() has stopped; runs no event loop.
    ~Aplicacao() override;
    Aplicacao(const Aplicacao&) = delete;
    Aplicacao& operator=(const Aplicacao&) = delete;

    // The window's creation steps: settings, stored login, start-up timer (which shows the window).
    void Iniciar();
    // The explicit shutdown; callable more than once. Call it before destroying the object.
    void Encerrar();

    T_frmFerramentasMv& Janela() { return *janela_; }
    const PaginasPrincipais& Paginas() const { return paginas_; }
    ControleCargaBalanca& CargaBalanca() { return *carga_; }
    SegundoPlano& Plano() { return *segundoPlano_; }
    ControleEtiquetas& Etiquetas() { return *etiquetas_; }
    JanelasEtiqueta& JanelasDeEtiqueta() { return *janelasEtiqueta_; }
    Trabalhadores& Workers() { return trabalhadores_; }
    T_dmDados& Dados() { return dados_; }
    const std::string& ErroConexao() const { return erroConexao_; }

private:
    // CicloJanela: the window's life, answered by the parts that own each step.
    void PrepararInicio() override;
    void CarregarConfiguracao() override;
    bool PodeFechar() override;
    void AoFechar() override;
    // FabricaLePeso.
    void CriarLePeso() override;

    std::filesystem::path pasta_;
    T_dmDados dados_;
    std::string erroConexao_;
    ServicosDados servicosDados_;
    Trabalhadores trabalhadores_;
    // Owned by the window from its building on.
    PaginasPrincipais paginas_;
    std::unique_ptr<T_frmFerramentasMv> janela_;
    std::unique_ptr<AvisosCargaPaginas> avisosCarga_;
    std::unique_ptr<ServicosCarga> servicosCarga_;
    std::unique_ptr<ControleCargaBalanca> carga_;
    std::unique_ptr<SegundoPlano> segundoPlano_;
    // Weighing module: a std::unique_ptr<T_dmLePeso> member goes here, empty until CriarLePeso()
    // makes it (the settings load with USAR_BALANCA on, or "Ler Peso" on the integrated-scale
    // page, which reaches this through FabricaLePeso). Encerrar() stops its key watch and monitor
    // before the workers are joined; it is destroyed before the window.
    // The label side (template registry, print list, designer and preview), handed to the two
    // label pages.
    std::unique_ptr<JanelasEtiqueta> janelasEtiqueta_;
    std::unique_ptr<ControleEtiquetas> etiquetas_;
    bool encerrado_ = false;
};

} // namespace mvf
