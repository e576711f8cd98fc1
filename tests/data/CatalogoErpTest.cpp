/*
 * Checks how T_dmDados fetches ERP entities over REST and stores them, against the test ERP from
 * ErpTeste. GetDados fetches one named entity and reports through StatusDados callbacks, and
 * SincronizaDados runs every entity in turn and finishes the run. Answers are scripted per
 * resource with resposta, respostaTexto and falha, and each test reads the stored rows back with
 * SQL. Most tests check what stays stored when a request, a value or a database write fails
 * partway through a list.
 */
#include "ErpTeste.h"

#include "data/CatalogoErp.h"
#include "data/CidadesScript.h"
#include "data/JsonLeitura.h"
#include "support/VariavelAmbiente.h"

#include <future>
#include <regex>
#include <thread>

namespace mvf {
namespace {

using nlohmann::json;
using test::ErpTeste;

// Records what the status label receives.
struct StatusGravado {
    // Status callbacks passed to the code under test; its members are filled in by the
    // constructor.
    StatusDados status;
    std::vector<std::string> textos;
    std::vector<std::string> linhasLog;

    StatusGravado() {
        status.setTexto = [this](const std::string& t) { textos.push_back(t); };
        // Called once a product list has been stored; every call must use tag 10.
        status.produtosAtualizados = [this](int tag, const std::string& linha) {
            EXPECT_EQ(tag, 10);
            linhasLog.push_back(linha);
        };
    }
    bool recebeu(const std::string& t) const {
        return std::find(textos.begin(), textos.end(), t) != textos.end();
    }
};

class Catalogo : public ErpTeste {
protected:
    // Logs in at construction, so every test starts with a session, and the login is the first
    // recorded request.
    Catalogo() { entrar(); }

