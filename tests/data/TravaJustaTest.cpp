#include "data/TravaJusta.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace mvf {
namespace {

// A worker that lets go between slices and asks again at once must not keep a waiting thread
// out: the waiter gets in at the next slice boundary. Counted in slices, not in time.
TEST(TravaJusta, QuemEsperaEntraNaProximaFatia) {
    TravaJusta trava;
    std::atomic<int> fatias{0};
    std::atomic<bool> parar{false};
    std::atomic<bool> trabalhando{false};
    std::thread trabalhador([&] {
        for (int i = 0; i < 100000 && !parar; ++i) {
            std::lock_guard<TravaJusta> guarda(trava);
            trabalhando = true;
            ++fatias;
            std::this_thread::yield();
        }
    });
    while (!trabalhando)
        std::this_thread::yield();
    for (int vez = 0; vez < 20; ++vez) {
        const int antes = fatias;
        {
            std::lock_guard<TravaJusta> guarda(trava);
            // The slice under way when the wait began, and at most one that took its turn
            // just before ours.
            EXPECT_LE(fatias - antes, 2);
        }
        std::this_thread::yield();
    }
    parar = true;
    trabalhador.join();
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
