#pragma once

#include "app/loadtool/RelogioMonitor.h"
#include "app/loadtool/SinalParada.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace mvf {

// What the monitor loop calls. The caption hand-off runs on the UI thread and is waited for; the
// interval is read from a value the UI thread keeps current, never from the control itself.
class DependenciasMonitor {
public:
    virtual ~DependenciasMonitor() = default;
    // Starts one background product run unless one is under way; returns at once.
    virtual void ProcessarProdutoApiBalanca() = 0;
    // Shows the "Última verificação : ..." caption (a blocking hand-off to the UI thread).
    virtual void MostrarUltimaVerificacao(const std::string& texto) = 0;
    // The interval shown on the page at this moment, in minutes.
    virtual int IntervaloMinutos() = 0;
    // A failure of a cycle (the loop goes on).
    virtual void RegistrarErro(const std::string& erro) = 0;
    // Runs the UI thread's pending hand-offs while WaitFor() blocks the UI thread; false when the
    // waiting thread serves nothing.
    virtual bool ServirUi() { return false; }
};

// The load monitor: from its creation on, one product check, the last-check caption, then the
// interval in one-second sleeps that end at once when it is asked to stop.
// The dependencies must outlive the thread.
class TInternetCheckThread {
public:
    explicit TInternetCheckThread(DependenciasMonitor& dependencias, std::shared_ptr<RelogioMonitor> relogio =
                                                                         std::make_shared<RelogioSistema>());
    // Owners stop the loop first (Terminate, WaitFor); this only joins, serving nothing, so a loop
    // still waiting for the UI thread here would never end.
    ~TInternetCheckThread();
    TInternetCheckThread(const TInternetCheckThread&) = delete;
    TInternetCheckThread& operator=(const TInternetCheckThread&) = delete;

    void Terminate();
    // Waits for the loop to end. On the UI thread it keeps serving the loop's hand-offs, so a
    // caption update under way cannot block the wait.
    void WaitFor();
    bool Terminated() const { return parada_.Sinalizado(); }
    bool Finished() const { return terminou_.load(); }

    static std::string TextoUltimaVerificacao(const DateTime& momento);
    // Whole seconds of an interval in minutes; none for 0 or less.
    static long long SegundosIntervalo(int minutos);

private:
    void Execute();

    DependenciasMonitor& dep_;
    std::shared_ptr<RelogioMonitor> relogio_;
    SinalParada parada_;
    SinalParada fim_;
    std::atomic<bool> terminou_{false};
    std::thread thread_;
};

} // namespace mvf
