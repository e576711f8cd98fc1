#pragma once

// Header-only: only the suites that link the application include it.

#include "app/loadtool/RelogioMonitor.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

namespace mvf::test {

// The monitor's clock for tests: a fixed "now" (nullopt: the real one) and seconds that do not
// wait. Every second is counted; with a pause each one still waits that long on the stop signal,
// so a monitor running free yields the processor and wakes on a stop.
class RelogioMonitorFalso : public RelogioMonitor {
public:
    explicit RelogioMonitorFalso(std::chrono::milliseconds pausa = {},
                                 std::optional<DateTime> agora = DateTime{2026, 12, 11, 9, 5, 3})
        : pausa_(pausa), agora_(agora) {}

    DateTime Agora() override { return agora_ ? *agora_ : DateTime::now(); }
    void DormirUmSegundo(const SinalParada& parada) override {
        ++dormidos;
        if (pausa_.count() > 0)
            parada.Aguardar(pausa_);
        if (aoParar && parada.Sinalizado())
            aoParar();
    }

    std::atomic<long long> dormidos{0};
    // Runs on the monitor's thread when a stop wakes it, before it ends.
    std::function<void()> aoParar;

private:
    std::chrono::milliseconds pausa_;
    std::optional<DateTime> agora_;
};

} // namespace mvf::test
