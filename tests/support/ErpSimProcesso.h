#pragma once

// Starts tools/erp-sim on a free loopback port with its own certificate folder, and stops it
// when the object goes away. Header-only so the benchmarks can use it too (POSIX only).

#include "support/ProcessoFilho.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mvf::test {

class ErpSimProcesso {
public:
    ErpSimProcesso(const std::string& executavel, const std::filesystem::path& pastaCertificado,
                   int produtos = 300)
        // Nothing to save on the way out; a slow answer must not hold the test.
        : processo_({executavel, "--port", "0", "--cert-dir", pastaCertificado.string(), "--produtos",
                     std::to_string(produtos)},
                    SIGKILL) {
        const std::string& linha = processo_.PrimeiraLinha();
        if (linha.rfind("PORTA ", 0) != 0)
            throw std::runtime_error("erp-sim não iniciou: " + linha);
        porta_ = std::stoi(linha.substr(6));
        ca_ = pastaCertificado / "ca.pem";
    }

    int porta() const { return porta_; }
    std::string raiz() const { return "https://127.0.0.1:" + std::to_string(porta_); }
    std::string url() const { return raiz() + "/api/mobilidade"; }
    const std::filesystem::path& ca() const { return ca_; }

    void parar() { processo_.parar(); }

private:
    ProcessoFilho processo_;
    int porta_ = 0;
    std::filesystem::path ca_;
};

} // namespace mvf::test
