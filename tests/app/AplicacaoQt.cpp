#include "AplicacaoQt.h"

#include "support/AmbienteQt.h"

#include <QApplication>
#include <QEventLoop>
#include <gtest/gtest.h>
#include <memory>

namespace mvf::test {

bool Aguardar(const std::function<bool()>& condicao, int ms) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

namespace {

[[maybe_unused]] const auto* const ambiente =
    ::testing::AddGlobalTestEnvironment(new AmbienteQt<QApplication>("mvf_app_tests"));

} // namespace

} // namespace mvf::test
