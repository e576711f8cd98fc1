/*
 * Checks TemporizadorThread, whose callback from setAoDisparar fires off the test thread. It fires
 * once the timer is enabled with a nonzero interval. No tick arrives after setHabilitado(false)
 * returns, and disabling blocks while a tick is still running.
 */
#include "scale/Temporizador.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace mvf {
namespace {

TEST(TemporizadorThread, DisparaSoHabilitadoEComIntervalo) {
    TemporizadorThread t;
    std::promise<void> disparou;
    std::atomic<int> vezes{0};
    t.setAoDisparar([&] {
        // Only the first call sets the promise, because a second set_value would throw
        // std::future_error.
        if (vezes++ == 0)
            disparou.set_value();
    });
    // Interval 0 comes before enabling and 1 ms after, so the wait below only succeeds once both
    // are in place.
    t.setIntervalo(0);
    t.setHabilitado(true);
    t.setIntervalo(1);
    ASSERT_EQ(disparou.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    t.setHabilitado(false);
    const int depois = vezes;
    EXPECT_FALSE(t.Habilitado());
    // Fifty intervals of 1 ms: a tick still due after the disable has had time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(vezes, depois) << "no tick after disable returned";
}

TEST(TemporizadorThread, DesabilitarEsperaOTiqueEmAndamento) {
    TemporizadorThread t;
    std::promise<void> entrou;
    std::promise<void> liberar;
    auto liberado = liberar.get_future().share();
    std::atomic<bool> terminou{false};
    std::atomic<int> vezes{0};
    t.setAoDisparar([&] {
        if (vezes++ > 0)
            return;
        entrou.set_value();
        liberado.wait();
        terminou = true;
    });
    t.setIntervalo(1);
    t.setHabilitado(true);
    ASSERT_EQ(entrou.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    auto desabilitar = std::async(std::launch::async, [&] { t.setHabilitado(false); });
    // The callback is still blocked, so after 20 ms the disable call must not have returned.
    EXPECT_EQ(desabilitar.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    liberar.set_value();
    desabilitar.get();
    // terminou is set only after liberado is released, so finding it true proves the disable
    // waited for the running tick.
    EXPECT_TRUE(terminou);
}

} // namespace
} // namespace mvf
