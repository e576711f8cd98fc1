/*
 * Implements the data module over one shared SqliteConnection. ConectarBanco opens banco.db,
 * checks its integrity and creates the schema. The CONFIG row is then read and written through a
 * new Query for each call. ERP login and catalogue loads go to a LoginErp or CatalogoErp built for
 * each call over this module and the caller's session. SincronizaDados runs a worker's full
 * synchronisation, and ConcluirSincronizacao must follow it to mark setup as done and stamp the
 * moment. Random codes come from one process-wide generator guarded by its own mutex.
 */
#include "data/T_dmDados.h"

#include "core/DateTimeText.h"
#include "core/IniFile.h"
#include "data/CatalogoErp.h"
#include "data/CidadesScript.h"
#include "data/DatabaseError.h"
#include "data/EsquemaBanco.h"
#include "data/IntegridadeBanco.h"
#include "data/LoginErp.h"
#include "data/TextoBooleano.h"
#include "data/TransacaoLote.h"
#include "data/Tutil.h"
#include "platform/ProgramFolder.h"

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>

namespace mvf {

namespace {

// Indexed by kind minus 1. For example, kind 1 draws from 62 characters (digits and both cases),
// kind 2 from 36 (digits and upper case), and kind 5 from the 10 digits.
const char* const alfabetos[] = {
    "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "1234567890abcdefghijklmnopqrstuvwxyz",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "1234567890",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz",
};

// A function-local static, so it is built once, on the first call, even when several threads call
// at once. The seed mixes the clock count, truncated to 32 bits, with two words from
// random_device.
std::mt19937& geradorAleatorio() {
    // Seeded once from the clock (and the system's entropy), as the run-time generator was.
    static std::mt19937 gerador([] {
        std::random_device device;
        auto clock =
            static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seed{clock, device(), device()};
        return std::mt19937(seed);
    }());
    return gerador;
}

// The generator keeps no lock of its own, so every draw must be made while holding this mutex.
std::mutex& geradorMutex() {
    static std::mutex m;
    return m;
}

} // namespace

// Only reads the ERP settings from the environment; the connection stays closed until
// ConectarBanco.
T_dmDados::T_dmDados(std::filesystem::path pasta)
    : pasta_(std::move(pasta)), erp_(ErpConfig::fromEnvironment()) {}

T_dmDados::T_dmDados() : T_dmDados(programFolder()) {}

T_dmDados::~T_dmDados() = default;

// The integrity check runs before the schema step, so a damaged file is rejected before anything
// is written to it. Every failure path closes the connection, so conectado() is false afterwards.
void T_dmDados::ConectarBanco(int busyTimeoutMs) {
    try {
        conexao_.open(caminhoBanco(), busyTimeoutMs);
        VerificarIntegridade(conexao_);
        EsquemaBanco::Criar(conexao_);
    } catch (const BancoDanificado&) {
        conexao_.close(); // nothing may be written to a damaged file
        throw;
    } catch (const DatabaseError& e) {
        conexao_.close();
        // Extended SQLite codes keep the primary code in the low byte. For example,
        // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff = 11 = SQLITE_CORRUPT, so it is also reported
        // as BancoDanificado.
        if ((e.code() & 0xff) == SQLITE_CORRUPT)
            throw BancoDanificado(caminhoBanco(), e.what());
        throw std::runtime_error(std::string("Erro de conexão com o banco de dados: ") + e.what());
    } catch (const std::exception& e) {
        conexao_.close();
        throw std::runtime_error(std::string("Erro de conexão com o banco de dados: ") + e.what());
    }
}

bool T_dmDados::conectado() const {
    return conexao_.isOpen();
}

std::unique_ptr<Query> T_dmDados::getInstanciaQuery() {
    return std::make_unique<Query>(conexao_);
}

// Example: count 4 and kind 5 give four digits, while kind 8 or count 0 give "". The lock is held
// for the whole loop, so one code uses consecutive draws from the generator.
std::string T_dmDados::GerarCodigoAleatorio(int count, int kind) {
    if (count <= 0 || kind < 1 || kind > 7)
        return {};
    const std::string alfabeto = alfabetos[kind - 1];
    // The bounds are inclusive, so kind 2 (36 characters) draws indexes 0..35.
    std::uniform_int_distribution<std::size_t> sorteio(0, alfabeto.size() - 1);
    std::string codigo;
    codigo.reserve(static_cast<std::size_t>(count));
    std::lock_guard<std::mutex> guard(geradorMutex());
    for (int i = 0; i < count; ++i)
        codigo += alfabeto[sorteio(geradorAleatorio())];
    return codigo;
}

// False when row 1 is missing. The comparison is case-sensitive, so "True" also gives false.
bool T_dmDados::ConfiguracaoInicial() {
    auto query = getInstanciaQuery();
    query->setSQL("SELECT CONFIG_INICIAL FROM CONFIG WHERE ID=1 ");
    query->open();
    return !query->eof() && query->fieldByName("CONFIG_INICIAL").asString() == "true";
}

void T_dmDados::StatusdConfiguracaoInicial(const std::string& LoStatus) {
    auto query = getInstanciaQuery();
    // This UPDATE has no WHERE, so it writes every CONFIG row; the same holds for LEMBRAR and
    // LOGIN_VALIDO below.
    query->setSQL("UPDATE CONFIG SET  CONFIG_INICIAL = :PSTATUS");
    query->paramText("PSTATUS", LoStatus);
    query->execSQL();
}

void T_dmDados::LembrarLogin(const std::string& LoStatus) {
    auto query = getInstanciaQuery();
    query->setSQL("UPDATE CONFIG SET  LEMBRAR = :PSTATUS");
    query->paramText("PSTATUS", LoStatus);
    query->execSQL();
}

void T_dmDados::LoginValidado(const std::string& LoStatus) {
    auto query = getInstanciaQuery();
    query->setSQL("UPDATE CONFIG SET  LOGIN_VALIDO = :PSTATUS");
    query->paramText("PSTATUS", LoStatus);
    query->execSQL();
}

std::string T_dmDados::GetUltimaSincronia() {
    auto query = getInstanciaQuery();
    query->setSQL("SELECT DATA_SINCRONIA,CONFIG_INICIAL FROM CONFIG WHERE ID=1");
    query->open();
    // Returns "" until the first synchronisation has set CONFIG_INICIAL to "false", and also when
    // the row is missing.
    if (query->eof() || query->fieldByName("CONFIG_INICIAL").asString() != "false")
        return {};
    return "Data da ultima sicronização : " +
           dateTimeToDisplay(textToDateTime(query->fieldByName("DATA_SINCRONIA").asString()));
}

// True only when at least one row changed. Zero rows give false with an empty erro, and an
// exception gives false with "Erro : " and its message.
bool T_dmDados::PostUltimaSincronia(std::string& erro) {
    erro.clear();
    try {
        auto query = getInstanciaQuery();
        query->setSQL("UPDATE CONFIG SET  DATA_SINCRONIA = :PDATA");
        query->paramText("PDATA", dateTimeToText(DateTime::now()));
        return query->execSQL() > 0;
    } catch (const std::exception& e) {
        erro = std::string("Erro : ") + e.what();
        return false;
    }
}

void T_dmDados::salvarBancoConfig(const std::string& LoNome) {
    // Writes to config.ini in pasta_, then keeps the name in Tutil.
    IniFile(pasta_ / "config.ini").WriteString("CONFIG", "BANCO", LoNome);
    Tutil::setNomeBanco(LoNome);
}

void T_dmDados::CarregarUsuarioLogado(TUsuarioLogado& usuario) {
    // Resets the record first, so fields this SELECT does not read (Token, Razao, Celular, Id and
    // others) end up empty or 0.
    usuario = TUsuarioLogado{};
    {
        auto query = getInstanciaQuery();
        query->setSQL(
            "SELECT DATA_SINCRONIA,OLHO_ABERTO,GRUPO_EMPRESA_ID,ACESSA_GERENCIAL,CONFIG_INICIAL,"
            "EMPRESA_CODIGO,LOGIN,SENHA,FANTASIA,ID_VENDEDOR_PADRAO,LEMBRAR,IDENTIFICADOR,"
            "PERMITE_ALTERAR_VALOR,CNPJ,TELEFONE,ENDERECO,BAIRRO,CIDADE,UF,NUMERO,NOME_VENDEDOR_PADRAO "
            "FROM CONFIG");
        query->open();
        auto campo = [&query](const char* nome) -> const SqlValue& { return query->fieldByName(nome); };
        usuario.ConfigInicial = campo("CONFIG_INICIAL").asString();
        usuario.Identificador = campo("IDENTIFICADOR").asString();
        usuario.NomeLogin = campo("LOGIN").asString();
        usuario.senha = campo("SENHA").asString();
        usuario.Fantasia = campo("FANTASIA").asString();
        usuario.Bairro = campo("BAIRRO").asString();
        usuario.Telefone = campo("TELEFONE").asString();
        usuario.Endereco = campo("ENDERECO").asString();
        usuario.Numero = campo("NUMERO").asString();
        usuario.Cnpj = campo("CNPJ").asString();
        usuario.Lembrar = campo("LEMBRAR").asString();
        usuario.PermiteAlterar = campo("PERMITE_ALTERAR_VALOR").asString();
        usuario.Id_vendedor = campo("ID_VENDEDOR_PADRAO").asInteger();
        usuario.CodigoEmpresa = campo("EMPRESA_CODIGO").asInteger();
        usuario.Codigogrupo = campo("GRUPO_EMPRESA_ID").asInteger();
        // Example: "true" in any case, or a non-zero number such as "1" or "2,5" (with a comma
        // decimal separator), gives true. "0", "S" and "" give false.
        usuario.AcessoGerencial = TextoBooleano(campo("ACESSA_GERENCIAL").asString());
        usuario.NomeVendedor = campo("NOME_VENDEDOR_PADRAO").asString();
        usuario.uf = campo("UF").asString();
        usuario.UltimaSinc = campo("DATA_SINCRONIA").asString();
        // This all-zero text stands for "never synchronised", and Alerta stays empty in that case.
        if (usuario.UltimaSinc != "00/00/0000 00:00:00")
            usuario.Alerta = "Última sincronzação : " + dateTimeToDisplay(textToDateTime(usuario.UltimaSinc));
        usuario.cidade = campo("CIDADE").asString();
    }
}

bool T_dmDados::RetornaUsuario(const std::string& Login, const std::string& Senha, TUsuarioLogado& sessao,
                               std::string& erro) {
    // Builds a fresh LoginErp over this module; it handles the ERP call and the storing.
    return LoginErp(*this).RetornaUsuario(Login, Senha, sessao, erro);
}

// Stores the ERP answer in CONFIG row 1 and sets LOGADO to "S". The session fields change only
// when the UPDATE touched a row. The result is true in both cases and false only when an exception
// was caught.
bool T_dmDados::GravarRetornaUsuario(
    const std::string& Login, const std::string& Senha, const std::string& razao, const std::string& fantasia,
    const std::string& acessavendas, const std::string& acessagerencial,
    const std::string& PermiteAlterarValor, const std::string& token, std::int64_t id_marivelta,
    std::int64_t grupoid, std::int64_t empresacodigo, const std::string& Cnpj, const std::string& Telefone,
    const std::string& Endereco, const std::string& Bairro, const std::string& cidade, const std::string& uf,
    const std::string& Numero, TUsuarioLogado& sessao, std::string& erro) {
    erro.clear();
    try {
        auto query = getInstanciaQuery();
        query->setSQL(
            "UPDATE CONFIG SET  LOGIN = :PLOGIN, SENHA = :PSENHA,ACESSA_GERENCIAL= :PACESSA_GERENCIAL,RAZAO "
            "= "
            ":PRAZAO,FANTASIA = :PFANTASIA, ACESSA_VENDA = :PACESSA_VENDA,TOKEN = :PTOKEN ,ID_MARIVELTA = "
            ":PID_MARIVELTA,LOGADO = :PLOGADO, CNPJ = :PCNPJ,TELEFONE = :PTELEFONE,ENDERECO = "
            ":PENDERECO,BAIRRO = :PBAIRRO,CIDADE = :PCIDADE,UF = :PUF,NUMERO = "
            ":PNUMERO,PERMITE_ALTERAR_VALOR = :PPERMITE_ALTERAR_VALOR ,GRUPO_EMPRESA_ID = "
            ":PGRUPO_EMPRESA_ID,EMPRESA_CODIGO = :PEMPRESA_CODIGO WHERE ID = 1");
        query->paramText("PLOGIN", Login);
        query->paramText("PSENHA", Senha);
        query->paramText("PACESSA_GERENCIAL", acessagerencial);
        query->paramText("PRAZAO", razao);
        query->paramText("PFANTASIA", fantasia);
        query->paramText("PACESSA_VENDA", acessavendas);
        query->paramText("PTOKEN", token);
        query->paramInteger("PID_MARIVELTA", id_marivelta);
        query->paramText("PLOGADO", "S");
        query->paramText("PCNPJ", Cnpj);
        query->paramText("PTELEFONE", Telefone);
        query->paramText("PENDERECO", Endereco);
        query->paramText("PBAIRRO", Bairro);
        query->paramText("PCIDADE", cidade);
        query->paramText("PUF", uf);
        query->paramText("PNUMERO", Numero);
        query->paramText("PPERMITE_ALTERAR_VALOR", PermiteAlterarValor);
        query->paramInteger("PGRUPO_EMPRESA_ID", grupoid);
        query->paramInteger("PEMPRESA_CODIGO", empresacodigo);
        if (query->execSQL() > 0) {
            sessao.NomeLogin = Login;
            sessao.senha = Senha;
            sessao.Fantasia = fantasia;
            sessao.Token = token;
            sessao.CodigoEmpresa = empresacodigo;
            sessao.Codigogrupo = grupoid;
        }
        return true;
    } catch (const std::exception& e) {
        erro = std::string("Erro : ") + e.what();
        return false;
    }
}

bool T_dmDados::GetDados(const std::string& LoDados, const TUsuarioLogado& sessao, StatusDados& Status,
                         std::string& erro) {
    erro.clear();
    // The names must match exactly, accents and case included: "Tabela de preco" is not found.
    if (LoDados == "Vendedores")
        return Vendedores(sessao, Status, erro);
    if (LoDados == "Formas de pagamento")
        return FormadePagamento(sessao, Status, erro);
    if (LoDados == "Clientes")
        return Clientes(sessao, Status, erro);
    if (LoDados == "Produtos")
        return Produtos(sessao, Status, erro);
    if (LoDados == "Tabela de preço")
        return TabeladePreco(sessao, Status, erro);
    erro = "EndPoint não encontrado";
    return false;
}

bool T_dmDados::Vendedores(const TUsuarioLogado& sessao, StatusDados& Status, std::string& erro) {
    // Each entity call builds its own CatalogoErp over this module and the given session.
    return CatalogoErp(*this, sessao).Vendedores(Status, erro);
}

bool T_dmDados::FormadePagamento(const TUsuarioLogado& sessao, StatusDados& Status, std::string& erro) {
    return CatalogoErp(*this, sessao).FormadePagamento(Status, erro);
}

bool T_dmDados::Clientes(const TUsuarioLogado& sessao, StatusDados& Status, std::string& erro) {
    return CatalogoErp(*this, sessao).Clientes(Status, erro);
}

bool T_dmDados::Produtos(const TUsuarioLogado& sessao, StatusDados& Status, std::string& erro) {
    return CatalogoErp(*this, sessao).Produtos(Status, erro);
}

bool T_dmDados::TabeladePreco(const TUsuarioLogado& sessao, StatusDados& Status, std::string& erro) {
    return CatalogoErp(*this, sessao).TabeladePreco(Status, erro);
}

void T_dmDados::ExecutarScriptCidades() {
    // All cities or none: a run that stops part-way must not block every later run with
    // uniqueness errors.
    TransacaoLote transacao(conexao_, TransacaoLote::NaFalha::Desfazer);
    transacao.garantir();
    auto query = getInstanciaQuery();
    query->setSQL(CidadesScript());
    query->execSQL();
    transacao.concluir();
}

void T_dmDados::SincronizaDados(TUsuarioLogado& sessao, StatusDados& Status) {
    // A StatusDados without setTexto is allowed; the texts are then dropped.
    auto status = [&Status](const std::string& texto) {
        if (Status.setTexto)
            Status.setTexto(texto);
    };
    status("Obtendo autorização...");
    std::string erro;
    // These are copies because RetornaUsuario takes Login and Senha by reference while writing
    // sessao. Passing sessao's own fields could let them change during the call.
    const std::string login = sessao.NomeLogin;
    const std::string senha = sessao.senha;
    if (!RetornaUsuario(login, senha, sessao, erro))
        throw std::runtime_error(erro);
    // Runs in this fixed order. The first failure raises and skips the rest, while entities
    // already loaded stay in the database.
    for (const char* entidade :
         {"Vendedores", "Formas de pagamento", "Clientes", "Produtos", "Tabela de preço"}) {
        status(std::string(entidade) + "...");
        if (!GetDados(entidade, sessao, Status, erro))
            throw std::runtime_error(erro);
    }
    // Any value other than "false", the empty text included, counts as the first run and loads the
    // cities.
    if (sessao.ConfigInicial != "false") {
        status("Cidades...");
        ExecutarScriptCidades();
    }
}

std::string T_dmDados::ConcluirSincronizacao() {
    // The flag must be written first: GetUltimaSincronia returns "" unless CONFIG_INICIAL is
    // "false".
    StatusdConfiguracaoInicial("false");
    std::string erro;
    PostUltimaSincronia(erro); // its failure leaves the previous moment, as before
    return GetUltimaSincronia();
}

} // namespace mvf
