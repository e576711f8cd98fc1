/*
 * Downloads the ERP server's sellers, payment forms, clients, products and price tables and stores
 * them in the local database. Each public method builds its request from the logged-in session and
 * passes the answer to GravarResposta, which checks the status and picks an Entidade.
 * gravarEntidade then walks the JSON list, turns each element into parameter rows through the
 * entity's reader, and writes them under one TransacaoLote. Lists marked emLote are read whole and
 * then stored together, after clearing the table when limparAntes is set; the others are written
 * in bursts while reading. Progress text goes to StatusDados callbacks after the transaction is
 * paused.
 */
#include "data/CatalogoErp.h"

#include "core/Currency.h"
#include "core/DateTimeText.h"
#include "core/Trim.h"
#include "core/Utf8.h"
#include "data/ErpClient.h"
#include "data/JsonLeitura.h"
#include "data/LimitadorProgresso.h"
#include "data/ListaJson.h"
#include "data/T_dmDados.h"
#include "data/TransacaoLote.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mvf {

namespace jl = json_leitura;

namespace {

const char* const sqlVendedor = "INSERT OR REPLACE INTO VENDEDOR(ID, NOME) VALUES(:PID, :PNOME)";

const char* const sqlFormaPagamento = "INSERT OR REPLACE INTO FORMA_PAGAMENTO(CODIGO, DESCRICAO,MAX_PARCELA) "
                                      "VALUES(:PCODIGO, :PDESCRICAO, :PMAX_PARCELA)";

// PNOME fills both NOME and RAZAO; IE_RG, CEP and EMAIL are stored empty, and SINCRONIZADO as 'S'.
const char* const sqlCliente =
    "INSERT OR REPLACE INTO CLIENTE "
    "(ID,NOME,RAZAO,SINCRONIZADO,CPF_CNPJ,IE_RG,ENDERECO,NUMERO,BAIRRO,TELEFONE,CIDADE,CEP,EMAIL,ATIVO,"
    "ID_TABELA,UF) VALUES(:PID, :PNOME, :PNOME, 'S', :PCPF_CNPJ, '', :PENDERECO, :PNUMERO, :PBAIRRO, "
    ":PTELEFONE, :PCIDADE, '', '', :PATIVO, :PID_TABELA, :PUF)";

// An upsert rather than INSERT OR REPLACE: an existing product keeps its row and any column not
// listed here, and only the listed columns are overwritten.
const char* const sqlProduto =
    "INSERT INTO PRODUTO(ID, "
    "DESCRICAO,COD_BARRA,UNIDADE,VALOR,DESC_MAXIMO,ESTOQUE,URL1,URL2,URL3,ATIVO,COD_ORIG,"
    "COD_FAB,VALOR_REAL,VALOR_PROMOCAO) VALUES(:PID, :PDESCRICAO,:PCOD_BARRA,:PUNIDADE,:PVALOR,:PDESC_MAXIMO,"
    ":PESTOQUE,:PURL1,:PURL2,:PURL3,:PATIVO,:PCOD_ORIG,:PCOD_FAB,:PVALOR_REAL,:PVALOR_PROMOCAO) \n"
    "ON CONFLICT(ID) DO UPDATE SET DESCRICAO = :PDESCRICAO ,COD_BARRA =:PCOD_BARRA,UNIDADE = "
    ":PUNIDADE,VALOR_REAL "
    "= :PVALOR_REAL,VALOR_PROMOCAO = :PVALOR_PROMOCAO, VALOR =:PVALOR,DESC_MAXIMO = :PDESC_MAXIMO ,ESTOQUE = "
    ":PESTOQUE,URL1 = :PURL1, URL2 = :PURL2 ,URL3 = :PURL3,ATIVO = :PATIVO, COD_ORIG = :PCOD_ORIG, COD_FAB = "
    ":PCOD_FAB ;";

// Each price-table item is one row, carrying its table's ID, participant type and name.
const char* const sqlTabela =
    "INSERT OR REPLACE INTO TABELA(ID_ITEM,ID, ID_PARTICIPANTE,ID_PRODUTO,NOME_TABELA,"
    "VALOR) VALUES(:PID_ITEM,:PID, :PID_PARTICIPANTE,:PID_PRODUTO,:PNOME_TABELA,:PVALOR)";

// The parameter values of one stored row.
using Linha = std::vector<std::pair<const char*, SqlValue>>;

// What sets one entity's run apart; everything else is shared by all five.
struct Entidade {
    const char* prefixo; // of the progress text
    const char* sql;     // the parameterised statement that stores one row
    // Reads one element into the rows it stores (a price table gives one row per item).
    std::function<void(const nlohmann::json& elemento, std::vector<Linha>& linhas)> ler;
    // Small lists are read whole first and stored together in one transaction; large ones
    // are stored element by element in short slices, keeping what was stored before a failure.
    bool emLote = false;
    // Shows the progress after an element is read instead of before it; only sellers set it.
    bool progressoAposElemento = false;
    // Run in the same transaction before the rows; the old rows go only with the new ones.
    const char* limparAntes = nullptr;
};

// What one entity request needs from the session.
struct Sessao {
    std::string token;
    std::string empresa;
};

// The company code goes into query strings as decimal text.
Sessao sessaoDe(const TUsuarioLogado& u) {
    return {u.Token, std::to_string(u.CodigoEmpresa)};
}

// Fails with the answer's message for a status other than 200.
bool respostaOk(const ErpResposta& resposta, std::string& erro) {
    // Only 200 counts as success, so any other status, 2xx included, ends the entity with the
    // server's message.
    if (resposta.status == 200)
        return true;
    erro = MensagemDeErroErp(resposta);
    return false;
}

// Example: prefix "Clientes - " with 3 of 120 shows "Clientes - 3 de 120"; nothing is shown
// without a setTexto callback.
void mostrar(StatusDados& status, const std::string& prefixo, std::size_t i, std::size_t n) {
    if (status.setTexto)
        status.setTexto(prefixo + std::to_string(i) + " de " + std::to_string(n));
}

// An image address as the original client stored it: the element's ASCII JSON text with
// double quotes and backslashes removed.
std::string url(const nlohmann::json& urls, std::size_t i) {
    // Fewer than three images leave the later addresses empty.
    if (i >= urls.size())
        return {};
    std::string texto = JsonAscii(urls[i]);
    std::string out;
    // Every quote and backslash is dropped, not just the enclosing quotes.
    for (char c : texto)
        if (c != '"' && c != '\\')
            out += c;
    return out;
}

// A price the scale loads can carry: one outside the currency range would be stored and then
// block every load, so the record is refused here, naming it.
double preco(const nlohmann::json& obj, const char* membro, const std::string& registro) {
    // A missing member reads as 0.
    double valor = jl::real(obj, membro, 0);
    try {
        // Called only for its range check; the converted value is not kept.
        Currency::fromDouble(valor);
    } catch (const std::out_of_range&) {
        char numero[64];
        // %g keeps the message short, e.g. 1e+20.
        std::snprintf(numero, sizeof numero, "%g", valor);
        throw JsonErro(registro + ": \"" + membro + "\" fora da faixa de moeda (" + numero + ")");
    }
    return valor;
}

// The row's values are handed over, not copied: each row is written once.
void executar(Query& query, Linha& linha) {
    // The values are moved into the query, so the Linha cannot be replayed after this.
    for (auto& [nome, valor] : linha)
        query.param(nome, std::move(valor));
    query.execSQL();
}

// Rows of a large list are gathered outside the lock and written in bursts of this many: the
// connection is held only while they are written, and fewer commits are needed.
constexpr std::size_t linhasPorRajada = 2000;

// Stores one entity's list, with rows gathered in linhas. For emLote entities the whole list is
// read before anything is written, so a bad element stores nothing. The others flush a burst
// whenever 2000 rows are waiting, writing the rest at the end or on a failure.
void gravarEntidade(T_dmDados& dm, const Entidade& entidade, const ListaJson& lista, StatusDados& status) {
    auto query = dm.getInstanciaQuery();
    query->setSQL(entidade.sql);
    LimitadorProgresso limitador;
    const std::size_t n = lista.size();
    // With limparAntes the transaction uses NaFalha::Desfazer, so a failure leaves the table as it
    // was before clearing. The others use NaFalha::Gravar, in step with keeping the rows stored
    // before a failure.
    TransacaoLote transacao(dm.conexao(), entidade.limparAntes ? TransacaoLote::NaFalha::Desfazer
                                                               : TransacaoLote::NaFalha::Gravar);
    auto progresso = [&](std::size_t i) {
        // LimitadorProgresso decides which indices are shown, so the callback does not run for
        // every element.
        if (limitador.mostrar(i, n)) {
            transacao.pausar(); // never call out while the connection is locked
            mostrar(status, entidade.prefixo, i, n);
        }
    };
    std::vector<Linha> linhas;
    // Each row is written between garantir and ceder on the transaction, and a burst ends with
    // pausar, so the connection is held only while rows are being written.
    auto gravarRajada = [&] {
        try {
            for (auto& linha : linhas) {
                transacao.garantir();
                executar(*query, linha);
                transacao.ceder();
            }
        } catch (...) {
            linhas.clear(); // a failed write ends the entity; no row is written twice
            throw;
        }
        // Cleared so the next burst, or the final call, never sees these rows again.
        linhas.clear();
        transacao.pausar();
    };
    try {
        // Indices from percorrer start at 0; progress shows i + 1, so the first element reads "1
        // de n".
        lista.percorrer([&](const nlohmann::json& valor, std::size_t i) {
            if (!entidade.progressoAposElemento)
                progresso(i + 1);
            const std::size_t antes = linhas.size();
            try {
                entidade.ler(jl::objeto(valor, "Um elemento da resposta do servidor"), linhas);
            } catch (...) {
                linhas.resize(antes); // an element is stored whole or not at all
                throw;
            }
            // Checked after a whole element, so one element's rows never split across bursts; a
            // lone price table with 2500 items goes out in one burst of 2500.
            if (!entidade.emLote && linhas.size() >= linhasPorRajada)
                gravarRajada();
            if (entidade.progressoAposElemento)
                progresso(i + 1);
        });
    } catch (...) {
        // The elements read before the failure are kept, as when each was written at once.
        if (!entidade.emLote)
            gravarRajada();
        throw;
    }
    // The last burst: 4500 products flush at 2000 and 4000 rows while reading, and the remaining
    // 500 are written here.
    if (!entidade.emLote)
        gravarRajada();
    if (entidade.emLote) {
        transacao.garantir();
        // The delete runs in the same transaction as the new rows and before them.
        if (entidade.limparAntes) {
            try {
                auto apagar = dm.getInstanciaQuery();
                apagar->setSQL(entidade.limparAntes);
                apagar->execSQL();
            } catch (const std::exception& e) {
                // A failed delete is reported with an "Operação abortada: " prefix before the
                // database's message.
                throw std::runtime_error(std::string("Operação abortada: ") + e.what());
            }
        }
        for (auto& linha : linhas)
            executar(*query, linha);
    }
    // Reached only when every row was written; any exception above leaves concluir uncalled.
    transacao.concluir();
}

// A missing member reads as an empty string.
std::string texto(const nlohmann::json& e, const char* membro) {
    return jl::texto(e, membro, "");
}

// The five entities, by the names GetDados takes.
Entidade vendedores() {
    // Sellers: read whole, table cleared first, progress shown after each element.
    Entidade e{"Vendedores - ", sqlVendedor, [](const nlohmann::json& v, std::vector<Linha>& linhas) {
                   linhas.push_back({{"PID", jl::inteiro(v, "Codigo", 0)}, {"PNOME", texto(v, "Nome")}});
               }};
    e.emLote = true;
    e.progressoAposElemento = true;
    e.limparAntes = "DELETE FROM VENDEDOR  ";
    return e;
}

Entidade formasDePagamento() {
    Entidade e{"Formas de pagamento - ", sqlFormaPagamento,
               [](const nlohmann::json& f, std::vector<Linha>& linhas) {
                   // Descriptions are stored in upper case; a missing MaximoParcelas reads as 1.
                   linhas.push_back({{"PCODIGO", texto(f, "Codigo")},
                                     {"PDESCRICAO", utf8::toUpper(texto(f, "Descricao"))},
                                     {"PMAX_PARCELA", jl::inteiro(f, "MaximoParcelas", 1)}});
               }};
    e.emLote = true;
    return e;
}

Entidade clientes() {
    Entidade e{"Clientes - ", sqlCliente, [](const nlohmann::json& c, std::vector<Linha>& linhas) {
                   // Names are trimmed of spaces and control bytes and then upper-cased, e.g. "
                   // josé\r" becomes "JOSÉ".
                   linhas.push_back(
                       {{"PID", jl::inteiro(c, "Codigo", 0)},
                        {"PNOME", utf8::toUpper(trim(texto(c, "Nome"), Blanks::ControlAndSpace))},
                        {"PCPF_CNPJ", texto(c, "CNPJ_CPF")},
                        {"PENDERECO", texto(c, "Endereco")},
                        {"PNUMERO", texto(c, "EnderecoNumero")},
                        {"PBAIRRO", texto(c, "Bairro")},
                        {"PTELEFONE", texto(c, "Telefone")},
                        {"PCIDADE", texto(c, "Cidade")},
                        {"PATIVO", texto(c, "Ativo")},
                        {"PID_TABELA", jl::inteiro(c, "TabelaDePrecoCodigo", 0)},
                        {"PUF", texto(c, "UF")}});
               }};
    e.emLote = true;
    return e;
}

Entidade produtos() {
    // Products and price tables are written in bursts with no table cleared, so rows the server no
    // longer sends stay stored.
    return {"Produtos - ", sqlProduto, [](const nlohmann::json& p, std::vector<Linha>& linhas) {
                std::int64_t codigo = jl::inteiro(p, "Codigo", 0);
                // Names the product in a range error, e.g. "Produto 42: "PrecoNormal" fora da
                // faixa de moeda (1e+20)".
                const std::string registro = "Produto " + std::to_string(codigo);
                const auto& urls = jl::lista(p, "UrlImagens");
                linhas.push_back({{"PID", codigo},
                                  {"PDESCRICAO", texto(p, "Descricao")},
                                  {"PCOD_BARRA", texto(p, "CodigoDeBarras")},
                                  {"PUNIDADE", texto(p, "Unidade")},
                                  {"PVALOR", preco(p, "PrecoUnitario", registro)},
                                  {"PVALOR_REAL", preco(p, "PrecoNormal", registro)},
                                  {"PVALOR_PROMOCAO", preco(p, "PrecoPromocional", registro)},
                                  {"PDESC_MAXIMO", jl::real(p, "PorcDescontoMaximo", 0)},
                                  {"PESTOQUE", jl::real(p, "Saldo", 0)},
                                  {"PURL1", url(urls, 0)},
                                  {"PURL2", url(urls, 1)},
                                  {"PURL3", url(urls, 2)},
                                  {"PATIVO", std::string(jl::booleano(p, "Ativo", true) ? "S" : "N")},
                                  {"PCOD_ORIG", texto(p, "CodigoOriginal")},
                                  {"PCOD_FAB", texto(p, "CodigoFabricante")}});
            }};
}

Entidade tabelasDePreco() {
    return {"Tabela de preço - ", sqlTabela, [](const nlohmann::json& t, std::vector<Linha>& linhas) {
                std::int64_t codigo = jl::inteiro(t, "Codigo", 0);
                std::int64_t participante = jl::inteiro(t, "TipoDeParticipanteCodigo", 0);
                std::string descricao = texto(t, "Descricao");
                const auto& itens = jl::lista(t, "TabelaDePrecosItens");
                // One element gives a row per item; a table without items stores nothing.
                for (std::size_t k = 0; k < itens.size(); ++k) {
                    const auto& item = jl::objeto(itens[k], "Um item da tabela de preço");
                    std::int64_t id = jl::inteiro(item, "Id", 0);
                    const std::string registro =
                        "Tabela de preço " + std::to_string(codigo) + ", item " + std::to_string(id);
                    linhas.push_back({{"PID", codigo},
                                      {"PID_PARTICIPANTE", participante},
                                      {"PNOME_TABELA", descricao},
                                      {"PID_PRODUTO", jl::inteiro(item, "ProdutoCodigo", 0)},
                                      {"PID_ITEM", id},
                                      {"PVALOR", preco(item, "Valor", registro)}});
                }
            }};
}

} // namespace

