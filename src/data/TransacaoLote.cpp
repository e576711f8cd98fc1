/*
 * Groups bulk writes into timed transactions on the shared connection. garantir takes the
 * connection's lock and begins a part; ceder or pausar commits it and lets go. The destructor ends
 * a part still open, rolling back only when it runs during unwinding with NaFalha::Desfazer.
 * Process-wide atomic counters record the longest hold, the commit time and the commit count,
 * until zerarMaiorRetencao clears them.
 */
#include "data/TransacaoLote.h"

#include <atomic>
#include <exception>

namespace mvf {

namespace {

std::atomic<long long> maiorRetencaoUs{0};
std::atomic<long long> commitsUs{0};
std::atomic<long long> commitsN{0};

long long usDesde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio)
        .count();
}

// The compare-exchange loop keeps the maximum across threads. Example: stored 900 and us 1200
// store 1200. If another thread stored 1500 first, the failed exchange reloads atual as 1500 and
// the loop stops.
void registrarRetencao(std::chrono::steady_clock::time_point inicio) {
    const long long us = usDesde(inicio);
    long long atual = maiorRetencaoUs.load();
    while (us > atual && !maiorRetencaoUs.compare_exchange_weak(atual, us)) {
    }
}

} // namespace

std::chrono::microseconds TransacaoLote::maiorRetencao() {
    return std::chrono::microseconds(maiorRetencaoUs.load());
}

std::chrono::microseconds TransacaoLote::tempoEmCommits() {
    return std::chrono::microseconds(commitsUs.load());
}

void TransacaoLote::zerarMaiorRetencao() {
    maiorRetencaoUs = 0;
    commitsUs = 0;
    commitsN = 0;
}

long long TransacaoLote::commits() {
    return commitsN.load();
}

// Counts exceptions already in flight, so the destructor can tell whether it runs during new
// unwinding even when the object was created inside a catch handler.
TransacaoLote::TransacaoLote(SqliteConnection& conexao, NaFalha naFalha, std::chrono::milliseconds fatia)
    : conexao_(conexao), naFalha_(naFalha), fatia_(fatia), excecoesNaCriacao_(std::uncaught_exceptions()) {}

// trava_ is destroyed after this body, so a lock taken by garantir is released even when both
// COMMIT and ROLLBACK throw.
TransacaoLote::~TransacaoLote() {
    if (!aberta_)
        return;
    const bool falhou = std::uncaught_exceptions() > excecoesNaCriacao_;
    try {
        if (falhou && naFalha_ == NaFalha::Desfazer)
            conexao_.exec("ROLLBACK");
        else
            conexao_.exec("COMMIT");
    } catch (const std::exception&) {
        try {
            conexao_.exec("ROLLBACK");
        } catch (const std::exception&) {
            // SQLite already ended the transaction
        }
    }
}

void TransacaoLote::garantir() {
    if (aberta_)
        return;
    trava_ = conexao_.lock();
    try {
        // BEGIN IMMEDIATE is sent only while holding the lock, so no other user's statements can
        // land inside this part.
        conexao_.exec("BEGIN IMMEDIATE");
    } catch (...) {
        // On failure aberta_ stays false and the lock is released, so a later garantir can try
        // again.
        trava_.unlock();
        throw;
    }
    aberta_ = true;
    inicio_ = std::chrono::steady_clock::now();
}

void TransacaoLote::ceder() {
    // Example: with the default 25 ms slice, a part opened 30 ms ago is committed here. The next
    // garantir then queues behind any thread that asked in between.
    if (aberta_ && std::chrono::steady_clock::now() - inicio_ >= fatia_)
        pausar();
}

void TransacaoLote::pausar() {
    if (!aberta_)
        return;
    // Cleared before COMMIT, so a failing commit is not retried by the destructor.
    aberta_ = false;
    try {
        const auto antes = std::chrono::steady_clock::now();
        conexao_.exec("COMMIT");
        commitsUs += usDesde(antes);
        ++commitsN;
    } catch (...) {
        try {
            conexao_.exec("ROLLBACK");
        } catch (const std::exception&) {
        }
        trava_.unlock();
        throw;
    }
    // The hold is measured from just after BEGIN to just after COMMIT. A failed commit is not
    // counted.
    registrarRetencao(inicio_);
    trava_.unlock();
}

} // namespace mvf
