#include "platform/linux/NomeProcessoLinux.h"
#include "platform/ProcessoPrimeiroPlano.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace mvf {

namespace {

std::string nomeDoArquivo(const std::string& caminho) {
    const auto barra = caminho.find_last_of("/\\");
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

bool ehCarregadorWine(const std::string& nome) {
    return nome == "wine" || nome == "wine64" || nome == "wine-preloader" || nome == "wine64-preloader";
}

} // namespace

std::string NomeProgramaDe(const std::string& executavel, const std::string& primeiraPalavra) {
    const std::string nome = nomeDoArquivo(executavel);
    if (ehCarregadorWine(nome))
        return nomeDoArquivo(primeiraPalavra);
    return nome;
}

std::string NomeProgramaDoProcesso(pid_t pid) {
    const std::filesystem::path pasta = "/proc/" + std::to_string(pid);
    std::error_code erro;
    const auto executavel = std::filesystem::read_symlink(pasta / "exe", erro);
    if (erro)
        return "";
    std::string primeiraPalavra;
    std::ifstream linha(pasta / "cmdline", std::ios::binary);
    std::getline(linha, primeiraPalavra, '\0');
    return NomeProgramaDe(executavel.string(), primeiraPalavra);
}

std::string NomeProprioNoSistema() {
    std::error_code erro;
    const auto executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::string() : executavel.filename().string();
}

} // namespace mvf
