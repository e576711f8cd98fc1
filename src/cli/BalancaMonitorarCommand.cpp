/*
 * Runs the weighing module's F4 monitor in the console until Ctrl+C or SIGTERM, printing each
 * notice and each keyboard reading as one line. A signal handler sets an atomic flag that the main
 * loop polls every 50 ms. Leaving the inner block destroys the module before the final line is
 * written.
 */
#include "cli/Commands.h"
#include "cli/Opcoes.h"
#include "cli/TextoUmaLinha.h"

#include "platform/ProgramFolder.h"
#include "weighing/T_dmLePeso.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

namespace mvf::cli {

namespace {

std::atomic<bool> pararMonitor{false};

void aoSinal(int) {
    pararMonitor = true;
}

} // namespace

int runBalancaMonitorar(const std::vector<std::string>& args) {
    // Takes no options: the settings come from balanca.ini, as the program's own.
    lerOpcoes(std::vector<std::string>(args.begin() + 1, args.end()), {});
    const auto arquivo = programFolder() / "balanca.ini";
    std::mutex saida;
    // The mutex serialises output from callbacks that may run on other threads, so lines never
    // interleave.
    auto escrever = [&saida](const std::string& linha) {
        std::lock_guard<std::mutex> trava(saida);
        std::cout << linha << std::endl;
    };
    pararMonitor = false;
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    bool falhou = false;
    {
        // The hot key is started here whatever USAR_BALANCA says: running this command is the choice.
        ServicosTeclado servicos = ServicosTeclado::DoSistema();
        T_dmLePeso modulo(
            arquivo, servicos,
            [&](const std::string& mensagem) {
                // Remembered so that the final line reports a failed run.
                if (mensagem == kErroIniciarMonitoramento)
                    falhou = true;
                escrever("aviso: " + umaLinha(mensagem));
            },
            [&](const LeituraTeclado& l) {
                escrever(umaLinha(l.Mensagem) + (l.ok ? " | digitado: " + l.TextoPeso : std::string()));
            });
        // The module may already be monitoring after construction; otherwise it is started here,
        // and a failed start exits with 1.
        if (!modulo.Monitorando() && !modulo.IniciarMonitoramento())
            return 1;
        escrever("monitorando F4 (" + arquivo.string() + "); Ctrl+C encerra");
        while (!pararMonitor)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    escrever(falhou ? "encerrado com falha" : "encerrado");
    return 0;
}

} // namespace mvf::cli
