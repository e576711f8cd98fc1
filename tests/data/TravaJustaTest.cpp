#include "data/TravaJusta.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace mvf {
namespace {

// A worker that lets go between slices and asks again at once must not keep a waiting thread
// out: once someone is queued, the worker gets at most the slice it is in. The worker counts it
// itself, from inside its slices, so a slow scheduler cannot make a fair lock look unfair.
TEST(TravaJusta, QuemEsperaEntraNaProximaFatia) {
    TravaJusta trava;
    std::atomic<int> fatias{0};
    std::atomic<bool> parar{false};
    std::atomic<int> piorSequencia{0};
    std::thread trabalhador([&] {
        int sequencia = 0;
        while (!parar) {
            std::lock_guard<TravaJusta> guarda(trava);
            // Looked at before the slice is counted: the waiter below only queues again
            // after seeing a new slice, so a waiter seen here is the one already let in or
            // one that is still being kept out.
            sequencia = trava.emEspera() > 0 ? sequencia + 1 : 0;
            if (sequencia > piorSequencia)
                piorSequencia = sequencia;
            ++fatias;
            std::this_thread::yield();
        }
    });
    for (int vez = 0; vez < 20; ++vez) {
        const int vista = fatias;
        while (fatias == vista)
            std::this_thread::yield();
        std::lock_guard<TravaJusta> guarda(trava);
    }
    parar = true;
    trabalhador.join();
    EXPECT_LE(piorSequencia.load(), 1);
}

TEST(TravaJusta, OMesmoThreadEntraDeNovoEOsOutrosEsperamAUltimaSaida) {
    TravaJusta trava;
    std::atomic<bool> entrou{false};
    trava.lock();
    trava.lock();
    std::thread outro([&] {
        std::lock_guard<TravaJusta> guarda(trava);
        entrou = true;
    });
    trava.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(entrou) << "still held once";
    trava.unlock();
    outro.join();
    EXPECT_TRUE(entrou);
}

} // namespace
} // namespace mvf
