#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace mvf {

// A recursive lock that lets threads in by order of arrival. The connection's users hold it
// briefly and often: a worker that lets go between slices and asks again at once would win an
// ordinary mutex over and over while the window waits; here it queues behind the window.
class TravaJusta {
public:
    TravaJusta() = default;
    TravaJusta(const TravaJusta&) = delete;
    TravaJusta& operator=(const TravaJusta&) = delete;

    void lock();
    void unlock();

    // Threads queued behind the current holder; a moment's reading, for diagnostics.
    std::uint64_t emEspera();

private:
    std::mutex mutex_;
    std::condition_variable vez_;
    std::uint64_t proximaSenha_ = 0;
    std::uint64_t senhaAtendida_ = 0;
    std::thread::id dono_;
    int profundidade_ = 0;
};

} // namespace mvf
