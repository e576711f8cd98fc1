#include "app/Programa.h"

#include "app/AparenciaPrograma.h"
#include "app/Aplicacao.h"
#include "app/T_frmFerramentasMv.h"
#include "core/Locale.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <clocale>
#include <filesystem>
#include <iostream>

namespace mvf {

namespace {

const char* const kJaEmExecucao = "O Programa já está em Execução nessa Maquina!";

// Without a screen (offscreen, minimal) nobody could press OK, so the warning goes to stderr.
bool semTela() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma == "offscreen" || plataforma == "minimal";
}

void avisarJaEmExecucao() {
    if (semTela()) {
        std::cerr << kJaEmExecucao << std::endl;
        return;
    }
    QMessageBox::warning(nullptr, QCoreApplication::applicationName(), QString::fromUtf8(kJaEmExecucao),
                         QMessageBox::Ok);
}

} // namespace

int ExecutarPrograma(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("MariveltaFerramentas");
    PrepararAparencia(app);
    // The window's closing ends the program; notices and dialogs left on screen do not keep it up.
    QApplication::setQuitOnLastWindowClosed(false);
    Locale::setCurrent(Locale::fromSystem());
    // Qt adopts the environment's C locale; the program's own Locale object carries the regional
    // separators, so the C library must keep reading and writing numbers with "." (prices read
    // back from SQLite, for one).
    std::setlocale(LC_NUMERIC, "C");

    std::filesystem::path pasta = programFolder();
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);

    SingleInstance instancia(pasta);
    if (instancia.outraEmExecucao()) {
        avisarJaEmExecucao();
        instancia.avisarInstanciaEmExecucao();
        return 0;
    }

    // A database that cannot be opened is reported; the program keeps running and later database
    // operations report their own errors.
    Aplicacao aplicacao(pasta);
    T_frmFerramentasMv& janela = aplicacao.Janela();
    QObject::connect(&janela, &T_frmFerramentasMv::encerrada, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // The listener may call after the window is gone (it lives as long as the claim); the hand-off
    // goes to the application object, which outlives both, and looks for the window there.
    QPointer<T_frmFerramentasMv> alvo(&janela);
    instancia.escutar([&app, alvo] {
        QMetaObject::invokeMethod(
            &app,
            [alvo] {
                if (alvo)
                    alvo->MostrarEmPrimeiroPlano();
            },
            Qt::QueuedConnection);
    });
    aplicacao.Iniciar();
    const int codigo = app.exec();
    aplicacao.Encerrar();
    return codigo;
}

} // namespace mvf
