#include "weighing/T_dmLePeso.h"

#include "core/IniFile.h"
#include "core/IntegerSyntax.h"
#include "platform/PlanoTeclas.h"
#include "scale/LeituraTexto.h"
#include "weighing/DecisaoF4.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace mvf {

namespace {

constexpr const char* kSecao = "BALANCA";
constexpr int kTempoLeituraMs = 3000;

// The conversion the settings reading fails with for a speed or data-bits text such as "".
int inteiroObrigatorio(const std::string& texto) {
    if (auto valor = parseIntegerSyntax(texto))
        return *valor;
    throw std::invalid_argument("'" + texto + "' não é um valor inteiro válido");
}

template <typename Enum> Enum ordinal(int valor, int quantidade, const char* nome) {
    if (valor < 0 || valor >= quantidade)
        throw std::invalid_argument(std::string("Valor inválido para ") + nome + ": " +
                                    std::to_string(valor));
    return static_cast<Enum>(valor);
}

// The message for a reading: a positive weight is fine; otherwise the whole part of the value the
// driver last read says what went wrong.
std::string mensagemDaLeitura(double peso, double ultimoPesoLido) {
    if (peso > 0)
        return MensagemLeitura(peso);
    const double codigo = std::trunc(ultimoPesoLido);
    return codigo > 0 ? std::string() : MensagemLeitura(codigo);
}

} // namespace

T_dmLePeso::T_dmLePeso(std::filesystem::path arquivoConfiguracao, ServicosTeclado servicos, AoAvisar aoAvisar,
                       AoLerTeclado aoLerTeclado)
    : arquivo_(std::move(arquivoConfiguracao)), servicos_(std::move(servicos)),
      aoAvisar_(std::move(aoAvisar)), aoLerTeclado_(std::move(aoLerTeclado)),
      Balanca1_(std::make_unique<TBalanca>()) {
    Balanca1_->setPorta("COM1");
    Balanca1_->setOnLePeso(
        [this](double Peso, const std::string& Resposta) { Balanca1LePeso(Peso, Resposta); });
    DataModuleCreate();
}

T_dmLePeso::~T_dmLePeso() {
    DataModuleDestroy();
}

void T_dmLePeso::DataModuleCreate() {
    {
        std::lock_guard<std::mutex> trava(mutex_);
        try {
            LerConfiguracaoBalanca();
        } catch (const std::exception& e) {
            // A scale switched off or a bad speed at start-up must not cost the day its hot key:
            // the reason is shown and every F4 tries again with the settings saved by then.
            Avisar(e.what());
        }
    }
    if (UsarBalanca())
        IniciarMonitoramento();
}

void T_dmLePeso::DataModuleDestroy() {
    PararMonitoramento();
    std::lock_guard<std::mutex> trava(mutex_);
    try {
        Balanca1_->Desativar();
    } catch (const std::exception&) {
        // Closing a broken link has nothing left to report.
    }
}

void T_dmLePeso::LerConfiguracaoBalanca() {
    IniFile ini(arquivo_);
    if (!ini.Exists())
        return;
    FnBalanca = ini.ReadInteger(kSecao, "MODELO", FnBalanca);
    FnPortaCom = ini.ReadString(kSecao, "PORTA", FnPortaCom);
    FnBaudRate = ini.ReadString(kSecao, "BAUD_TEXT", FnBaudRate);
    FnDataBits = ini.ReadString(kSecao, "DATA_TEXT", FnDataBits);
    FnParity = ini.ReadInteger(kSecao, "PARITY", FnParity);
    FnStopBits = ini.ReadInteger(kSecao, "STOP", FnStopBits);
    FnHandshaking = ini.ReadInteger(kSecao, "HAND", FnHandshaking);
    FnTimeOut = ini.ReadString(kSecao, "TIMEOUT", FnTimeOut);
    FnUsarBalanca = ini.ReadBool(kSecao, "USAR_BALANCA", false);

    TBalanca& b = *Balanca1_;
    b.Desativar();
    // The model first: a new driver puts the port settings back to their defaults.
    b.setModelo(ordinal<TBalancaModelo>(FnBalanca, QuantidadeModelos, "MODELO"));
    b.Device().setHandShake(ordinal<THandShake>(FnHandshaking, 4, "HAND"));
    b.Device().setParity(ordinal<TSerialParity>(FnParity, 5, "PARITY"));
    b.Device().setStop(ordinal<TSerialStop>(FnStopBits, 3, "STOP"));
    b.Device().setData(inteiroObrigatorio(FnDataBits));
    b.Device().setBaud(inteiroObrigatorio(FnBaudRate));
    b.setPorta(FnPortaCom);
    b.Ativar();
}

void T_dmLePeso::Balanca1LePeso(double Peso, const std::string& Resposta) {
    FnLblResposta = RespostaLegivel(Resposta);
    FnLblPeso = FormatarPeso(Peso);
    FnPesoLido = Peso;
    FnResult = mensagemDaLeitura(Peso, Balanca1_->UltimoPesoLido());
}

