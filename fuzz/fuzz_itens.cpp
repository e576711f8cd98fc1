// The item list of "mvf carga --itens" and every model's writer: any JSON gives a clear error or
// a complete load, each file ending its last line with CR LF and no temporary file left behind.
// Input: the model's ordinal, then the JSON text.
#include "FuzzApoio.h"
#include "cli/CargaItensJson.h"
#include "scaleload/TCargaBal.h"
#include "support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace mvf;
    static test::TempDir pasta;
    if (tamanho < 1)
        return 0;
    TCargaBal carga;
    carga.SetModelo(static_cast<TCargaBalModelo>(dados[0] % 11));
    try {
        cli::lerItensJson(std::string_view(reinterpret_cast<const char*>(dados + 1), tamanho - 1),
                          carga.Produtos());
    } catch (const cli::ItensJsonError&) {
        return 0;
    }
    for (const auto& e : std::filesystem::directory_iterator(pasta.path()))
        std::filesystem::remove(e.path());
    bool gerou = true;
    try {
        carga.GerarArquivos(pasta.path().string());
    } catch (const std::exception&) {
        gerou = false; // no items, or an amount no field can hold: reported, nothing written
    }
    for (const auto& e : std::filesystem::directory_iterator(pasta.path())) {
        MVF_FUZZ_EXIGIR(gerou);
        const std::string bytes = test::readFile(e.path());
        MVF_FUZZ_EXIGIR(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
    }
    return 0;
}
