/*
 * Runs each job on its own thread and reports the job's end on this object's thread through a
 * queued call to concluir. concluir joins the thread, drops the record and runs the handler. The
 * shared record keeps the thread, its error and its handler alive for both sides.
 */
#include "app/Trabalhadores.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <exception>
#include <stdexcept>
#include <thread>

namespace mvf {

struct Trabalhadores::Execucao {
    std::thread thread;
    std::optional<std::string> erro;
    Conclusao aoConcluir;
};

Trabalhadores::Trabalhadores(QObject* parent) : QObject(parent) {}

Trabalhadores::~Trabalhadores() {
    for (const auto& execucao : execucoes_)
        if (execucao->thread.joinable())
            execucao->thread.join();
}

void Trabalhadores::Iniciar(Tarefa tarefa, Conclusao aoConcluir) {
    auto execucao = std::make_shared<Execucao>();
    execucao->aoConcluir = std::move(aoConcluir);
    // The record is added before the thread starts, so EmExecucao and AguardarTodos count it at
    // once.
    execucoes_.push_back(execucao);
    execucao->thread = std::thread([this, execucao, tarefa = std::move(tarefa)] {
        try {
            tarefa();
        } catch (const std::exception& e) {
            execucao->erro = e.what();
        } catch (...) {
            execucao->erro = "Erro desconhecido";
        }
        QMetaObject::invokeMethod(
            this, [this, execucao] { concluir(execucao); }, Qt::QueuedConnection);
    });
}

void Trabalhadores::concluir(const std::shared_ptr<Execucao>& execucao) {
    // The worker queues this call as its last step, so the join waits at most for that step to
    // return.
    if (execucao->thread.joinable())
        execucao->thread.join();
    execucoes_.remove(execucao);
    if (execucao->aoConcluir)
        execucao->aoConcluir(execucao->erro);
}

void Trabalhadores::AguardarTodos() {
    while (!execucoes_.empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace mvf
