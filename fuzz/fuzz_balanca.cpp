// Every scale model's parser and reading cycle over a scripted link, with whatever bytes the
// scale may send. Input: the model's ordinal, a byte of settings, then the answers to each
// request separated by 0xFF bytes.
#include "FuzzApoio.h"
#include "core/Locale.h"
#include "scale/BalancaFalsa.h"
#include "scale/ConversaoPeso.h"
#include "scale/TBalancaModelo.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace mvf;

// A weight or a result code is always a plain number: never NaN or infinite, which the
// keystrokes typed into the cashier program could not carry.
bool resultadoValido(double r) {
    return std::isfinite(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 2)
        return 0;
    const auto modelo = *ModeloPorOrdinal(dados[0] % QuantidadeModelos);
    const std::uint8_t ajustes = dados[1];
    Locale locale = Locale::brazilian();
    if (ajustes & 1) {
        locale.decimalSeparator = '.';
        locale.thousandSeparator = ',';
    }
    ScopedLocale escopo(locale);
    RestaurarSeparadorDecimalBalanca();
    const std::string resto(reinterpret_cast<const char*>(dados + 2), tamanho - 2);

    {
        test::BalancaRoteirizada b(modelo, ajustes & 2);
        try {
            MVF_FUZZ_EXIGIR(resultadoValido(b->InterpretarRepostaPeso(resto)));
        } catch (const std::exception&) {
            // A few parsers raise on malformed text; the reading cycle turns that into -9.
        }
    }

    std::vector<std::string> respostas(1);
    for (char c : resto) {
        if (static_cast<unsigned char>(c) == 0xFF)
            respostas.emplace_back();
        else
            respostas.back() += c;
    }
    RestaurarSeparadorDecimalBalanca();
    test::BalancaRoteirizada b(modelo, ajustes & 2);
    b.roteiro->responderEmSequencia(respostas, (ajustes >> 2) * 20);
    MVF_FUZZ_EXIGIR(resultadoValido(b->LePeso(1000)));
    MVF_FUZZ_EXIGIR(resultadoValido(b->UltimoPesoLido()));
    return 0;
}