// The shared POST body: identification, initial configuration and company code as JSON text
// members.
std::string CatalogoErp::CorpoComum(const TUsuarioLogado& u) {
    return JsonObjetoDeTextos({{"identificacao", u.Identificador},
                               {"configuracaoinicial", u.ConfigInicial},
                               {"empresacodigo", std::to_string(u.CodigoEmpresa)}});
}

// Returns false with the server's message for a non-200 answer. Database and JSON errors are not
// caught here and leave as exceptions. The entity is chosen by the exact text the public methods
// pass.
bool CatalogoErp::GravarResposta(const std::string& entidade, const ErpResposta& resposta,
                                 StatusDados& Status, std::string& erro) {
    erro.clear();
    if (!respostaOk(resposta, erro))
        return false;
    const ListaJson lista(resposta.body);
    if (entidade == "Vendedores") {
        gravarEntidade(dm_, vendedores(), lista, Status);
    } else if (entidade == "Formas de pagamento") {
        gravarEntidade(dm_, formasDePagamento(), lista, Status);
    } else if (entidade == "Clientes") {
        gravarEntidade(dm_, clientes(), lista, Status);
    } else if (entidade == "Produtos") {
        // Tag 10 and the products-updated callback are set only for a non-empty list, before
        // storing starts, so they stand even when storing then fails.
        if (!lista.empty()) {
            Status.Tag = 10;
            if (Status.produtosAtualizados)
                Status.produtosAtualizados(10,
                                           "Produtos Atualizados - " + dateTimeToDisplay(DateTime::now()));
        }
        gravarEntidade(dm_, produtos(), lista, Status);
    } else if (entidade == "Tabela de preço") {
        gravarEntidade(dm_, tabelasDePreco(), lista, Status);
    } else {
        // Any other name throws std::invalid_argument instead of returning false.
        throw std::invalid_argument("Entidade desconhecida: " + entidade);
    }
    return true;
}

