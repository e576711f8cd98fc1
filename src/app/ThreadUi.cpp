/*
 * Runs work on the UI thread, either waiting for it or not, and tells whether the caller is
 * already on that thread.
 */
#include "app/ThreadUi.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <exception>

namespace mvf {

bool NaThreadUi() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void ExecutarNaThreadUi(QObject* receptor, const std::function<void()>& passo) {
    // With no application there is no event loop to hand the step to, so it runs inline.
    if (!QCoreApplication::instance() || NaThreadUi()) {
        passo();
        return;
    }
    // The exception is carried back in erro because it cannot cross threads on its own. Capturing
    // by reference is sound because the call blocks until the step has run.
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        receptor,
        [&] {
            try {
                passo();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro)
        std::rethrow_exception(erro);
}

void PostarNaThreadUi(QObject* receptor, std::function<void()> passo) {
    if (!QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(receptor, std::move(passo), Qt::QueuedConnection);
}

} // namespace mvf
