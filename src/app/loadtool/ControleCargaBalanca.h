#pragma once

#include "app/loadtool/ConfiguracaoBalanca.h"
#include "app/loadtool/GeracaoCarga.h"
#include "app/loadtool/ProcessadorProdutosBalanca.h"
#include "app/loadtool/RelogioMonitor.h"
#include "app/loadtool/ServicosCarga.h"
#include "app/loadtool/TInternetCheckThread.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace mvf {

class FabricaLePeso;
class PaginaBalancaIntegrada;
class PaginaConfBal;
class PaginaLog;
class PaginaSincronizacao;
class Trabalhadores;
struct PaginasPrincipais;

// The scale-load part of the window: the settings file and its pages, "Gerar arquivo", the load
// page's "Salvar" with the log-on task, the folder chooser, the monitor (FInternetCheckThread,
// owned here) and its product runs. Encerrar() stops it before the program's end.
class ControleCargaBalanca : public QObject,
                             private PaginaCargaGeracao,
                             private AmbienteProdutosBalanca,
                             private DependenciasMonitor {
    Q_OBJECT
public:
    // `janela` parents the dialogs and the log-on task's prompts; `pasta` holds balanca.ini and the
    // start script. Everything passed in must outlive the controller.
    ControleCargaBalanca(QWidget& janela, const PaginasPrincipais& paginas, std::filesystem::path pasta,
                         ServicosCarga& servicos, Trabalhadores& trabalhadores, FabricaLePeso& lePeso,
                         std::shared_ptr<RelogioMonitor> relogio = std::make_shared<RelogioSistema>());
    ~ControleCargaBalanca() override;

    ConfiguracaoBalanca& Configuracao() { return configuracao_; }

    void CarregarConfiguracao() override;
    void GravarConfiguracao();
    void GravarDataUltimaCarga() override;
    void PreencherModelosCarga() { configuracao_.PreencherModelosCarga(); }

    // One generation run on the calling thread (a worker, or the UI thread in tests), the button
    // disabled meanwhile. Errors before the load is built are raised. The button itself starts it
    // on a worker and shows those errors when it ends.
    void _btnGerarGargaClick();
    // The load page's "Salvar": monitor stopped, elevation, log-on task, settings, monitor again.
    void _btn1Click();
    void _btnConfirmado4Click();
    // The folder chooser; `EscolherPasta` stands in for the dialog (tests).
    void _edtDiretorioPropertiesButtonClick();
    std::function<QString()> EscolherPasta;

    void IniciarMonitor();
    // Stops the monitor and waits for it, serving the UI thread meanwhile; nothing when none runs.
    void PararMonitor();
    const TInternetCheckThread* Monitor() const { return FInternetCheckThread.get(); }
    ProcessadorProdutosBalanca& Processador() { return processador_; }
    bool LePesoCriado() const { return lePesoCriado_; }

    // The program ends: no product run generates a load any more and the monitor stops. The runs
    // under way are the workers' owner's to wait for.
    void Encerrar();

private:
    void gerarPeloBotao();
    // A generation error: on the progress bar and, with date and time, on the log page.
    void falhaNaGeracao(const std::string& erro);

    // The load page as the generation run reads it.
    int Modelo() override;
    std::string Diretorio() override;
    int Campo() override;
    void Aviso(MsgBoxTypes tipo, const std::string& texto) override;

    // Threads and pages of the monitor's product runs.
    void IniciarTrabalhador(Corpo corpo, Conclusao aoConcluir) override;
    void ExecutarNaUi(const std::function<void()>& passo) override;
    void GerarCarga() override;
    void MostrarUltimaSincronia(const std::string& texto) override;
    void RegistrarLog(const std::string& linha) override;
    void MostrarMarca(const std::string& marca) override;

    // What the monitor loop calls.
    void ProcessarProdutoApiBalanca() override;
    void MostrarUltimaVerificacao(const std::string& texto) override;
    int IntervaloMinutos() override;
    void RegistrarErro(const std::string& erro) override;
    bool ServirUi() override;

    QWidget& janela_;
    PaginaConfBal& carga_;
    PaginaBalancaIntegrada& balanca_;
    PaginaSincronizacao& sincronizacao_;
    PaginaLog& log_;
    std::filesystem::path pasta_;
    ServicosCarga& servicos_;
    Trabalhadores& trabalhadores_;
    FabricaLePeso& lePeso_;
    std::shared_ptr<RelogioMonitor> relogio_;
    ConfiguracaoBalanca configuracao_;
    GeracaoCarga geracao_;
    ProcessadorProdutosBalanca processador_;
    std::unique_ptr<TInternetCheckThread> FInternetCheckThread;
    bool lePesoCriado_ = false;
    std::atomic<bool> encerrando_{false};
    // Set while "Salvar" stops the monitor: a run handed over meanwhile would reload balanca.ini into
    // the page and overwrite what the user is saving.
    std::atomic<bool> salvando_{false};
};

} // namespace mvf
