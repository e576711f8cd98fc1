/*
 * Drives the scale-load part of the window. It connects the pages' buttons, loads and saves
 * balanca.ini through ConfiguracaoBalanca, and runs generation through GeracaoCarga. It also owns
 * the monitor thread, whose runs call back through the interfaces implemented privately here.
 * Widget access from other threads goes through ExecutarNaThreadUi. encerrando_ blocks new
 * generations at shutdown, and salvando_ keeps monitor runs from reloading or generating while
 * "Salvar" stops the monitor. Failures become notices and dated lines on the log page.
 */
#include "app/loadtool/ControleCargaBalanca.h"

#include "app/FabricaLePeso.h"
#include "app/PaginasPrincipais.h"
#include "app/TMensageAnimada.h"
#include "app/ThreadUi.h"
#include "app/Trabalhadores.h"
#include "app/pages/PaginaBalancaIntegrada.h"
#include "app/pages/PaginaConfBal.h"
#include "app/pages/PaginaLog.h"
#include "app/pages/PaginaSincronizacao.h"
#include "core/DateTimeText.h"
#include "core/PathText.h"
#include "platform/Elevacao.h"
#include "platform/ProgramFolder.h"
#include "platform/TarefaLogon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <exception>
#include <optional>

namespace mvf {

namespace {

// A failure as the log page keeps it: what failed, when, and the message on one line. A notice
// is gone after a few seconds; this line is what the shop finds afterwards.
std::string linhaDeErro(const std::string& oQue, const std::string& erro) {
    // Line breaks become spaces so that one error makes one log line. For example, "falhou\nrede"
    // becomes "Erro ao gerar a carga - <date and time> : falhou rede".
    std::string mensagem = erro;
    for (char& c : mensagem)
        if (c == '\n' || c == '\r')
            c = ' ';
    return oQue + " - " + dateTimeToDisplay(DateTime::now()) + " : " + mensagem;
}

const char* const kErroGeracao = "Erro ao gerar a carga";
const char* const kErroMonitor = "Erro no monitoramento de carga";

} // namespace

// pasta_ is declared before configuracao_, so it is already set when balanca.ini's path is built
// from it. Reordering those members would break that. The casts hand this object to each helper as
// the interface that helper expects.
ControleCargaBalanca::ControleCargaBalanca(QWidget& janela, const PaginasPrincipais& paginas,
                                           std::filesystem::path pasta, ServicosCarga& servicos,
                                           Trabalhadores& trabalhadores, FabricaLePeso& lePeso,
                                           std::shared_ptr<RelogioMonitor> relogio)
    : janela_(janela), carga_(*paginas._abaConfBal), balanca_(*paginas._cxtabBalancaIntegrada),
      sincronizacao_(*paginas._abaSincronizacao), log_(*paginas._abaLog), pasta_(std::move(pasta)),
      servicos_(servicos), trabalhadores_(trabalhadores), lePeso_(lePeso), relogio_(std::move(relogio)),
      configuracao_(pasta_ / "balanca.ini", carga_, balanca_),
      geracao_(carga_.CargaBal1, servicos_, static_cast<PaginaCargaGeracao&>(*this)),
      processador_(servicos_, static_cast<AmbienteProdutosBalanca&>(*this)) {
    connect(&carga_, &PaginaConfBal::gerarArquivoClicado, this, &ControleCargaBalanca::gerarPeloBotao);
    connect(&carga_, &PaginaConfBal::salvarClicado, this, &ControleCargaBalanca::_btn1Click);
    connect(&carga_, &PaginaConfBal::escolherPastaClicado, this,
            &ControleCargaBalanca::_edtDiretorioPropertiesButtonClick);
    connect(&balanca_, &PaginaBalancaIntegrada::salvarClicado, this,
            &ControleCargaBalanca::_btnConfirmado4Click);
}

ControleCargaBalanca::~ControleCargaBalanca() = default;

void ControleCargaBalanca::Encerrar() {
    // The flag is set before the monitor stops, so a run that reaches GerarCarga during the stop
    // already generates nothing.
    encerrando_.store(true);
    PararMonitor();
}

void ControleCargaBalanca::CarregarConfiguracao() {
    // This fills page widgets, so a call from another thread re-enters itself on the UI thread.
    if (!NaThreadUi()) {
        ExecutarNaThreadUi(this, [this] { CarregarConfiguracao(); });
        return;
    }
    // A monitor run that "Salvar" is waiting for must not put the file's values back over the
    // ones on the screen that are about to be saved.
    if (salvando_.load())
        return;
    // The first callback starts the monitor. The second creates the weight reader at most once in
    // this controller's lifetime, however many times the settings are reloaded.
    configuracao_.CarregarConfiguracao([this] { IniciarMonitor(); },
                                       [this] {
                                           if (lePesoCriado_)
                                               return;
                                           lePeso_.CriarLePeso();
                                           lePesoCriado_ = true;
                                       });
}

void ControleCargaBalanca::GravarDataUltimaCarga() {
    // The write is always handed to the UI thread, whichever thread the run calls from.
    ExecutarNaThreadUi(this, [this] { configuracao_.GravarDataUltimaCarga(); });
}

void ControleCargaBalanca::GravarConfiguracao() {
    configuracao_.GravarConfiguracao();
    // The notice comes only after a successful write. An exception from writing skips it and
    // reaches the caller.
    TMensageAnimada::Show("", "Gravado com sucesso!", MsgBoxTypes::mabtOk);
}

void ControleCargaBalanca::_btnGerarGargaClick() {
    QPushButton* botao = carga_._btn2;
    bool estava = true;
    // This method runs on a worker, so the button is read and disabled on the UI thread.
    ExecutarNaThreadUi(this, [&] {
        estava = botao->isEnabled();
        botao->setEnabled(false);
    });
    // Reabilitar restores the button's earlier state on every exit, including the rethrow below.
    // It swallows hand-over errors because a destructor must not throw.
    struct Reabilitar {
        ControleCargaBalanca* dono;
        QPushButton* b;
        bool e;
        ~Reabilitar() {
            try {
                ExecutarNaThreadUi(dono, [this] { b->setEnabled(e); });
            } catch (const std::exception&) {
                // the window is going away
            }
        }
    } reabilitar{this, botao, estava};
    // A run refused because one is under way must not clear that run's progress.
    if (!geracao_.EmExecucao())
        ExecutarNaThreadUi(this, [this] { carga_.ReiniciarProgresso(); });
    try {
        // The error is shown on the progress bar and then rethrown. For the button, the worker's
        // conclusion in gerarPeloBotao then shows the notice and logs it.
        geracao_.Executar();
    } catch (const std::exception& e) {
        const std::string erro = e.what();
        ExecutarNaThreadUi(this, [this, &erro] { carga_.MostrarFalhaProgresso(erro); });
        throw;
    }
}

void ControleCargaBalanca::falhaNaGeracao(const std::string& erro) {
    carga_.MostrarFalhaProgresso(erro);
    // Aviso also routes error notices here.
    log_.AdicionarLinha(linhaDeErro(kErroGeracao, erro));
}

void ControleCargaBalanca::gerarPeloBotao() {
    // The run goes to a worker: fetching and writing a large load must not hold the window.
    if (geracao_.EmExecucao())
        return;
    QPushButton* botao = carga_._btn2;
    // The earlier state is kept so that the conclusion restores it instead of always enabling the
    // button.
    const bool estava = botao->isEnabled();
    botao->setEnabled(false);
    trabalhadores_.Iniciar([this] { _btnGerarGargaClick(); },
                           [this, botao, estava](const std::optional<std::string>& erro) {
                               botao->setEnabled(estava);
                               if (!erro)
                                   return;
                               TMensageAnimada::Show("", *erro, MsgBoxTypes::mabtErro);
                               // The monitor's runs log what they raise themselves; this one is the button's.
                               log_.AdicionarLinha(linhaDeErro(kErroGeracao, *erro));
                           });
}

void ControleCargaBalanca::_btn1Click() {
    try {
        // The flag is up only while the monitor stops. Runs handed over in that window skip
        // reloading and generating.
        salvando_.store(true);
        PararMonitor();
        salvando_.store(false);
        // Without elevation the program restarts as administrator, and this call returns without
        // touching the task or the settings.
        if (!ExecutandoComoAdministrador()) {
            ReiniciarComoAdministrador();
            return;
        }
        // The window handle becomes the owner of the task's prompts.
        void* dona = reinterpret_cast<void*>(janela_.winId());
        // With the switch on, a log-on task running the start script in pasta_ is created; with it
        // off, the task is deleted. A failure shows a notice, but saving still goes on.
        if (carga_._swtchIniciaWin->isChecked()) {
            std::string bat = pathToUtf8(TutilTarefas::CaminhoRunBat(pasta_));
            if (!TutilTarefas::CreateTarefas(kNomeTarefaLogon, bat, "", dona))
                TMensageAnimada::Show("", "Erro ao criar a tarefa!", MsgBoxTypes::mabtErro);
        } else {
            std::string erro;
            if (!TutilTarefas::DeleteTarefas(kNomeTarefaLogon, erro, dona))
                TMensageAnimada::Show("", "Erro ao remover a tarefa: " + erro, MsgBoxTypes::mabtErro);
        }
        GravarConfiguracao();
        // The monitor comes back only when its switch is on; otherwise it stays stopped after
        // saving.
        if (carga_._swtchMonitorDeCarga->isChecked())
            IniciarMonitor();
    } catch (const std::exception& e) {
        // The flag is cleared here too, in case the exception came from PararMonitor before the
        // flag was lowered.
        salvando_.store(false);
        TMensageAnimada::Show("", std::string("Erro: ") + e.what(), MsgBoxTypes::mabtErro);
    }
}

void ControleCargaBalanca::_btnConfirmado4Click() {
    try {
        GravarConfiguracao();
    } catch (const std::exception& e) {
        TMensageAnimada::Show("", e.what(), MsgBoxTypes::mabtErro);
    }
}

void ControleCargaBalanca::_edtDiretorioPropertiesButtonClick() {
    // EscolherPasta, when set, replaces the dialog. The dialog opens at the current folder.
    QString pasta = EscolherPasta ? EscolherPasta()
                                  : QFileDialog::getExistingDirectory(
                                        &janela_, "Selecione o diretório onde serão gerados os arquivos:",
                                        carga_._edtDiretorio->text());
    // An empty answer means the choice was cancelled: nothing changes and nothing is saved.
    if (pasta.isEmpty())
        return;
    // For example, "C:/Cargas" is shown as "C:\Cargas" on Windows. The choice is saved at once.
    carga_._edtDiretorio->setText(QDir::toNativeSeparators(pasta));
    try {
        GravarConfiguracao();
    } catch (const std::exception& e) {
        TMensageAnimada::Show("", e.what(), MsgBoxTypes::mabtErro);
    }
}

void ControleCargaBalanca::IniciarMonitor() {
    // At most one monitor exists, so a second call does nothing.
    if (FInternetCheckThread)
        return;
    FInternetCheckThread =
        std::make_unique<TInternetCheckThread>(static_cast<DependenciasMonitor&>(*this), relogio_);
}

void ControleCargaBalanca::PararMonitor() {
    if (!FInternetCheckThread)
        return;
    // The thread is told to end and then waited for, so the object is never destroyed while its
    // loop still runs.
    FInternetCheckThread->Terminate();
    FInternetCheckThread->WaitFor();
    FInternetCheckThread.reset();
}

int ControleCargaBalanca::Modelo() {
    int modelo = 0;
    // The generation run calls this from a worker, so the widget is read on the UI thread into a
    // local.
    ExecutarNaThreadUi(this, [&] { modelo = carga_._cbbModelo->currentIndex(); });
    return modelo;
}

std::string ControleCargaBalanca::Diretorio() {
    std::string diretorio;
    ExecutarNaThreadUi(this, [&] { diretorio = carga_._edtDiretorio->text().toStdString(); });
    return diretorio;
}

int ControleCargaBalanca::Campo() {
    int campo = 0;
    ExecutarNaThreadUi(this, [&] { campo = carga_._cbbCampo->currentIndex(); });
    return campo;
}

void ControleCargaBalanca::Aviso(MsgBoxTypes tipo, const std::string& texto) {
    // Error notices also go to the progress bar and the log; other kinds are only shown.
    ExecutarNaThreadUi(this, [&] {
        TMensageAnimada::Show("", texto, tipo);
        if (tipo == MsgBoxTypes::mabtErro)
            falhaNaGeracao(texto);
    });
}

void ControleCargaBalanca::IniciarTrabalhador(Corpo corpo, Conclusao aoConcluir) {
    // The worker list belongs to the UI thread; the monitor thread hands the start over.
    ExecutarNaThreadUi(this, [&] { trabalhadores_.Iniciar(std::move(corpo), std::move(aoConcluir)); });
}

void ControleCargaBalanca::ExecutarNaUi(const std::function<void()>& passo) {
    ExecutarNaThreadUi(this, passo);
}

void ControleCargaBalanca::GerarCarga() {
    // This refuses while the program ends or "Salvar" runs. Otherwise generation runs on the
    // calling thread.
    if (!encerrando_.load() && !salvando_.load())
        _btnGerarGargaClick();
}

// Both labels are set directly, with no hand-over, unlike in MostrarUltimaVerificacao.
void ControleCargaBalanca::MostrarUltimaSincronia(const std::string& texto) {
    QString q = QString::fromStdString(texto);
    sincronizacao_._lblDataHoraSinc->setText(q);
    carga_._lblUltimaSincFrente->setText(q);
}

void ControleCargaBalanca::RegistrarLog(const std::string& erro) {
    // RegistrarLog and RegistrarErro write the same monitor-error line.
    log_.AdicionarLinha(linhaDeErro(kErroMonitor, erro));
}

void ControleCargaBalanca::MostrarMarca(const std::string& marca) {
    carga_.MostrarMarca(marca);
}

void ControleCargaBalanca::ProcessarProdutoApiBalanca() {
    processador_.ProcessarProdutoApiBalanca();
}

void ControleCargaBalanca::MostrarUltimaVerificacao(const std::string& texto) {
    QString q = QString::fromStdString(texto);
    QLabel* legenda = carga_._lblUltimoMonitoramento;
    // The label is the hand-over's context, and the text is copied into the lambda.
    ExecutarNaThreadUi(legenda, [legenda, q] { legenda->setText(q); });
}

int ControleCargaBalanca::IntervaloMinutos() {
    // The interval is read straight from the page, with no hand-over.
    return carga_.IntervaloMonitor();
}

void ControleCargaBalanca::RegistrarErro(const std::string& erro) {
    log_.AdicionarLinha(linhaDeErro(kErroMonitor, erro));
}

bool ControleCargaBalanca::ServirUi() {
    // This runs pending events for up to 10 ms so the window keeps responding while the monitor
    // waits. It always returns true.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

} // namespace mvf
