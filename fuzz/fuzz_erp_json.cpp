// The ERP's answers stored into a real database: any body gives a clear error or stored rows,
// and the connection is free and whole afterwards. Input: the entity, then the answer's body.
#include "FuzzApoio.h"
#include "data/CatalogoErp.h"
#include "data/ErpClient.h"
#include "data/T_dmDados.h"
#include "support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace mvf;
    static test::TempDir pasta;
    static T_dmDados* dm = [] {
        auto* d = new T_dmDados(pasta.path());
        d->ConectarBanco();
        return d;
    }();
    if (tamanho < 1)
        return 0;
    static const char* const entidades[] = {"Vendedores", "Formas de pagamento", "Clientes", "Produtos",
                                            "Tabela de preço"};
    ErpResposta resposta;
    resposta.status = dados[0] & 0x80 ? 500 : 200;
    resposta.body.assign(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    StatusDados status;
    std::string erro;
    try {
        CatalogoErp(*dm, TUsuarioLogado{}).GravarResposta(entidades[dados[0] % 5], resposta, status, erro);
    } catch (const std::exception&) {
        // a malformed answer: reported with its own message
    }
    // No transaction was left open: a new one starts and ends.
    dm->conexao().exec("BEGIN IMMEDIATE; COMMIT;");
    static unsigned execucoes = 0;
    if (++execucoes % 256 == 0) {
        auto query = dm->getInstanciaQuery();
        query->setSQL("PRAGMA quick_check(1)");
        query->open();
        MVF_FUZZ_EXIGIR(!query->eof() && query->rows()[0][0].asString() == "ok");
    }
    return 0;
}
