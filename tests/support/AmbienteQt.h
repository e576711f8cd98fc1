#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mvf::test {

// One Qt application object (QGuiApplication or QApplication) for a whole suite, on the
// offscreen platform unless the environment names another.
template <class Aplicacao>
class AmbienteQt : public ::testing::Environment {
public:
    explicit AmbienteQt(std::string nome) : nome_(std::move(nome)) { argv_[0] = nome_.data(); }

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<Aplicacao>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    std::string nome_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<Aplicacao> app_;
};

} // namespace mvf::test
