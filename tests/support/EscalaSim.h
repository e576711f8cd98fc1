#pragma once

#include "support/ProcessoFilho.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace mvf::test {

// tools/scale-sim (`executavel`) as a Toledo scale on a free loopback port, answering with the
// steps of `sequencia` ("1.250", "0", "instavel", "silencio"...), each `atrasoMs` late.
struct EscalaSim {
    EscalaSim(const std::string& executavel, const std::string& sequencia, int atrasoMs = 0) {
        processo = std::make_unique<ProcessoFilho>(
            std::vector<std::string>{executavel, "--modelo", "balToledo", "--tcp", "127.0.0.1:0",
                                     "--sequencia", sequencia, "--atraso", std::to_string(atrasoMs)});
        porta = processo->PrimeiraLinha();
        if (porta.rfind("TCP:", 0) != 0)
            throw std::runtime_error("scale-sim não iniciou");
    }

    // The [BALANCA] section that points the module at this scale.
    std::string ini(bool usarBalanca = true) const {
        return "[BALANCA]\r\nMODELO=2\r\nPORTA=" + porta +
               "\r\nBAUD_TEXT=9600\r\nDATA_TEXT=8\r\nPARITY=0\r\nSTOP=0\r\nHAND=0\r\nTIMEOUT=2000\r\nUSAR_"
               "BALANCA=" +
               (usarBalanca ? "1" : "0") + "\r\n";
    }

    std::unique_ptr<ProcessoFilho> processo;
    std::string porta;
};

} // namespace mvf::test
