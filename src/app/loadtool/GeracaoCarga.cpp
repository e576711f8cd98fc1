/*
 * Runs one load generation at a time. Executar claims an atomic flag, and a scoped guard releases
 * it however executar ends, including by exception. executar reloads the page settings, logs in,
 * synchronises the products, checks the folder, queries the products by the chosen code column and
 * hands them to GerarCargaProdutos. Only that last stage and the saving of the last-load time are
 * caught and shown as a notice; earlier failures, the product query's included, propagate to
 * Executar's caller.
 */
#include "app/loadtool/GeracaoCarga.h"

#include "core/Trim.h"
#include "scaleload/tool/CampoCodigoProduto.h"

#include <stdexcept>
#include <utility>

namespace mvf {

namespace {

// Scoped guard whose destructor clears the flag, so a normal return and an exception thrown out of
// executar both release it; copying is deleted so exactly one guard clears it.
class Marca {
public:
    explicit Marca(std::atomic<bool>& flag) : flag_(flag) {}
    ~Marca() { flag_.store(false); }
    Marca(const Marca&) = delete;
    Marca& operator=(const Marca&) = delete;

private:
    std::atomic<bool>& flag_;
};

} // namespace

GeracaoCarga::GeracaoCarga(TCargaBal& carga, ServicosCarga& servicos, PaginaCargaGeracao& pagina)
    : carga_(carga), servicos_(servicos), pagina_(pagina) {}

bool GeracaoCarga::Executar() {
    bool livre = false;
    // Sets the flag only when it was false; when another run holds it, livre becomes true and this
    // call returns false without running.
    if (!emExecucao_.compare_exchange_strong(livre, true))
        return false;
    Marca marca(emExecucao_);
    executar();
    return true;
}

void GeracaoCarga::executar() {
    pagina_.CarregarConfiguracao();
    servicos_.ZerarTagStatus();
    std::string erro;
    if (!servicos_.RetornaUsuario(erro))
        throw std::runtime_error(erro);
    if (!servicos_.GetDadosProdutos(erro))
        throw std::runtime_error(erro);
    servicos_.StatusdConfiguracaoInicial("false");

    const std::string diretorio = pagina_.Diretorio();
    if (trimView(diretorio, Blanks::Whitespace).empty()) {
        pagina_.Aviso(MsgBoxTypes::mabtErro, "informe o Diretório onde serão gerados os arquivos");
        // A blank folder ends the run after the notice, yet Executar still returns true.
        return;
    }
    const std::string coluna = CampoCodigoProduto(pagina_.Campo());
    std::vector<ProdutoCarga> produtos = servicos_.ConsultarProdutos(ConsultaProdutosCarga(coluna), coluna);

    try {
        GerarCargaProdutos(carga_, pagina_.Modelo(), std::move(produtos), diretorio);
        pagina_.GravarDataUltimaCarga();
        pagina_.CarregarConfiguracao();
    } catch (const std::exception& e) {
        pagina_.Aviso(MsgBoxTypes::mabtErro, std::string("Ocorreu o seguinte erro:\n") + e.what());
    }
}

} // namespace mvf
