// caixa-sim: stands in for the cashier program. Every line typed into its field (ended by Enter)
// is appended to the file named on the command line, so tests and newcomers see what arrived.
#include "Janela.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::cerr << "uso: Marivelta.FrenteCaixa.exe ARQUIVO [TITULO]\n"
                     "  cada linha digitada (Enter) é acrescentada ao ARQUIVO\n";
        return 2;
    }
    const std::string arquivo = argv[1];
    const std::string titulo = argc > 2 ? argv[2] : "Marivelta Frente de Caixa (simulador)";
    return caixa::RodarJanela(
        titulo,
        [&](const std::string& linha) {
            // Opened per line and closed at once, so a reader sees every finished line.
            std::ofstream saida(arquivo, std::ios::binary | std::ios::app);
            saida << linha << "\n";
        },
        [] { std::cout << "pronto" << std::endl; });
}
