// The lines of a load file against the plain rule the once-only files stand for: a line goes in
// only when no line kept so far is equal to it ignoring case, and every line reads back as it
// came (a stray 0xFF as U+FFFD), whatever the bytes and however the lines came in. Each line is
// also offered again case-folded, which must always be refused, so every input tries the case
// rule on its own text. Input: lines separated by '\n'; a line that starts with 0x01 goes in with
// a plain add, which the once-only check must still see.
#include "FuzzApoio.h"
#include "core/CaseFolding.h"
#include "scaleload/CargaLinhas.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace mvf;

constexpr std::size_t kMaximoDeLinhas = 300;

std::string comoGuardada(std::string_view linha) {
    std::string guardada;
    for (const char c : linha) {
        if (c == '\xFF')
            guardada += "\xEF\xBF\xBD";
        else
            guardada += c;
    }
    return guardada;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
    CargaLinhas linhas;
    std::vector<std::string> esperadas;
    std::size_t inicio = 0;
    while (esperadas.size() < kMaximoDeLinhas) {
        std::size_t fim = entrada.find('\n', inicio);
        if (fim == std::string_view::npos)
            fim = entrada.size();
        std::string_view linha = entrada.substr(inicio, fim - inicio);
        const bool simples = !linha.empty() && linha.front() == '\x01';
        if (simples)
            linha.remove_prefix(1);
        const std::string guardada = comoGuardada(linha);
        if (simples) {
            linhas.Add(linha);
            esperadas.push_back(guardada);
        } else {
            bool existe = false;
            for (const auto& e : esperadas)
                if (casefold::equalIgnoringCase(e, guardada)) {
                    existe = true;
                    break;
                }
            MVF_FUZZ_EXIGIR(linhas.AddOnce(linha) == !existe);
            if (!existe)
                esperadas.push_back(guardada);
        }
        MVF_FUZZ_EXIGIR(!linhas.AddOnce(casefold::fold(linha)));
        if (fim == entrada.size())
            break;
        inicio = fim + 1;
    }
    MVF_FUZZ_EXIGIR(linhas.Count() == esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i)
        MVF_FUZZ_EXIGIR(linhas.Line(i) == esperadas[i]);
    return 0;
}