void T_dmLePeso::Ler() {
    FnPesoLido = 0;
    FnResult.clear();
    LerConfiguracaoBalanca();
    // Always 3 s: the TIMEOUT setting is kept in the file but does not shorten a reading.
    Balanca1_->LePeso(kTempoLeituraMs);
}

bool T_dmLePeso::LerPesoTeclado(std::string& TextoPeso, std::string& Mensagem) {
    TextoPeso.clear();
    Mensagem.clear();
    std::lock_guard<std::mutex> trava(mutex_);
    try {
        Ler();
    } catch (const std::exception& e) {
        Mensagem = e.what();
        return false;
    }
    TextoPeso = FnLblPeso;
    Mensagem = FnResult;
    return FnPesoLido > 0;
}

bool T_dmLePeso::Pesar(std::string& LblPeso, std::string& LblResposta, std::string& AResult) {
    LblPeso.clear();
    LblResposta.clear();
    AResult.clear();
    std::lock_guard<std::mutex> trava(mutex_);
    Ler();
    LblPeso = FnLblPeso;
    LblResposta = FnLblResposta;
    AResult = FnResult;
    return FnPesoLido > 0;
}

std::string T_dmLePeso::RespostaLegivel(const std::string& Resposta) {
    return mvf::RespostaLegivel(Resposta);
}

double T_dmLePeso::PesoLido() const {
    std::lock_guard<std::mutex> trava(mutex_);
    return FnPesoLido;
}

bool T_dmLePeso::UsarBalanca() const {
    std::lock_guard<std::mutex> trava(mutex_);
    return FnUsarBalanca;
}

bool T_dmLePeso::IniciarMonitoramento() {
    if (HookHandle)
        return true;
    std::string erro;
    auto vigia = servicos_.CriarVigia ? servicos_.CriarVigia() : nullptr;
    if (!vigia)
        erro = "este sistema não oferece monitoramento de teclado";
    if (vigia) {
        primeiroPlano_ = servicos_.CriarPrimeiroPlano ? servicos_.CriarPrimeiroPlano() : nullptr;
        {
            std::lock_guard<std::mutex> trava(fila_);
            encerrar_ = false;
            pedido_ = false;
        }
        trabalhador_ = std::thread([this] { Trabalhar(); });
        if (vigia->Iniciar([this](const EventoTecla& e) { AoTeclar(e); }, erro)) {
            HookHandle = std::move(vigia);
            return true;
        }
        PararMonitoramento();
    }
    std::cerr << kErroIniciarMonitoramento << ": " << erro << std::endl;
    Avisar(kErroIniciarMonitoramento);
    return false;
}

void T_dmLePeso::PararMonitoramento() {
    if (HookHandle) {
        HookHandle->Parar();
        HookHandle.reset();
    }
    if (trabalhador_.joinable()) {
        {
            std::lock_guard<std::mutex> trava(fila_);
            encerrar_ = true;
        }
        sinal_.notify_all();
        trabalhador_.join();
    }
    primeiroPlano_.reset();
}

bool T_dmLePeso::Monitorando() const {
    return HookHandle != nullptr;
}

void T_dmLePeso::AoTeclar(const EventoTecla& evento) {
    // Runs on the watch's thread while the system waits for it: decide and hand over, nothing more.
    if (!PedidoDePeso(evento) || ocupado_.load())
        return;
    const std::string nome = primeiroPlano_ ? primeiroPlano_->Nome() : std::string();
    if (!ProgramaAtendido(nome, servicos_.NomeProprio))
        return;
    if (ocupado_.exchange(true))
        return; // a reading is under way: this F4 must not type the weight a second time
    {
        std::lock_guard<std::mutex> trava(fila_);
        pedido_ = true;
    }
    sinal_.notify_one();
}

void T_dmLePeso::Trabalhar() {
    for (;;) {
        {
            std::unique_lock<std::mutex> trava(fila_);
            sinal_.wait(trava, [this] { return pedido_ || encerrar_; });
            if (encerrar_)
                return;
            pedido_ = false;
        }
        LeituraTeclado leitura;
        leitura.ok = LerPesoTeclado(leitura.TextoPeso, leitura.Mensagem);
        if (leitura.ok)
            DigitarTexto(leitura.TextoPeso);
        else
            Avisar(leitura.Mensagem);
        // Read and typed: the next F4 is a new request, also while the report below runs.
        ocupado_ = false;
        if (aoLerTeclado_)
            aoLerTeclado_(leitura);
    }
}

void T_dmLePeso::DigitarTexto(const std::string& texto) {
    std::string erro;
    if (!executor_ && servicos_.CriarExecutor)
        executor_ = servicos_.CriarExecutor(erro);
    if (!executor_) {
        Avisar("Não foi possível digitar o peso: " + (erro.empty() ? std::string("sem teclado") : erro));
        return;
    }
    if (!executor_->Executar(PlanoDigitacao(texto, executor_->Layout()), erro))
        Avisar("Não foi possível digitar o peso: " + erro);
}

void T_dmLePeso::Avisar(const std::string& mensagem) const {
    if (aoAvisar_)
        aoAvisar_(mensagem);
}

} // namespace mvf
