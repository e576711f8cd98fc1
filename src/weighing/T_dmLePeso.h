#pragma once

#include "platform/VigiaTeclado.h"
#include "scale/TBalanca.h"
#include "weighing/ServicosTeclado.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace mvf {

inline constexpr const char* kErroIniciarMonitoramento = "Erro ao iniciar monitoramento de teclado";

// What one F4 reading gave: the weight text typed (when ok) and the message.
struct LeituraTeclado {
    bool ok = false;
    std::string TextoPeso;
    std::string Mensagem;
};

// The integrated-scale service: reads the weight from the configured scale on request (the
// settings page's test) or on F4 in the cashier program, and types it there followed by Enter.
//
// The key watch only notes F4 and the focused program's name and hands the request over; one
// worker thread of the module reads and types, so the watch returns at once (a slow hook is
// dropped by Windows) and no window waits for the scale. An F4 while a reading runs is ignored.
// One instance per program; notices go through callbacks, so it runs with or without a window.
class T_dmLePeso {
public:
    // A failure to show as an error notice with no title (called on the module's worker thread,
    // or on the caller's for the start-up notices).
    using AoAvisar = std::function<void(const std::string& mensagem)>;
    // Every F4 reading, after its keys were typed or its notice shown (worker thread).
    using AoLerTeclado = std::function<void(const LeituraTeclado& leitura)>;

    // Reads the settings and, when USAR_BALANCA is on, starts the hot key.
    explicit T_dmLePeso(std::filesystem::path arquivoConfiguracao,
                        ServicosTeclado servicos = ServicosTeclado::DoSistema(), AoAvisar aoAvisar = {},
                        AoLerTeclado aoLerTeclado = {});
    // Stops the hot key (waiting for a reading under way) and closes the port.
    ~T_dmLePeso();
    T_dmLePeso(const T_dmLePeso&) = delete;
    T_dmLePeso& operator=(const T_dmLePeso&) = delete;

    // False, with the notice, when the system refuses the key watch.
    bool IniciarMonitoramento();
    void PararMonitoramento();
    bool Monitorando() const;

    // One reading for the settings page, with the saved settings. Errors (a speed that is not a
    // number, a port that cannot be opened) are raised to the caller. Safe from any thread; it
    // waits while an F4 reading holds the scale.
    bool Pesar(std::string& LblPeso, std::string& LblResposta, std::string& AResult);

    static std::string RespostaLegivel(const std::string& Resposta);

    // The module's state, for the page and for tests.
    double PesoLido() const;
    bool UsarBalanca() const;
    // The scale component, so tests can put a scripted port behind it.
    TBalanca& Balanca1() { return *Balanca1_; }

private:
    void DataModuleCreate();
    void DataModuleDestroy();
    void LerConfiguracaoBalanca();
    bool LerPesoTeclado(std::string& TextoPeso, std::string& Mensagem);
    void Balanca1LePeso(double Peso, const std::string& Resposta);
    void Ler(); // steps 1 to 4 of a reading; the caller holds mutex_
    void AoTeclar(const EventoTecla& evento);
    void Trabalhar();
    void DigitarTexto(const std::string& texto);
    void Avisar(const std::string& mensagem) const;

    std::filesystem::path arquivo_;
    ServicosTeclado servicos_;
    AoAvisar aoAvisar_;
    AoLerTeclado aoLerTeclado_;

    // Guards the scale and the fields below: a reading of the page and one of F4 never overlap.
    mutable std::mutex mutex_;
    std::unique_ptr<TBalanca> Balanca1_;
    double FnPesoLido = 0;
    std::string FnLblPeso;
    std::string FnLblResposta;
    std::string FnResult;
    int FnBalanca = 0;
    int FnParity = 0;
    int FnStopBits = 0;
    int FnHandshaking = 0;
    std::string FnPortaCom;
    std::string FnDataBits;
    std::string FnBaudRate;
    std::string FnTimeOut;
    bool FnUsarBalanca = false;

    // The hot key. The watch's thread only touches the members below through AoTeclar.
    std::unique_ptr<VigiaTeclado> HookHandle;
    std::unique_ptr<ProcessoPrimeiroPlano> primeiroPlano_;
    std::unique_ptr<ExecutorTeclas> executor_; // worker thread only
    std::mutex fila_;
    std::condition_variable sinal_;
    bool pedido_ = false;
    bool encerrar_ = false;
    std::atomic<bool> ocupado_{false};
    std::thread trabalhador_;
};

} // namespace mvf
