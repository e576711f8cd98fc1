/*
 * Tests the worker pool: each job runs off the UI thread, may run steps on the UI thread through
 * ExecutarNaThreadUi, and ends with a completion handler called on the UI thread with the error
 * text or with nullopt. An exception thrown in the job or in one of its UI steps ends the job and
 * reaches the completion. AguardarTodos, called on the UI thread, must keep serving the UI steps
 * that running jobs wait on.
 */
#include "app/Trabalhadores.h"

#include "AplicacaoQt.h"
#include "app/ThreadUi.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mvf {

TEST(Trabalhadores, TheJobRunsOffTheUiThreadAndItsCompletionOnIt) {
    Trabalhadores trabalhadores;
    QThread* threadDaTarefa = nullptr;
    QThread* threadDoPasso = nullptr;
    QThread* threadDaConclusao = nullptr;
    // Starts non-empty so that an empty optional afterwards proves the completion ran and reported
    // success.
    std::optional<std::string> erroRecebido = "não chamado";
    trabalhadores.Iniciar(
        [&] {
            threadDaTarefa = QThread::currentThread();
            // Runs the lambda on the UI thread and returns to the worker when it is done.
            ExecutarNaThreadUi(&trabalhadores, [&] { threadDoPasso = QThread::currentThread(); });
        },
        [&](const std::optional<std::string>& erro) {
            threadDaConclusao = QThread::currentThread();
            erroRecebido = erro;
        });
    trabalhadores.AguardarTodos();
    QThread* ui = QCoreApplication::instance()->thread();
    EXPECT_NE(threadDaTarefa, ui);
    EXPECT_EQ(threadDoPasso, ui);
    EXPECT_EQ(threadDaConclusao, ui);
    // nullopt means the job finished without an exception.
    EXPECT_FALSE(erroRecebido.has_value());
}

TEST(Trabalhadores, AnErrorEndsTheJobAndReachesTheCompletionHandler) {
    Trabalhadores trabalhadores;
    std::optional<std::string> erroRecebido;
    bool depoisDoErro = false;
    trabalhadores.Iniciar(
        [&] {
            throw std::runtime_error("falha na conexão com o servidor, verifique sua rede!");
            // Never reached; the flag proves the throw ends the job.
            depoisDoErro = true;
        },
        [&](const std::optional<std::string>& erro) { erroRecebido = erro; });
    trabalhadores.AguardarTodos();
    EXPECT_EQ(erroRecebido, "falha na conexão com o servidor, verifique sua rede!");
    EXPECT_FALSE(depoisDoErro);
    // A job that failed is no longer counted as running once all have been awaited.
    EXPECT_EQ(trabalhadores.EmExecucao(), 0);
}

TEST(Trabalhadores, AnErrorInAUiStepReachesTheWorker) {
    Trabalhadores trabalhadores;
    std::optional<std::string> erroRecebido;
    // The exception raised in the UI step is rethrown in the worker, where it ends the job like
    // any other error.
    trabalhadores.Iniciar(
        [&] { ExecutarNaThreadUi(&trabalhadores, [] { throw std::runtime_error("Erro : disco cheio"); }); },
        [&](const std::optional<std::string>& erro) { erroRecebido = erro; });
    trabalhadores.AguardarTodos();
    EXPECT_EQ(erroRecebido, "Erro : disco cheio");
}

TEST(Trabalhadores, TheOwnersWaitServesJobsThatStillNeedTheUiThread) {
    std::atomic<int> passos = 0;
    std::vector<int> concluidos;
    {
        Trabalhadores trabalhadores;
        for (int i = 0; i < 3; ++i)
            trabalhadores.Iniciar(
                [&] {
                    for (int k = 0; k < 5; ++k)
                        ExecutarNaThreadUi(&trabalhadores, [&] { ++passos; });
                },
                [&, i](const std::optional<std::string>&) { concluidos.push_back(i); });
        // Waiting on the UI thread while 3 jobs × 5 steps need it; without serving those steps the
        // wait could never finish.
        trabalhadores.AguardarTodos();
    }
    EXPECT_EQ(passos.load(), 15);
    // Completions run on the UI thread, so the plain vector is appended without a lock.
    EXPECT_EQ(concluidos.size(), 3u);
}

} // namespace mvf
