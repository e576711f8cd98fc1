/*
 * Tests the monitor thread's loop by wiring its dependencies to lambdas and counting one-second
 * sleeps on a fake clock instead of waiting in real time. The loop checks once at start, then
 * pauses for the number of minutes read fresh before each pause, and shows a caption after each
 * check. A failed check is reported and does not end the loop. A stop request cuts a pause short
 * and suppresses the caption of a check already under way. Waiting from the UI thread keeps
 * serving hand-offs the monitor is blocked on.
 */
#include "app/loadtool/TInternetCheckThread.h"
#include "support/RelogioMonitorFalso.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace mvf {

namespace {

// The loop's dependencies as the test's functions; an empty one does nothing.
class DependenciasFalsas : public DependenciasMonitor {
public:
    // Each hook is optional; an unset one makes its override a no-op, so a test sets only the
    // dependencies it observes.
    std::function<void()> ProcessarProduto;
    std::function<void(const std::string&)> MostrarVerificacao;
    std::function<int()> Intervalo;
    std::function<void(const std::string&)> Erro;
    std::function<void()> Servir;
    // Defaults to the real clock; tests that must not wait swap in the fake clock, which also
    // fixes the time shown in captions.
    std::shared_ptr<RelogioMonitor> Relogio = std::make_shared<RelogioSistema>();

    void ProcessarProdutoApiBalanca() override {
        if (ProcessarProduto)
            ProcessarProduto();
    }
    void MostrarUltimaVerificacao(const std::string& texto) override {
        if (MostrarVerificacao)
            MostrarVerificacao(texto);
    }
    // Without an interval hook the loop sees zero minutes, which means no pause between checks.
    int IntervaloMinutos() override { return Intervalo ? Intervalo() : 0; }
    void RegistrarErro(const std::string& erro) override {
        if (Erro)
            Erro(erro);
    }
    // Returning false tells the caller nothing was served, so a monitor waiting on the UI thread
    // keeps polling.
    bool ServirUi() override {
        if (!Servir)
            return false;
        Servir();
        return true;
    }
};

} // namespace

TEST(TInternetCheckThread, ChecksAtOnceThenEveryIntervalReadAfreshEachCycle) {
    auto relogio = std::make_shared<test::RelogioMonitorFalso>();
    std::vector<long long> verificacoes; // sleeps counted at each check
    std::vector<std::string> legendas;
    // Each read of the interval consumes the next entry and sticks on the last one, so the test
    // proves the value is read again before every pause rather than cached.
    std::vector<int> intervalos = {3, 1, 2};
    std::size_t ciclo = 0;
    // The monitor thread starts in the constructor and may reach ProcessarProduto before the
    // pointer is assigned, so the hook waits on this promise before touching it.
    TInternetCheckThread* monitor = nullptr;
    std::promise<void> criado;
    std::shared_future<void> pronto = criado.get_future().share();

    DependenciasFalsas dep;
    dep.Relogio = relogio;
    dep.ProcessarProduto = [&] {
        // Blocks until the test thread has stored the monitor pointer and released the promise.
        pronto.wait();
        verificacoes.push_back(relogio->dormidos.load());
        // Stopping from inside the fourth check ends the loop before that check's caption.
        if (verificacoes.size() == 4)
            monitor->Terminate();
    };
    dep.MostrarVerificacao = [&](const std::string& texto) { legendas.push_back(texto); };
    // The post-increment runs on every read: reads 0, 1, 2 return 3, 1, 2 minutes, and any later
    // read returns 2.
    dep.Intervalo = [&] { return intervalos[std::min(ciclo++, intervalos.size() - 1)]; };
    {
        TInternetCheckThread m(dep, dep.Relogio);
        monitor = &m;
        criado.set_value();
        m.WaitFor();
        EXPECT_TRUE(m.Finished());
    }
    // Sleeps counted at each check: 0 at start, 3×60 = 180, 180 + 60 = 240, 240 + 2×60 = 360.
    EXPECT_EQ(verificacoes, (std::vector<long long>{0, 180, 240, 360}));
    // Four checks but only three captions, because the fourth check asked for the stop.
    ASSERT_EQ(legendas.size(), 3u) << "no caption once the stop was asked for";
    EXPECT_EQ(legendas[0], "Última verificação : 11/12/2026 09:05:03");
}

TEST(TInternetCheckThread, AnIntervalOfZeroOrLessMeansNoPause) {
    EXPECT_EQ(TInternetCheckThread::SegundosIntervalo(0), 0);
    EXPECT_EQ(TInternetCheckThread::SegundosIntervalo(-5), 0);
    EXPECT_EQ(TInternetCheckThread::SegundosIntervalo(3), 180);
    // The result is a long long, so INT_MAX minutes times 60 does not overflow an int.
    EXPECT_EQ(TInternetCheckThread::SegundosIntervalo(2147483647), 2147483647LL * 60);
}

