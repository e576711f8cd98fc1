/*
 * Tests the CONFIG-table methods of T_dmDados on a test database from the BancoTeste fixture. The
 * fixture supplies dm, dir, executar for raw SQL and valor for reading back a single result. Each
 * test sets table state by SQL, calls the method and reads the stored text back. Two further
 * groups check that salvarBancoConfig edits config.ini without losing other content, and that
 * GerarCodigoAleatorio draws from the alphabet chosen by its kind and returns empty text for
 * invalid arguments.
 */
#include "BancoTeste.h"

#include "core/DateTimeText.h"
#include "data/Tutil.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace mvf {
namespace {

using test::BancoTeste;

class Config : public BancoTeste {
protected:
    // A member, so the Brazilian locale is in force from fixture construction through the whole
    // test body.
    ScopedLocale locale{Locale::brazilian()};
};

TEST_F(Config, ConfiguracaoInicialSoEVerdadeComOTextoExatoTrue) {
    // Only the exact lowercase text 'true' counts; other casings, a leading space, empty text,
    // NULL and the integer 1 all read as false.
    const std::vector<std::pair<std::string, bool>> casos = {
        {"'true'", true},   {"'True'", false}, {"'TRUE'", false}, {"'false'", false},
        {"' true'", false}, {"''", false},     {"NULL", false},   {"1", false},
    };
    for (const auto& [sql, esperado] : casos) {
        executar("UPDATE CONFIG SET CONFIG_INICIAL = " + sql);
        EXPECT_EQ(dm.ConfiguracaoInicial(), esperado) << sql;
    }
}

TEST_F(Config, AtualizacoesGravamOTextoDado) {
    dm.StatusdConfiguracaoInicial("false");
    dm.LembrarLogin("S");
    dm.LoginValidado("S");
    // Joining the three columns with '|' checks every update in one query.
    EXPECT_EQ(valor("SELECT CONFIG_INICIAL || '|' || LEMBRAR || '|' || LOGIN_VALIDO FROM CONFIG"),
              "false|S|S");
    dm.LembrarLogin("N");
    dm.LoginValidado("N");
    EXPECT_EQ(valor("SELECT LEMBRAR || LOGIN_VALIDO FROM CONFIG"), "NN");
    // typeof confirms the value stays text rather than being stored as another type.
    EXPECT_EQ(valor("SELECT typeof(LEMBRAR) FROM CONFIG"), "text");
    // Texts with quotes go through parameters untouched.
    dm.LembrarLogin("O'Brien");
    EXPECT_EQ(valor("SELECT LEMBRAR FROM CONFIG"), "O'Brien");
}

TEST_F(Config, UltimaSincroniaVaziaEnquantoAPrimeiraSincronizacaoPende) {
    executar("UPDATE CONFIG SET DATA_SINCRONIA = '05/03/2024 08:09:10'");
    // Any CONFIG_INICIAL other than exactly 'false', including 'False' and empty text, gives an
    // empty result even though a date is stored.
    for (const char* estado : {"true", "False", ""}) {
        executar(std::string("UPDATE CONFIG SET CONFIG_INICIAL = '") + estado + "'");
        EXPECT_EQ(dm.GetUltimaSincronia(), "") << estado;
    }
    executar("UPDATE CONFIG SET CONFIG_INICIAL = 'false'");
    EXPECT_EQ(dm.GetUltimaSincronia(), "Data da ultima sicronização : 05/03/2024 08:09:10");
    executar("UPDATE CONFIG SET DATA_SINCRONIA = '05/03/2024'");
    // A date without a time is shown with 00:00:00.
    EXPECT_EQ(dm.GetUltimaSincronia(), "Data da ultima sicronização : 05/03/2024 00:00:00");
    executar("UPDATE CONFIG SET DATA_SINCRONIA = 'ontem'");
    // Text that is not a date makes the call throw invalid_argument instead of returning.
    EXPECT_THROW(dm.GetUltimaSincronia(), std::invalid_argument);
}

TEST_F(Config, PostUltimaSincroniaGravaOMomentoAtual) {
    executar("UPDATE CONFIG SET DATA_SINCRONIA = '01/01/2001 01:01:01'");
    // erro starts non-empty to prove a successful call clears it.
    std::string erro = "resto";
    // The stored time has whole seconds and the call may cross a second boundary, so either
    // bracketing moment is accepted.
    DateTime antes = DateTime::now();
    EXPECT_TRUE(dm.PostUltimaSincronia(erro));
    DateTime depois = DateTime::now();
    EXPECT_EQ(erro, "");
    std::string gravado = valor("SELECT DATA_SINCRONIA FROM CONFIG");
    EXPECT_TRUE(gravado == dateTimeToText(antes) || gravado == dateTimeToText(depois)) << gravado;

    executar("DELETE FROM CONFIG");
    // With no row, the update changes nothing: the call returns false but erro stays empty.
    EXPECT_FALSE(dm.PostUltimaSincronia(erro)) << "no row changed";
    EXPECT_EQ(erro, "");
    executar("DROP TABLE CONFIG");
    // With the table gone, the SQL failure is reported through erro with the "Erro : " prefix.
    EXPECT_FALSE(dm.PostUltimaSincronia(erro));
    EXPECT_EQ(erro.rfind("Erro : ", 0), 0u) << erro;
}

TEST_F(Config, SalvarBancoConfigGravaAChaveSemPerderOResto) {
    dm.salvarBancoConfig("banco.db");
    // A new file gets a [CONFIG] section with CRLF line endings, and Tutil::nomeBanco reads the
    // saved name back.
    EXPECT_EQ(dir.read("config.ini"), "[CONFIG]\r\nBANCO=banco.db\r\n");
    EXPECT_EQ(Tutil::nomeBanco(), "banco.db");
    // Section and key match regardless of case; the existing key keeps its spelling and only its
    // value is replaced, with other sections untouched.
    dir.write("config.ini", "[OUTRA]\r\nA=1\r\n\r\n[config]\r\nX=2\r\nbanco=velho\r\n\r\n[FIM]\r\nB=3\r\n");
    dm.salvarBancoConfig("loja.db");
    EXPECT_EQ(dir.read("config.ini"),
              "[OUTRA]\r\nA=1\r\n\r\n[config]\r\nX=2\r\nbanco=loja.db\r\n\r\n[FIM]\r\nB=3\r\n");
    // Without the key, BANCO is added after the section's last line and before the blank line,
    // keeping LF endings.
    dir.write("config.ini", "[CONFIG]\nX=2\n\n[FIM]\nB=3\n");
    dm.salvarBancoConfig("a.db");
    EXPECT_EQ(dir.read("config.ini"), "[CONFIG]\nX=2\nBANCO=a.db\n\n[FIM]\nB=3\n");
    // Only the two files exist afterwards, so no temporary or backup file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
        << "banco.db and config.ini";
}

TEST(GerarCodigoAleatorio, CadaTipoUsaSeuAlfabeto) {
    const std::vector<std::pair<int, std::string>> tipos = {
        {1, "[0-9A-Za-z]"}, {2, "[0-9A-Z]"}, {3, "[0-9a-z]"}, {4, "[A-Za-z]"},
        {5, "[0-9]"},       {6, "[A-Z]"},    {7, "[a-z]"},
    };
    // Alphabet sizes per kind; with 4000 draws, a character never appearing is vanishingly
    // unlikely.
    const std::map<int, std::size_t> tamanhos = {{1, 62}, {2, 36}, {3, 36}, {4, 52},
                                                 {5, 10}, {6, 26}, {7, 26}};
    for (const auto& [tipo, classe] : tipos) {
        std::string codigo = T_dmDados::GerarCodigoAleatorio(4000, tipo);
        ASSERT_EQ(codigo.size(), 4000u);
        // One character at a time: std::regex recurses once per character of the subject.
        const std::regex umDaClasse(classe);
        EXPECT_TRUE(std::all_of(codigo.begin(), codigo.end(), [&](char c) {
            return std::regex_match(std::string(1, c), umDaClasse);
        })) << tipo;
        // Every character of the alphabet turns up in a long draw.
        std::set<char> vistos(codigo.begin(), codigo.end());
        EXPECT_EQ(vistos.size(), tamanhos.at(tipo)) << tipo;
    }
    // Two calls in a row must differ, so generation is not restarted from the same seed on each
    // call.
    EXPECT_NE(T_dmDados::GerarCodigoAleatorio(20, 2), T_dmDados::GerarCodigoAleatorio(20, 2));
}

TEST(GerarCodigoAleatorio, TipoOuQuantidadeInvalidosDaoTextoVazio) {
    // Kinds outside 1 to 7 and counts of zero or less all yield empty text.
    for (auto [count, kind] : std::vector<std::pair<int, int>>{{20, 0}, {20, 8}, {20, -1}, {0, 2}, {-5, 2}})
        EXPECT_EQ(T_dmDados::GerarCodigoAleatorio(count, kind), "") << count << "," << kind;
    // A count of 1 is the smallest that produces output.
    EXPECT_EQ(T_dmDados::GerarCodigoAleatorio(1, 5).size(), 1u);
}

} // namespace
} // namespace mvf
