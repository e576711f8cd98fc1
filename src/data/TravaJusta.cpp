/*
 * Implements a recursive first-come lock: each new arrival takes the next ticket and sleeps until
 * the served ticket equals it, while the owner's repeat calls only deepen the count. unlock serves
 * the next ticket once the depth falls to zero.
 */
#include "data/TravaJusta.h"

namespace mvf {

void TravaJusta::lock() {
    const auto eu = std::this_thread::get_id();
    std::unique_lock<std::mutex> guarda(mutex_);
    if (profundidade_ > 0 && dono_ == eu) {
        ++profundidade_;
        return;
    }
    const std::uint64_t senha = proximaSenha_++;
    // notify_all wakes every waiter, and the predicate lets in only the one whose ticket is
    // served.
    vez_.wait(guarda, [&] { return senhaAtendida_ == senha; });
    dono_ = eu;
    profundidade_ = 1;
}

void TravaJusta::unlock() {
    {
        std::lock_guard<std::mutex> guarda(mutex_);
        if (--profundidade_ > 0)
            return;
        dono_ = std::thread::id();
        ++senhaAtendida_;
    }
    vez_.notify_all();
}

std::uint64_t TravaJusta::emEspera() {
    std::lock_guard<std::mutex> guarda(mutex_);
    const std::uint64_t naFila = proximaSenha_ - senhaAtendida_;
    // Example: next ticket 5, served 2, lock held: 3 tickets minus the holder gives 2.
    return profundidade_ > 0 && naFila > 0 ? naFila - 1 : naFila;
}

} // namespace mvf