TEST(TInternetCheckThread, ACycleThatFailsIsReportedAndTheLoopGoesOn) {
    auto relogio = std::make_shared<test::RelogioMonitorFalso>();
    std::vector<std::string> erros;
    int chamadas = 0;
    TInternetCheckThread* monitor = nullptr;
    std::promise<void> criado;
    std::shared_future<void> pronto = criado.get_future().share();
    DependenciasFalsas dep;
    dep.Relogio = relogio;
    dep.ProcessarProduto = [&] {
        // Same start-up guard as above: the pointer is only valid once the promise is set.
        pronto.wait();
        if (++chamadas == 2)
            monitor->Terminate();
        // Every call throws, including the one that asked for the stop; the loop must still report
        // it and then see the stop.
        throw std::runtime_error("sem threads");
    };
    dep.Erro = [&](const std::string& e) { erros.push_back(e); };
    dep.Intervalo = [] { return 1; };
    TInternetCheckThread m(dep, dep.Relogio);
    monitor = &m;
    criado.set_value();
    m.WaitFor();
    EXPECT_EQ(chamadas, 2);
    // RegistrarErro receives the exception's what() text once per failed cycle.
    EXPECT_EQ(erros, (std::vector<std::string>{"sem threads", "sem threads"}));
}

TEST(TInternetCheckThread, StopsAtOnceInTheMiddleOfALongInterval) {
    std::promise<void> verificou;
    using namespace std::chrono_literals;
    std::atomic<int> verificacoes{0};
    DependenciasFalsas dep; // the real clock: an hour of one-second sleeps
    dep.Intervalo = [] { return 60; };
    dep.ProcessarProduto = [&] { ++verificacoes; };
    // Only the first caption fulfils the promise; a second set_value would throw, and later
    // captions are not expected anyway.
    dep.MostrarVerificacao = [&, primeira = true](const std::string&) mutable {
        if (std::exchange(primeira, false))
            verificou.set_value();
    };
    auto monitor = std::make_unique<TInternetCheckThread>(dep, dep.Relogio);
    // With the real clock the first check must still come at once, not after the 60-minute
    // interval.
    ASSERT_EQ(verificou.get_future().wait_for(60s), std::future_status::ready) << "the first check never ran";
    monitor->Terminate();
    // The sleep between checks wakes on the stop within its one second; a minute is ample on a busy
    // machine.
    const auto limite = std::chrono::steady_clock::now() + 60s;
    while (!monitor->Finished() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(10ms);
    const bool terminou = monitor->Finished();
    if (!terminou)
        (void)monitor.release(); // joining would hold the suite for the rest of the hour
    ASSERT_TRUE(terminou) << "the monitor slept through the stop";
    monitor->WaitFor();
    monitor.reset();
    // Read after the thread has been joined by reset, so the count is final.
    EXPECT_EQ(verificacoes, 1) << "no second check once the stop was asked for";
}

// The caption is handed to a "UI thread" (this test's thread) and waited for; stopping from that
// thread must keep serving it.
TEST(TInternetCheckThread, WaitingOnTheUiThreadServesThePendingHandOff) {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::function<void()>> fila;
    std::promise<void> emEspera;
    // Guards the single set_value, since an interval of zero lets the loop show captions
    // repeatedly.
    bool avisado = false;
    std::string mostrada;

    DependenciasFalsas dep;
    dep.Relogio = std::make_shared<test::RelogioMonitorFalso>();
    dep.Intervalo = [] { return 0; };
    // Runs on the monitor thread: it queues the caption for the test's thread and blocks until
    // that step has run, like a blocking UI hand-off.
    dep.MostrarVerificacao = [&](const std::string& texto) {
        bool feito = false;
        std::unique_lock<std::mutex> lock(mutex);
        // feito lives on the monitor thread's stack; the queued step writes it under the mutex
        // that Servir holds.
        fila.push_back([&, texto] {
            mostrada = texto;
            feito = true;
        });
        if (!std::exchange(avisado, true))
            emEspera.set_value();
        // The monitor stays blocked here until the test thread's Servir runs the step and
        // notifies; with no one serving, WaitFor would never return.
        cv.wait(lock, [&] { return feito; });
    };
    dep.Servir = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (!fila.empty()) {
            auto passo = std::move(fila.front());
            fila.pop_front();
            passo();
        }
        // Wakes every monitor wait, whether or not its own step was in the queue just drained.
        cv.notify_all();
    };
    TInternetCheckThread m(dep, dep.Relogio);
    emEspera.get_future().wait(); // the monitor now waits for this thread
    // Asked for while the monitor is blocked in MostrarVerificacao; WaitFor on this same thread
    // must call ServirUi to release it.
    m.Terminate();
    m.WaitFor();
    EXPECT_TRUE(m.Finished());
    EXPECT_EQ(mostrada, "Última verificação : 11/12/2026 09:05:03");
}

} // namespace mvf