bool CatalogoErp::Vendedores(StatusDados& Status, std::string& erro) {
    erro.clear();
    Sessao s = sessaoDe(sessao_);
    // Sellers and payment forms are fetched with GET, with the company in the query string; each
    // call builds its own ErpClient from the data module's settings.
    return GravarResposta(
        "Vendedores", ErpClient(dm_.erpConfig()).get("RetornaVendedores?empresaCodigo=" + s.empresa, s.token),
        Status, erro);
}

bool CatalogoErp::FormadePagamento(StatusDados& Status, std::string& erro) {
    erro.clear();
    Sessao s = sessaoDe(sessao_);
    return GravarResposta(
        "Formas de pagamento",
        ErpClient(dm_.erpConfig()).get("RetornaFormasPagamento?empresaCodigo=" + s.empresa, s.token), Status,
        erro);
}

bool CatalogoErp::Clientes(StatusDados& Status, std::string& erro) {
    erro.clear();
    Sessao s = sessaoDe(sessao_);
    // Clients, products and price tables are fetched with POST, sending CorpoComum as the body.
    return GravarResposta(
        "Clientes", ErpClient(dm_.erpConfig()).post("RetornaTodosClientes", CorpoComum(sessao_), s.token),
        Status, erro);
}

bool CatalogoErp::Produtos(StatusDados& Status, std::string& erro) {
    erro.clear();
    Sessao s = sessaoDe(sessao_);
    return GravarResposta(
        "Produtos", ErpClient(dm_.erpConfig()).post("RetornaTodosProdutos", CorpoComum(sessao_), s.token),
        Status, erro);
}

bool CatalogoErp::TabeladePreco(StatusDados& Status, std::string& erro) {
    erro.clear();
    Sessao s = sessaoDe(sessao_);
    // The query string carries empresaCodigo=1 whatever the session's company; the body carries
    // the session's own.
    return GravarResposta(
        "Tabela de preço",
        ErpClient(dm_.erpConfig())
            .post("RetornaTabelasDePrecoComItens?empresaCodigo=1", CorpoComum(sessao_), s.token),
        Status, erro);
}

} // namespace mvf
