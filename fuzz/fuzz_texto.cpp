// Windows-1252 and the fixed-width field rules over any text, well-formed UTF-8 or not: every
// field of a load line has exactly its width in the bytes written, and the code page's bytes
// come back from UTF-8 unchanged. Input: the rule, a width, a number and the text.
#include "FuzzApoio.h"
#include "core/Currency.h"
#include "core/FieldRules.h"
#include "core/Utf8.h"
#include "core/Windows1252.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace mvf;

bool naoAtribuido(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider entrada(dados, tamanho);
    const int regra = entrada.ConsumeIntegralInRange<int>(0, 4);
    const int largura = entrada.ConsumeIntegralInRange<int>(0, 120);
    const int decimais = entrada.ConsumeIntegralInRange<int>(0, 4);
    const auto numero = entrada.ConsumeIntegral<std::int64_t>();
    const std::string texto = entrada.ConsumeRemainingBytesAsString();

    // One byte per character, however the text is formed.
    const std::string bytes = windows1252::fromUtf8(texto);
    MVF_FUZZ_EXIGIR(bytes.size() == utf8::length(texto));
    // The code page's bytes survive a trip through UTF-8; the five unassigned ones become "?".
    const std::string deVolta = windows1252::fromUtf8(windows1252::toUtf8(texto));
    MVF_FUZZ_EXIGIR(deVolta.size() == texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i)
        MVF_FUZZ_EXIGIR(deVolta[i] == (naoAtribuido(static_cast<unsigned char>(texto[i])) ? '?' : texto[i]));

    std::string campo;
    switch (regra) {
    case 0:
        campo = field::A(texto, largura);
        break;
    case 1:
        campo = field::T(texto, largura);
        break;
    case 2:
        campo = field::N(numero, largura);
        break;
    case 3:
        campo = field::S(numero, largura);
        break;
    default:
        campo = field::V(Currency::fromTicks(numero), largura, decimais);
        break;
    }
    MVF_FUZZ_EXIGIR(windows1252::fromUtf8(campo).size() == static_cast<std::size_t>(largura));
    return 0;
}
