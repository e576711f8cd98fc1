/*
 * Dispatches an mvf command line by its first argument to a command function in a name table. The
 * table's entries, and the usage text, depend on the same build flags. A missing or unknown
 * command prints the usage text and returns 2. A UsoInvalido that escapes a command also gives 2,
 * and any other std::exception prints its message and gives 1.
 */
#include "cli/Mvf.h"

#include "cli/Commands.h"
#include "cli/Opcoes.h"

#include <exception>
#include <iostream>
#include <map>

namespace mvf::cli {

namespace {

// Lists the same commands as the table in executarMvf, under the same build flags.
void imprimirUso() {
    std::cerr << "uso: mvf <comando> [opções]\n"
                 "comandos:\n"
                 "  carga     gera os arquivos de carga de balança\n"
                 "  balanca   interpreta respostas ou lê o peso de uma balança\n"
#ifdef MVF_HAS_DATA
                 "  login     entra no ERP e guarda o usuário no banco local\n"
                 "  sincronizar  copia o catálogo do ERP para o banco local\n"
#endif
#ifdef MVF_HAS_LABELS
                 "  etiqueta  gera o PDF das etiquetas de um modelo .fr3\n"
#endif
        ;
}

} // namespace

int executarMvf(const std::vector<std::string>& args) {
    using Comando = int (*)(const std::vector<std::string>&);
    // Built once. A command left out of the build is reported as unknown, not as unavailable.
    static const std::map<std::string, Comando> comandos = {
        {"carga", runCarga},       {"balanca", runBalanca},
#ifdef MVF_HAS_DATA
        {"login", runLogin},       {"sincronizar", runSincronizar},
#endif
#ifdef MVF_HAS_LABELS
        {"etiqueta", runEtiqueta},
#endif
    };
    if (args.empty()) {
        imprimirUso();
        return 2;
    }
    // Names must match exactly, so "Carga" is unknown.
    const auto it = comandos.find(args[0]);
    if (it == comandos.end()) {
        std::cerr << "comando desconhecido: " << args[0] << "\n";
        imprimirUso();
        return 2;
    }
    try {
        // The command receives only its own arguments, without its name.
        return it->second(std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const UsoInvalido& e) {
        // A command that lets a usage error through still reports it as one.
        std::cerr << "mvf " << args[0] << ": " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // Other std::exception messages are printed without the command's name. Exceptions of
        // other types are not caught here.
        std::cerr << e.what() << "\n";
        return 1;
    }
}

} // namespace mvf::cli