    bool obter(const std::string& entidade, std::string& erro) {
        return dm.GetDados(entidade, sessao, gravado.status, erro);
    }
    void obterOk(const std::string& entidade) {
        std::string erro;
        ASSERT_TRUE(obter(entidade, erro)) << erro;
        EXPECT_EQ(erro, "");
    }
    StatusGravado gravado;
};

// Builds the smallest product record the import takes; entries in extra replace or add fields
// through json::update.
json produto(int codigo, json extra = json::object()) {
    json p = {{"Codigo", codigo},
              {"Descricao", "PRODUTO " + std::to_string(codigo)},
              {"UrlImagens", json::array()}};
    p.update(extra);
    return p;
}

TEST_F(Catalogo, SincronizacaoCompletaEmBancoNovo) {
    StatusGravado s;
    dm.SincronizaDados(sessao, s.status);
    EXPECT_EQ(valor("SELECT count(*) FROM VENDEDOR"), "5");
    EXPECT_EQ(valor("SELECT count(*) FROM FORMA_PAGAMENTO"), "6");
    EXPECT_EQ(valor("SELECT count(*) FROM CLIENTE"), "30");
    EXPECT_EQ(valor("SELECT count(*) FROM PRODUTO"), "300");
    EXPECT_EQ(valor("SELECT count(*) FROM TABELA"), "120");
    EXPECT_EQ(valor("SELECT count(*) FROM CIDADE"), "5563");
    EXPECT_EQ(s.status.Tag, 10);
    // A single "Produtos Atualizados" line, stamped with the date and time, is expected for the
    // whole run.
    ASSERT_EQ(s.linhasLog.size(), 1u);
    EXPECT_TRUE(std::regex_match(s.linhasLog[0],
                                 std::regex(R"(Produtos Atualizados - \d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << s.linhasLog[0];
    // Status line steps in order, with the first and last progress of each entity.
    std::vector<std::string> esperados = {"Obtendo autorização...",
                                          "Vendedores...",
                                          "Vendedores - 1 de 5",
                                          "Vendedores - 5 de 5",
                                          "Formas de pagamento...",
                                          "Formas de pagamento - 1 de 6",
                                          "Formas de pagamento - 6 de 6",
                                          "Clientes...",
                                          "Clientes - 1 de 30",
                                          "Clientes - 30 de 30",
                                          "Produtos...",
                                          "Produtos - 1 de 300",
                                          "Produtos - 300 de 300",
                                          "Tabela de preço...",
                                          "Tabela de preço - 1 de 2",
                                          "Tabela de preço - 2 de 2",
                                          "Cidades..."};
    // Each text is looked for from the position of the previous match, so the texts must appear in
    // this order, with any others between them.
    std::size_t pos = 0;
    for (const auto& e : esperados) {
        auto it = std::find(s.textos.begin() + pos, s.textos.end(), e);
        ASSERT_NE(it, s.textos.end()) << "falta ou fora de ordem: " << e;
        pos = it - s.textos.begin();
    }
    EXPECT_EQ(valor("SELECT CONFIG_INICIAL FROM CONFIG"), "true") << "the finishing step does that";

    const std::string antes = valor("SELECT DATA_SINCRONIA FROM CONFIG");
    // Puts an old date in place so the next check can tell that ConcluirSincronizacao wrote a new
    // one.
    executar("UPDATE CONFIG SET DATA_SINCRONIA = '01/01/2020 10:00:00'");
    std::string ultima = dm.ConcluirSincronizacao();
    EXPECT_TRUE(std::regex_match(
        ultima, std::regex(R"(Data da ultima sicronização : \d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << ultima;
    EXPECT_NE(ultima, "Data da ultima sicronização : 01/01/2020 10:00:00");
    EXPECT_EQ(valor("SELECT CONFIG_INICIAL FROM CONFIG"), "false");
    dm.CarregarUsuarioLogado(sessao); // as the finishing step does
    EXPECT_EQ(sessao.ConfigInicial, "false");

    // The second run leaves the cities alone.
    StatusGravado segunda;
    dm.SincronizaDados(sessao, segunda.status);
    // Cities are loaded only when the table is empty, so the second run skips that step and the
    // count stays the same.
    EXPECT_FALSE(segunda.recebeu("Cidades..."));
    EXPECT_EQ(valor("SELECT count(*) FROM CIDADE"), "5563");
    EXPECT_EQ(valor("SELECT count(*) FROM PRODUTO"), "300");
}

TEST_F(Catalogo, RequisicoesSeguemAsConvencoes) {
    for (const char* e : {"Vendedores", "Formas de pagamento", "Clientes", "Produtos", "Tabela de preço"})
        obterOk(e);
    const std::string token = valor("SELECT TOKEN FROM CONFIG");
    const std::string identificador = valor("SELECT IDENTIFICADOR FROM CONFIG");
    const std::string corpo =
        R"({"identificacao":")" + identificador + R"(","configuracaoinicial":"true","empresacodigo":"1"})";
    struct Esperada {
        const char* metodo;
        const char* caminho;
        const char* consulta;
        bool comCorpo;
    };
    const std::vector<Esperada> esperadas = {
        {"GET", "/api/mobilidade/RetornaVendedores", "empresaCodigo=1", false},
        {"GET", "/api/mobilidade/RetornaFormasPagamento", "empresaCodigo=1", false},
        {"POST", "/api/mobilidade/RetornaTodosClientes", "", true},
        {"POST", "/api/mobilidade/RetornaTodosProdutos", "", true},
        {"POST", "/api/mobilidade/RetornaTabelasDePrecoComItens", "empresaCodigo=1", true},
    };
    // Index 0 is the login, so the five entity requests sit at 1 to 5.
    auto reqs = requisicoes();
    ASSERT_EQ(reqs.size(), 6u);
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        const auto& r = reqs[i + 1];
        EXPECT_EQ(r["metodo"], esperadas[i].metodo);
        EXPECT_EQ(r["caminho"], esperadas[i].caminho);
        EXPECT_EQ(r["consulta"], esperadas[i].consulta);
        EXPECT_EQ(r["cabecalhos"]["token"], token);
        EXPECT_EQ(r["cabecalhos"]["accept"], "application/json, text/plain; q=0.9, text/html;q=0.8,");
        EXPECT_EQ(r["cabecalhos"]["accept-charset"], "utf-8, *;q=0.8");
        if (esperadas[i].comCorpo) {
            // The POST body carries the identifier saved at login together with
            // configuracaoinicial "true" and company 1.
            EXPECT_EQ(r["corpo"], corpo);
            EXPECT_EQ(r["cabecalhos"]["content-type"], "application/json");
        } else {
            EXPECT_EQ(r["corpo"], "");
        }
    }
}

TEST_F(Catalogo, ProdutosGravadosComoOErpMandou) {
    resposta(
        "RetornaTodosProdutos",
        json::array(
            {produto(1, {{"Descricao", "QUEIJO D'ÁGUA \"MINAS\" 🧀"},
                         {"CodigoDeBarras", "7891234567895"},
                         {"Unidade", "KG"},
                         {"PrecoUnitario", 39.9},
                         {"PrecoNormal", 44.5},
                         {"PrecoPromocional", 39.9},
                         {"PorcDescontoMaximo", 5},
                         {"Saldo", 12.25},
                         {"Ativo", false},
                         {"CodigoOriginal", 1001},
                         {"CodigoFabricante", "0,150"},
                         {"UrlImagens",
                          {"https://x/1.jpg", "https://x/ção.jpg", "https://x/3.jpg", "https://x/4.jpg"}}}),
             produto(2, {{"PrecoUnitario", nullptr}}), // no Ativo, empty image list, null price
             produto(3, {{"Descricao", "PRIMEIRA"}, {"UrlImagens", {"a"}}}),
             produto(3, {{"Descricao", "SEGUNDA"}, {"UrlImagens", {"b", 5}}})}));
    // A product already stored that the answer does not list must survive the import.
    executar("INSERT INTO PRODUTO(ID, DESCRICAO) VALUES(99, 'FORA DO ERP')");
    obterOk("Produtos");
    auto q = dm.getInstanciaQuery();
    q->setSQL("SELECT * FROM PRODUTO ORDER BY ID");
    q->open();
    // Four rows remain: 1, 2, 3 and 99. Product code 3 came twice, and the second record replaced
    // the first.
    ASSERT_EQ(q->recordCount(), 4u) << "a product missing from the answer stays";
    EXPECT_EQ(q->fieldByName("DESCRICAO").asString(), "QUEIJO D'ÁGUA \"MINAS\" 🧀");
    EXPECT_EQ(q->fieldByName("COD_BARRA").asString(), "7891234567895");
    EXPECT_EQ(q->fieldByName("UNIDADE").asString(), "KG");
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR").asFloat(), 39.9);
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR_REAL").asFloat(), 44.5);
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR_PROMOCAO").asFloat(), 39.9);
    EXPECT_DOUBLE_EQ(q->fieldByName("DESC_MAXIMO").asFloat(), 5);
    EXPECT_DOUBLE_EQ(q->fieldByName("ESTOQUE").asFloat(), 12.25);
    EXPECT_EQ(q->fieldByName("ATIVO").asString(), "N");
    EXPECT_EQ(q->fieldByName("COD_ORIG").asString(), "1001");
    EXPECT_EQ(q->fieldByName("COD_FAB").asString(), "0,150");
    EXPECT_EQ(q->fieldByName("URL1").asString(), "https://x/1.jpg");
    // Non-ASCII characters in an image URL are stored as 'u' followed by four hex digits; the
    // fourth URL is dropped, since there are only three columns.
    EXPECT_EQ(q->fieldByName("URL2").asString(), "https://x/u00E7u00E3o.jpg");
    EXPECT_EQ(q->fieldByName("URL3").asString(), "https://x/3.jpg");
    EXPECT_TRUE(q->fieldByName("FOTO1").isNull());
    q->next();
    EXPECT_EQ(q->fieldByName("ATIVO").asString(), "S");
    // A null price is stored as 0, and a missing Ativo is stored as "S".
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR").asFloat(), 0);
    EXPECT_EQ(q->fieldByName("URL1").asString() + q->fieldByName("URL2").asString() +
                  q->fieldByName("URL3").asString(),
              "");
    EXPECT_EQ(q->fieldByName("COD_BARRA").asString(), "");
    q->next();
    EXPECT_EQ(q->fieldByName("DESCRICAO").asString(), "SEGUNDA");
    EXPECT_EQ(q->fieldByName("URL1").asString(), "b");
    // A non-string image entry, the number 5, is stored as its text.
    EXPECT_EQ(q->fieldByName("URL2").asString(), "5");
    q->next();
    EXPECT_EQ(q->fieldByName("DESCRICAO").asString(), "FORA DO ERP");
    // Prices and stock must be stored as REAL, not as text.
    EXPECT_EQ(valor("SELECT typeof(VALOR) || typeof(ESTOQUE) FROM PRODUTO WHERE ID=1"), "realreal");
    EXPECT_EQ(gravado.status.Tag, 10);
    EXPECT_EQ(gravado.linhasLog.size(), 1u);
}

// An empty list stores nothing, sends no status text and leaves a Tag that was already set
// untouched.
TEST_F(Catalogo, ListaDeProdutosVaziaNaoSinaliza) {
    resposta("RetornaTodosProdutos", json::array());
    gravado.status.Tag = 3;
    obterOk("Produtos");
    EXPECT_EQ(gravado.status.Tag, 3);
    EXPECT_TRUE(gravado.linhasLog.empty());
    EXPECT_TRUE(gravado.textos.empty());
    EXPECT_EQ(valor("SELECT count(*) FROM PRODUTO"), "0");
}

TEST_F(Catalogo, ClientesFormasEVendedores) {
    resposta("RetornaTodosClientes", json::array({{{"Codigo", 8},
                                                   {"Nome", "  joão d'ávila\t"},
                                                   {"CNPJ_CPF", "123"},
                                                   {"Endereco", "Rua A"},
                                                   {"EnderecoNumero", 15},
                                                   {"Bairro", "Centro"},
                                                   {"Telefone", "2799"},
                                                   {"Cidade", "Serra"},
                                                   {"Ativo", true},
                                                   {"TabelaDePrecoCodigo", 2},
                                                   {"UF", "ES"}},
                                                  {{"Codigo", 9}}}));
    resposta("RetornaFormasPagamento",
             json::array({{{"Codigo", "05"}, {"Descricao", "Cartão débito"}},
                          {{"Codigo", 7}, {"Descricao", "pix"}, {"MaximoParcelas", 3}}}));
    executar("INSERT INTO VENDEDOR VALUES(99, 'SAIU DA EMPRESA')");
    resposta("RetornaVendedores",
             json::array({{{"Codigo", 1}, {"Nome", "Zé O'Neil"}}, {{"Nome", "sem código"}}}));
    for (const char* e : {"Clientes", "Formas de pagamento", "Vendedores"})
        obterOk(e);
    EXPECT_EQ(
        valor(
            "SELECT NOME || '|' || RAZAO || '|' || SINCRONIZADO || '|' || CPF_CNPJ || '|' || IE_RG || '|' || "
            "ENDERECO || '|' || NUMERO || '|' || BAIRRO || '|' || TELEFONE || '|' || CIDADE || '|' || CEP "
            "|| '|' || EMAIL || '|' || ATIVO || '|' || ID_TABELA || '|' || UF FROM CLIENTE WHERE ID=8"),
        "JOÃO D'ÁVILA|JOÃO D'ÁVILA|S|123||Rua A|15|Centro|2799|Serra|||true|2|ES");
    EXPECT_EQ(
        valor(
            "SELECT NOME || '|' || ATIVO || '|' || ID_TABELA || '|' || SINCRONIZADO FROM CLIENTE WHERE ID=9"),
        "||0|S");
    EXPECT_EQ(
        valor(
            "SELECT group_concat(CODIGO || ':' || DESCRICAO || ':' || MAX_PARCELA, ',') FROM (SELECT * FROM "
            "FORMA_PAGAMENTO ORDER BY CODIGO)"),
        "05:CARTÃO DÉBITO:1,7:PIX:3");
    EXPECT_EQ(valor("SELECT group_concat(ID || ':' || NOME, ',') FROM (SELECT * FROM VENDEDOR ORDER BY ID)"),
              "0:sem código,1:Zé O'Neil");
}

// Texts are stored as the ERP sent them, whatever they hold: a NUL once cut the statement
// text and stopped every later synchronisation.
TEST_F(Catalogo, TextoComNulAspasEComandosGravadoComoVeio) {
    // The embedded NUL needs the explicit length of 3, and the rest holds quotes, a semicolon and
    // SQL text.
    const std::string estranho = std::string("A\0B", 3) + "'); DROP TABLE PRODUTO; --\"\\";
    resposta("RetornaVendedores", json::array({{{"Codigo", 1}, {"Nome", estranho}}}));
    resposta("RetornaFormasPagamento", json::array({{{"Codigo", estranho}, {"Descricao", estranho}}}));
    resposta("RetornaTodosClientes", json::array({{{"Codigo", 2},
                                                   {"Nome", estranho},
                                                   {"CNPJ_CPF", estranho},
                                                   {"Endereco", estranho},
                                                   {"EnderecoNumero", estranho},
                                                   {"Bairro", estranho},
                                                   {"Telefone", estranho},
                                                   {"Cidade", estranho},
                                                   {"Ativo", estranho},
                                                   {"UF", estranho}}}));
    for (const char* e : {"Vendedores", "Formas de pagamento", "Clientes"})
        obterOk(e);
    // Comparing hex values checks every byte, the NUL included, which the plain text of a value
    // would not show.
    auto hex = [](const std::string& t) {
        static const char* d = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : t)
            out += {d[c >> 4], d[c & 15]};
        return out;
    };
    // The same bytes as estranho, since uppercasing does not change any of them.
    const std::string maiusculo = std::string("A\0B", 3) + "'); DROP TABLE PRODUTO; --\"\\";
    struct Caso {
        const char* sql;
        std::string esperado;
    } casos[] = {
        {"SELECT hex(NOME) FROM VENDEDOR", hex(estranho)},
        {"SELECT hex(CODIGO) FROM FORMA_PAGAMENTO", hex(estranho)},
        {"SELECT hex(DESCRICAO) FROM FORMA_PAGAMENTO", hex(maiusculo)},
        {"SELECT hex(NOME) || hex(RAZAO) FROM CLIENTE", hex(maiusculo) + hex(maiusculo)},
        {"SELECT hex(CPF_CNPJ || ENDERECO || NUMERO || BAIRRO || TELEFONE || CIDADE || ATIVO || UF) "
         "FROM CLIENTE",
         hex(estranho + estranho + estranho + estranho + estranho + estranho + estranho + estranho)},
        {"SELECT IE_RG || '|' || CEP || '|' || EMAIL || '|' || SINCRONIZADO FROM CLIENTE", "|||S"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valor(c.sql), c.esperado) << c.sql;
    obterOk("Produtos"); // the table is still there
}

// A price the scale loads cannot carry is refused with the record named; what was stored
// before, the earlier records and the refused record's old values alike, stays.
TEST_F(Catalogo, PrecoForaDaFaixaDeMoedaRecusaORegistro) {
    // Product 2 and table item 8 already hold values that must survive the refused records.
    executar("INSERT INTO PRODUTO(ID, DESCRICAO, VALOR) VALUES(2, 'ANTES', 5)");
    executar("INSERT INTO TABELA(ID_ITEM, ID, VALOR) VALUES(8, 3, 7)");
    struct Caso {
        const char* recurso;
        const char* entidade;
        json corpo;
        const char* mensagem;
    } casos[] = {
        {"RetornaTodosProdutos", "Produtos",
         json::array(
             {produto(1, {{"PrecoUnitario", 4.5}}), produto(2, {{"PrecoUnitario", 1e300}}), produto(3)}),
         "Produto 2: \"PrecoUnitario\" fora da faixa de moeda (1e+300)"},
        {"RetornaTodosProdutos", "Produtos", json::array({produto(2, {{"PrecoPromocional", -1e16}})}),
         "Produto 2: \"PrecoPromocional\" fora da faixa de moeda (-1e+16)"},
        {"RetornaTodosProdutos", "Produtos", json::array({produto(2, {{"PrecoNormal", "1e300"}})}),
         "Produto 2: \"PrecoNormal\" fora da faixa de moeda (1e+300)"},
        {"RetornaTabelasDePrecoComItens", "Tabela de preço",
         json::array(
             {{{"Codigo", 2}, {"TabelaDePrecosItens", json::array({{{"Id", 7}, {"Valor", 2}}})}},
              {{"Codigo", 3}, {"TabelaDePrecosItens", json::array({{{"Id", 8}, {"Valor", 1e300}}})}}}),
         "Tabela de preço 3, item 8: \"Valor\" fora da faixa de moeda (1e+300)"},
    };
    // Each case must throw with the exact message; a return without throwing is recorded as a
    // failure.
    for (const auto& c : casos) {
        resposta(c.recurso, c.corpo);
        std::string erro;
        try {
            obter(c.entidade, erro);
            ADD_FAILURE() << c.mensagem;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
    // Product 1 from the first case is stored, product 2 keeps its old row, and product 3 was
    // never reached.
    EXPECT_EQ(valor("SELECT group_concat(ID || ':' || DESCRICAO || ':' || VALOR) FROM PRODUTO"),
              "1:PRODUTO 1:4.5,2:ANTES:5");
    // Item 7 of table 2 is stored, while item 8 keeps its old value 7.
    EXPECT_EQ(valor("SELECT group_concat(ID_ITEM || ':' || VALOR) FROM TABELA"), "7:2,8:7");
}

// A number too large for a double is a malformed answer like any other.
TEST_F(Catalogo, NumeroQueTransbordaEhRespostaInvalida) {
    // 1e400 is past the range of a double, so parsing fails before any product is stored.
    respostaTexto("RetornaTodosProdutos", R"([{"Codigo":1,"PrecoUnitario":1e400,"UrlImagens":[]}])");
    std::string erro;
    try {
        obter("Produtos", erro);
        FAIL();
    } catch (const JsonErro& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Resposta do servidor não é um JSON válido", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(valor("SELECT count(*) FROM PRODUTO"), "0");
    // An error answer whose body cannot be parsed still reports the status code.
    respostaTexto("RetornaTodosClientes", R"({"Message":1e400})", 500);
    EXPECT_FALSE(obter("Clientes", erro));
    EXPECT_EQ(erro, "Erro 500 na resposta do servidor");
}

TEST_F(Catalogo, NomeDesconhecidoOuComOutraCaixa) {
    // Entity names must match exactly, case included; "Cidades" is not fetched through GetDados.
    for (const char* nome : {"produtos", "PRODUTOS", "Tabela de Preço", "Cidades", ""}) {
        std::string erro;
        EXPECT_FALSE(obter(nome, erro)) << nome;
        EXPECT_EQ(erro, "EndPoint não encontrado");
    }
    EXPECT_EQ(requisicoes().size(), 1u) << "only the login went out";
}

TEST_F(Catalogo, RespostaDiferenteDe200DevolveAMensagem) {
    // For a status other than 200, the message comes from the answer's "Message" field.
    resposta("RetornaTodosClientes", {{"Message", "Empresa bloqueada"}}, 403);
    std::string erro;
    EXPECT_FALSE(obter("Clientes", erro));
    EXPECT_EQ(erro, "Empresa bloqueada");
    falha("RetornaTodosProdutos", "500");
    EXPECT_FALSE(obter("Produtos", erro));
    EXPECT_EQ(erro, "Erro interno do ERP ao consultar RetornaTodosProdutos");
    // Neither failure reached the stored-products callback, so Tag stays 0.
    EXPECT_EQ(gravado.status.Tag, 0);
}

TEST_F(Catalogo, FalhaNoMeioDosProdutosGuardaOsAnteriores) {
    falha("RetornaTodosProdutos", "sem-membro"); // the third product lacks "UrlImagens"
    std::string erro;
    try {
        obter("Produtos", erro);
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Membro \"UrlImagens\" não encontrado na resposta do servidor");
    }
    // Products 1 and 2 were stored before the third record failed.
    EXPECT_EQ(valor("SELECT group_concat(ID) FROM PRODUTO"), "1,2");
    // The connection is free again afterwards, from another thread too.
    std::thread([&] { EXPECT_NO_THROW(dm.LoginValidado("S")); }).join();
    EXPECT_EQ(valor("SELECT LOGIN_VALIDO FROM CONFIG"), "S");
}

// Far into a long list, a failing element still leaves every element before it stored, and
// none of the failing element's rows.
TEST_F(Catalogo, FalhaDepoisDeMilharesDeProdutosGuardaTodosOsAnteriores) {
    json produtos = json::array();
    for (int i = 1; i <= 4600; ++i)
        produtos.push_back(produto(i, {{"PrecoUnitario", 1.5}}));
    // Index 4499 is product 4500, so 4499 products come before it, with 4499 × 1.5 = 6748.5 as the
    // sum.
    produtos[4499]["PrecoUnitario"] = 1e300;
    respostaTexto("RetornaTodosProdutos", produtos.dump());
    std::string erro;
    EXPECT_THROW(obter("Produtos", erro), JsonErro);
    EXPECT_EQ(valor("SELECT count(*) || ':' || min(ID) || ':' || max(ID) || ':' || sum(VALOR) FROM PRODUTO"),
              "4499:1:4499:6748.5");

    json tabelas = json::array();
    for (int t = 1; t <= 3; ++t) {
        json itens = json::array();
        for (int k = 1; k <= 1500; ++k)
            itens.push_back({{"Id", t * 10000 + k}, {"ProdutoCodigo", k}, {"Valor", 2}});
        tabelas.push_back({{"Codigo", t}, {"Descricao", "T"}, {"TabelaDePrecosItens", itens}});
    }
    // Item 701 of table 3 fails, so the 3000 items of tables 1 and 2 stay and none of table 3's
    // first 700 items remain.
    tabelas[2]["TabelaDePrecosItens"][700]["Valor"] = -1e300;
    respostaTexto("RetornaTabelasDePrecoComItens", tabelas.dump());
    EXPECT_THROW(obter("Tabela de preço", erro), JsonErro);
    EXPECT_EQ(valor("SELECT count(*) || ':' || max(ID) FROM TABELA"), "3000:2");
}

// A row the database refuses ends the products there: those written before stay as they were
// received, and no row is written a second time.
TEST_F(Catalogo, GravacaoRecusadaNoMeioDosProdutosNaoRegravaNada) {
    json produtos = json::array();
    for (int i = 1; i <= 3000; ++i)
        produtos.push_back(produto(i, {{"PrecoUnitario", 2}, {"Unidade", "KG"}}));
    respostaTexto("RetornaTodosProdutos", produtos.dump());
    // The trigger aborts the insert of product 1500 only.
    executar("CREATE TRIGGER RECUSA BEFORE INSERT ON PRODUTO WHEN NEW.ID = 1500 "
             "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    std::string erro;
    EXPECT_THROW(obter("Produtos", erro), std::exception);
    EXPECT_EQ(valor("SELECT count(*) || ':' || max(ID) FROM PRODUTO"), "1499:1499");
    // Each of the 1499 rows holds its own received values exactly once.
    EXPECT_EQ(valor("SELECT count(*) FROM PRODUTO WHERE DESCRICAO = 'PRODUTO ' || ID AND UNIDADE = 'KG' "
                    "AND VALOR = 2"),
              "1499");
}

TEST_F(Catalogo, TabelaSemItensPara) {
    falha("RetornaTabelasDePrecoComItens", "sem-membro"); // the second table lacks its items
    std::string erro;
    EXPECT_THROW(obter("Tabela de preço", erro), std::exception);
    // The 60 items of the first table remain stored.
    EXPECT_EQ(valor("SELECT count(*) FROM TABELA"), "60");
    EXPECT_EQ(
        valor(
            "SELECT ID || ':' || ID_PARTICIPANTE || ':' || NOME_TABELA || ':' || ID_PRODUTO || ':' || VALOR "
            "FROM TABELA WHERE ID_ITEM=1"),
        "1:1:Varejo:1:6");
}

TEST_F(Catalogo, VendedoresAntigosFicamQuandoARespostaNaoPodeSerLida) {
    executar("INSERT INTO VENDEDOR VALUES(99, 'ANTIGO')");
    falha("RetornaVendedores", "json");
    std::string erro;
    // An answer that cannot be parsed leaves the old vendor rows in place.
    EXPECT_THROW(obter("Vendedores", erro), std::exception);
    EXPECT_EQ(valor("SELECT NOME FROM VENDEDOR"), "ANTIGO");
    // The second record's code "x" is not a number, so this answer fails too and the old rows
    // still stay.
    respostaTexto("RetornaVendedores", R"([{"Codigo":1,"Nome":"A"},{"Codigo":"x"}])");
    falha("RetornaVendedores", "nenhuma");
    EXPECT_THROW(obter("Vendedores", erro), std::exception);
    EXPECT_EQ(valor("SELECT NOME FROM VENDEDOR"), "ANTIGO");
}

TEST_F(Catalogo, SincronizacaoQueFalhaNaoMexeNoEstado) {
    const std::string antes = valor("SELECT CONFIG_INICIAL || DATA_SINCRONIA FROM CONFIG");
    falha("RetornaTodosProdutos", "queda");
    StatusGravado s;
    try {
        dm.SincronizaDados(sessao, s.status);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("REST", 0), 0u) << e.what();
    }
    // The failed run neither sets CONFIG_INICIAL nor stamps a new sync date.
    EXPECT_EQ(valor("SELECT CONFIG_INICIAL || DATA_SINCRONIA FROM CONFIG"), antes);
    EXPECT_EQ(valor("SELECT count(*) FROM CLIENTE"), "30") << "entities stored before the failure stay";
    EXPECT_EQ(valor("SELECT count(*) FROM CIDADE"), "0");
    // The run stopped at products, so the price table step never started.
    EXPECT_FALSE(s.recebeu("Tabela de preço..."));

    falha("RetornaTodosProdutos", "nenhuma");
    // A refused login also ends the run, with its own message.
    falha("retornausuario", "401");
    try {
        dm.SincronizaDados(sessao, s.status);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Usuário ou senha inválidos!");
    }
}

// The GUI hands each progress text to the UI thread and waits; the UI thread may be using
// the database at that moment, so no callback may run while the connection is locked.
TEST_F(Catalogo, ProgressoNaoSeguraOBanco) {
    int chamadas = 0;
    gravado.status.setTexto = [&](const std::string&) {
        ++chamadas;
        // Another thread uses the database while the callback waits; if the connection stayed
        // locked, this would never finish.
        auto outroThread = std::async(std::launch::async, [&] { return dm.ConfiguracaoInicial(); });
        if (outroThread.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the connection stayed locked during a callback";
            // The destructor of a std::async future waits for its task, so a locked connection
            // would hang the test; the process exits at once instead.
            std::_Exit(1);
        }
        outroThread.get();
    };
    // Routes the "Produtos Atualizados" line through the same check.
    gravado.status.produtosAtualizados = [&](int, const std::string& linha) {
        gravado.status.setTexto(linha);
    };
    for (const char* e : {"Vendedores", "Formas de pagamento", "Clientes", "Produtos", "Tabela de preço"})
        obterOk(e);
    EXPECT_GT(chamadas, 10);
}

TEST(CidadesScript, TodasAsCidadesEmInstrucoesDeDez) {
    const std::string script = CidadesScript();
    EXPECT_EQ(CidadesQuantidade(), 5563);
    std::size_t instrucoes = 0;
    for (std::size_t p = 0;
         (p = script.find("INSERT INTO CIDADE (ID,UF,NOME) VALUES", p)) != std::string::npos; ++p)
        ++instrucoes;
    // 5563 cities in groups of ten need 557 statements: 556 full ones and one with the last 3.
    EXPECT_EQ(instrucoes, 557u);
    // Plain INSERT only, so a row already present makes the script fail instead of being skipped
    // or replaced.
    EXPECT_EQ(script.find("INSERT OR"), std::string::npos);
    EXPECT_EQ(script.rfind("INSERT INTO CIDADE (ID,UF,NOME) VALUES\n(1,'ES','AFONSO CLAUDIO'),", 0), 0u);
}

TEST(CidadesScript, CarregaUmaVezETudoOuNada) {
    test::TempDir dir;
    T_dmDados dm(dir.path());
    dm.ConectarBanco();
    dm.ExecutarScriptCidades();
    auto q = dm.getInstanciaQuery();
    q->setSQL("SELECT count(*), min(ID), max(ID), sum(ID = 1385), count(DISTINCT UF), sum(NOME LIKE '%''%'), "
              "sum(NOME LIKE '%`%'), (SELECT UF FROM CIDADE WHERE ID = 5564) FROM CIDADE");
    q->open();
    const auto& r = q->rows()[0];
    EXPECT_EQ(r[0].asInteger(), 5563);
    EXPECT_EQ(r[1].asInteger(), 1);
    EXPECT_EQ(r[2].asInteger(), 5564);
    // IDs run from 1 to 5564 with 1385 absent, which accounts for 5563 rows.
    EXPECT_EQ(r[3].asInteger(), 0);
    EXPECT_EQ(r[4].asInteger(), 27);
    EXPECT_EQ(r[5].asInteger(), 0);
    // No name contains an apostrophe, while some contain a backtick.
    EXPECT_GT(r[6].asInteger(), 0);
    EXPECT_EQ(r[7].asString(), "TO");

    // A leftover row makes the plain inserts fail; nothing of the run stays.
    q->setSQL("DELETE FROM CIDADE WHERE ID <> 4000");
    q->execSQL();
    try {
        dm.ExecutarScriptCidades();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("UNIQUE"), std::string::npos) << e.what();
    }
    q->setSQL("SELECT count(*) FROM CIDADE");
    q->open();
    // Only the kept row is left, so the failed run stored none of its rows.
    EXPECT_EQ(q->rows()[0][0].asInteger(), 1);
}

} // namespace
} // namespace mvf

namespace mvf {
namespace {

using CatalogoLimites = test::ErpTeste;

TEST_F(CatalogoLimites, RespostaMaiorQueOLimiteParaSemGravarNada) {
    entrar();
    // The limit is far below the size of the answer, so the body is refused before any product is
    // stored.
    dm.erpConfig().maxBodyBytes = 20000; // the 300 demo products take about 100 kB
    StatusDados status;
    std::string erro;
    try {
        dm.GetDados("Produtos", sessao, status, erro);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("REST", 0), 0u) << e.what();
        // The message starts with "REST" and gives the limit in MB.
        EXPECT_NE(std::string(e.what()).find("MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(valor("SELECT count(*) FROM PRODUTO"), "0");
    EXPECT_EQ(status.Tag, 0);
}

TEST(ErpConfig, EnderecoECaVemDoAmbiente) {
    ErpConfig padrao;
    {
        // Both variables are unset while fromEnvironment reads them, so the built-in defaults
        // apply.
        test::VariavelAmbiente url("MARIVELTA_ERP_URL", std::nullopt);
        test::VariavelAmbiente ca("MARIVELTA_ERP_CA", std::nullopt);
        padrao = ErpConfig::fromEnvironment();
    }
    EXPECT_EQ(padrao.baseUrl.rfind("https://", 0), 0u);
    // The default base URL ends in "/api/mobilidade", which is 15 characters.
    EXPECT_EQ(padrao.baseUrl.substr(padrao.baseUrl.size() - 15), "/api/mobilidade");
    EXPECT_EQ(padrao.caFile, "");
    EXPECT_EQ(padrao.connectTimeoutMs, 30000);
    EXPECT_EQ(padrao.readTimeoutMs, 30000);
    ErpConfig ambiente;
    {
        test::VariavelAmbiente url("MARIVELTA_ERP_URL", "https://erp.loja.test:9443/api/mobilidade/");
        test::VariavelAmbiente ca("MARIVELTA_ERP_CA", "/etc/loja/ca.pem");
        ambiente = ErpConfig::fromEnvironment();
    }
    EXPECT_EQ(ambiente.caFile, "/etc/loja/ca.pem");
    // The base URL ends with a slash here, and url() still joins it to the resource with a single
    // '/'.
    EXPECT_EQ(ErpClient(ambiente).url("RetornaVendedores?empresaCodigo=3"),
              "https://erp.loja.test:9443/api/mobilidade/RetornaVendedores?empresaCodigo=3");
}

} // namespace
} // namespace mvf
