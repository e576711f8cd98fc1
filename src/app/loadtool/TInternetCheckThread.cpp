/*
 * Runs the load monitor loop on its own thread from construction on. Each cycle starts a product
 * run, shows the last-check caption and sleeps the interval in one-second steps, checking the stop
 * signal at each step. Terminate raises the stop signal; WaitFor polls for the loop's end while
 * serving UI hand-offs, then joins.
 */
#include "app/loadtool/TInternetCheckThread.h"

#include <exception>

namespace mvf {

TInternetCheckThread::TInternetCheckThread(DependenciasMonitor& dependencias,
                                           std::shared_ptr<RelogioMonitor> relogio)
    : dep_(dependencias), relogio_(std::move(relogio)) {
    // thread_ is the last member, so every other member is set up before the loop starts.
    thread_ = std::thread([this] { Execute(); });
}

TInternetCheckThread::~TInternetCheckThread() {
    Terminate();
    if (thread_.joinable())
        thread_.join();
}

void TInternetCheckThread::Terminate() {
    parada_.Sinalizar();
}

void TInternetCheckThread::WaitFor() {
    if (!thread_.joinable())
        return;
    while (!terminou_.load()) {
        bool serviu = dep_.ServirUi();
        // After serving a hand-off it checks again within 10 ms, otherwise waits up to 1000 ms;
        // fim_ is signalled when the loop ends.
        fim_.Aguardar(std::chrono::milliseconds(serviu ? 10 : 1000));
    }
    thread_.join();
}

std::string TInternetCheckThread::TextoUltimaVerificacao(const DateTime& momento) {
    return "Última verificação : " + dateTimeToDisplay(momento);
}

long long TInternetCheckThread::SegundosIntervalo(int minutos) {
    // Example: 5 minutes gives 300000 ms, then 300 s; 0 or less gives no sleep, so the next cycle
    // starts at once.
    if (minutos <= 0)
        return 0;
    long long milissegundos = static_cast<long long>(minutos) * 60 * 1000;
    return milissegundos / 1000;
}

void TInternetCheckThread::Execute() {
    while (!parada_.Sinalizado()) {
        try {
            dep_.ProcessarProdutoApiBalanca();
            if (!parada_.Sinalizado())
                dep_.MostrarUltimaVerificacao(TextoUltimaVerificacao(relogio_->Agora()));
        } catch (const std::exception& e) {
            // A failed cycle is logged and the loop still sleeps the interval before trying again.
            dep_.RegistrarErro(e.what());
        } catch (...) {
            dep_.RegistrarErro("Erro desconhecido no monitoramento");
        }
        // The interval is read again each cycle, so a change applies from the next sleep.
        long long segundos = SegundosIntervalo(dep_.IntervaloMinutos());
        for (long long i = 0; i < segundos && !parada_.Sinalizado(); ++i)
            relogio_->DormirUmSegundo(parada_);
    }
    terminou_.store(true);
    fim_.Sinalizar();
}

} // namespace mvf
