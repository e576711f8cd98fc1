// The settings file: any bytes read and written back unchanged, and one key written keeps every
// other line, line endings included. Input: section, key and value, then the file's bytes.
#include "FuzzApoio.h"
#include "core/IniDocument.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using mvf::IniDocument;

// Names from a small alphabet that holds every character the file format gives a meaning to.
std::string nome(FuzzedDataProvider& entrada) {
    static const char alfabeto[] = "AbC =[];\r\n\t\"'";
    std::string s;
    const auto tamanho = entrada.ConsumeIntegralInRange<std::size_t>(0, 6);
    for (std::size_t i = 0; i < tamanho; ++i)
        s += alfabeto[entrada.ConsumeIntegralInRange<std::size_t>(0, sizeof alfabeto - 2)];
    return s;
}

std::size_t quebras(const std::string& texto) {
    std::size_t n = 0;
    for (char c : texto)
        n += c == '\r' || c == '\n';
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    FuzzedDataProvider entrada(dados, tamanho);
    const std::string secao = nome(entrada);
    const std::string chave = nome(entrada);
    const std::string valor = entrada.ConsumeRandomLengthString(20);
    const std::string antes = entrada.ConsumeRemainingBytesAsString();

    IniDocument doc = IniDocument::parse(antes);
    MVF_FUZZ_EXIGIR(doc.serialize() == antes);
    (void)doc.value(secao, chave);
    try {
        doc.setValue(secao, chave, valor);
    } catch (const std::invalid_argument&) {
        MVF_FUZZ_EXIGIR(doc.serialize() == antes);
        return 0;
    }
    const std::string depois = doc.serialize();
    MVF_FUZZ_EXIGIR(IniDocument::parse(depois).serialize() == depois);
    MVF_FUZZ_EXIGIR(IniDocument::parse(depois).value(secao, chave).has_value());

    // Only the written line may differ: what the write removed holds no line ending, and what
    // it added holds at most a key line, a section line and the ending given to a last line.
    std::size_t prefixo = 0;
    while (prefixo < antes.size() && prefixo < depois.size() && antes[prefixo] == depois[prefixo])
        ++prefixo;
    std::size_t sufixo = 0;
    while (sufixo < antes.size() - prefixo && sufixo < depois.size() - prefixo &&
           antes[antes.size() - 1 - sufixo] == depois[depois.size() - 1 - sufixo])
        ++sufixo;
    MVF_FUZZ_EXIGIR(quebras(antes.substr(prefixo, antes.size() - prefixo - sufixo)) == 0);
    MVF_FUZZ_EXIGIR(quebras(depois.substr(prefixo, depois.size() - prefixo - sufixo)) <= 6);
    return 0;
}
