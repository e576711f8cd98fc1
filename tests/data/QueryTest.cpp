/*
 * Exercises the query object from dm.getInstanciaQuery against the BancoTeste database. The call
 * order is setSQL, then param* for each named parameter, then execSQL for a row count or open to
 * read rows with fieldByName and next. Failures surface as DatabaseError. The tests cover
 * multi-statement scripts, reuse of a prepared statement after errors, schema changes and
 * reconnects, and one connection shared by several threads.
 */
#include "BancoTeste.h"

#include "data/DatabaseError.h"

#include <thread>

namespace mvf {
namespace {

using test::BancoTeste;
using Query_ = BancoTeste;

TEST_F(Query_, ParametrosNomeadosComoTextoOuInteiro) {
    auto q = dm.getInstanciaQuery();
    EXPECT_FALSE(q->active());
    // Names are accepted with or without the leading colon (PID, then :PNOME).
    q->setSQL("INSERT INTO VENDEDOR(ID, NOME) VALUES(:PID, :PNOME)");
    q->paramInteger("PID", 12);
    q->paramText(":PNOME", "D'Ávila \"Zé\" 🍞");
    EXPECT_EQ(q->execSQL(), 1);
    // typeof shows each value keeps its own type: the integer is not bound as text.
    EXPECT_EQ(valor("SELECT typeof(ID) || typeof(NOME) FROM VENDEDOR"), "integertext");
    // Quotes and the emoji come back unchanged, so values are bound rather than pasted into the
    // SQL text.
    EXPECT_EQ(valor("SELECT NOME FROM VENDEDOR WHERE ID=12"), "D'Ávila \"Zé\" 🍞");

    // The same name twice in one statement is one parameter.
    q->setSQL("UPDATE VENDEDOR SET NOME = :PNOME || '-' || :PNOME WHERE ID = :PID");
    // Only PNOME is set for the new text, yet the row with ID 12 is updated. PID's value therefore
    // survives setSQL, since an unbound parameter would throw (see ErrosClaros).
    q->paramText("PNOME", "x");
    EXPECT_EQ(q->execSQL(), 1);
    EXPECT_EQ(valor("SELECT NOME FROM VENDEDOR"), "x-x");
}

TEST_F(Query_, ContagemDeLinhasAfetadas) {
    executar("INSERT INTO VENDEDOR VALUES(1,'a'); INSERT INTO VENDEDOR VALUES(2,'b'); INSERT INTO VENDEDOR "
             "VALUES(3,'c');");
    auto q = dm.getInstanciaQuery();
    q->setSQL("UPDATE VENDEDOR SET NOME='z' WHERE ID >= 2");
    EXPECT_EQ(q->execSQL(), 2);
    q->setSQL("UPDATE VENDEDOR SET NOME='z' WHERE ID = 99");
    EXPECT_EQ(q->execSQL(), 0);
    // A script adds the rows of each statement; DDL after DML adds nothing.
    q->setSQL("DELETE FROM VENDEDOR WHERE ID=1; CREATE TABLE IF NOT EXISTS T1(X); INSERT INTO VENDEDOR "
              "VALUES(4,'d');");
    // One deleted row plus one inserted row gives 2.
    EXPECT_EQ(q->execSQL(), 2);
    q->setSQL("CREATE TABLE IF NOT EXISTS T2(X)");
    // A statement that changes no rows reports 0, not a count left over from an earlier run.
    EXPECT_EQ(q->execSQL(), 0);
}

TEST_F(Query_, ScriptComVariasInstrucoesRodaTodasEmOrdem) {
    auto q = dm.getInstanciaQuery();
    // Blank lines and a trailing "--" comment between statements are skipped. The parameter lives
    // in the second statement only.
    q->setSQL("INSERT INTO VENDEDOR VALUES(1,'um');\n\nINSERT INTO VENDEDOR VALUES(2,:PNOME);\n"
              "UPDATE VENDEDOR SET NOME = NOME || '!' WHERE ID = 1;\n-- fim\n");
    q->paramText("PNOME", "dois");
    EXPECT_EQ(q->execSQL(), 3);
    // "um!" proves the UPDATE ran after both inserts.
    EXPECT_EQ(valor("SELECT group_concat(NOME, ',') FROM (SELECT NOME FROM VENDEDOR ORDER BY ID)"),
              "um!,dois");
}

// The script runs without a transaction around it. The first insert stays, the duplicate key
// fails, and the third statement never runs, leaving count 1.
TEST_F(Query_, FalhaNoMeioDoScriptDeixaOQueJaRodou) {
    auto q = dm.getInstanciaQuery();
    q->setSQL("INSERT INTO VENDEDOR VALUES(1,'um'); INSERT INTO VENDEDOR VALUES(1,'de novo'); INSERT INTO "
              "VENDEDOR VALUES(3,'tres');");
    try {
        q->execSQL();
        FAIL() << "expected a uniqueness error";
    } catch (const DatabaseError& e) {
        // The message carries the database's own error text.
        EXPECT_NE(std::string(e.what()).find("UNIQUE"), std::string::npos) << e.what();
    }
    EXPECT_EQ(valor("SELECT count(*) FROM VENDEDOR"), "1");
}

TEST_F(Query_, AbrirLeLinhasECampos) {
    executar("INSERT INTO PRODUTO(ID, DESCRICAO, VALOR) VALUES(5, 'PAO', 0.5), (6, 'LEITE', 4)");
    auto q = dm.getInstanciaQuery();
    q->setSQL("SELECT ID, DESCRICAO, VALOR, COD_BARRA FROM PRODUTO WHERE ID >= :PMIN ORDER BY ID");
    q->paramInteger("PMIN", 0);
    q->open();
    ASSERT_TRUE(q->active());
    // The row count is known right after open, before any next.
    EXPECT_EQ(q->recordCount(), 2u);
    // Field names match regardless of case.
    EXPECT_EQ(q->fieldByName("id").asInteger(), 5);
    EXPECT_EQ(q->fieldByName("DESCRICAO").asString(), "PAO");
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR").asFloat(), 0.5);
    EXPECT_TRUE(q->fieldByName("COD_BARRA").isNull());
    // A NULL field reads as an empty string, not an error.
    EXPECT_EQ(q->fieldByName("COD_BARRA").asString(), "");
    q->next();
    EXPECT_EQ(q->fieldByName("VALOR").asString(), "4");
    q->next();
    EXPECT_TRUE(q->eof());
    // Past the last row, reading a field throws instead of returning stale data.
    EXPECT_THROW(q->fieldByName("ID"), DatabaseError);
}

TEST_F(Query_, ErrosClaros) {
    auto q = dm.getInstanciaQuery();
    q->setSQL("SELECT * FROM VENDEDOR WHERE ID = :PID");
    // A parameter left without a value is an error, not a silent NULL.
    EXPECT_THROW(q->open(), DatabaseError) << "a parameter without value";
    q->setSQL("SELECT * FROM NAO_EXISTE");
    try {
        q->open();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table"), std::string::npos) << e.what();
    }
    q->setSQL("SELECT 1 AS A");
    q->open();
    // An unknown column name throws rather than returning an empty field.
    EXPECT_THROW(q->fieldByName("B"), DatabaseError);
}

// A one-statement text stays prepared between runs; every run still binds its own values,
// a failed run leaves the next one working, and a connection opened again is not mixed up
// with the old one.
TEST_F(Query_, InstrucaoRepetidaComValoresNovosACadaVez) {
    auto q = dm.getInstanciaQuery();
    q->setSQL("INSERT INTO VENDEDOR(ID, NOME) VALUES(:PID, :PNOME)");
    for (int i = 1; i <= 3; ++i) {
        q->paramInteger("PID", i);
        q->paramText("PNOME", "v" + std::to_string(i));
        EXPECT_EQ(q->execSQL(), 1);
    }
    q->paramInteger("PID", 2);
    // The failed run must not break the kept statement; the next run binds fresh values.
    EXPECT_THROW(q->execSQL(), DatabaseError) << "a repeated key";
    q->paramInteger("PID", 4);
    // paramNull stores SQL NULL, shown as '-' by ifnull below.
    q->paramNull("PNOME");
    EXPECT_EQ(q->execSQL(), 1);
    EXPECT_EQ(
        valor("SELECT group_concat(ifnull(NOME, '-'), ',') FROM (SELECT NOME FROM VENDEDOR ORDER BY ID)"),
        "v1,v2,v3,-");

    // A column added between runs: a query run again lists it, and the kept insert still runs.
    auto leitura = dm.getInstanciaQuery();
    leitura->setSQL("SELECT * FROM VENDEDOR WHERE ID = :PID");
    leitura->paramInteger("PID", 1);
    leitura->open();
    const auto colunasAntes = leitura->columns().size();
    executar("ALTER TABLE VENDEDOR ADD EXTRA INTEGER DEFAULT 7");
    leitura->open();
    // Reopening after ALTER TABLE must list the new column, so the column list is not cached from
    // the first open.
    EXPECT_EQ(leitura->columns().size(), colunasAntes + 1);
    EXPECT_EQ(leitura->fieldByName("EXTRA").asInteger(), 7);
    q->paramInteger("PID", 6);
    q->paramText("PNOME", "com extra");
    // The new row gets EXTRA's default 7 through the same kept insert.
    EXPECT_EQ(q->execSQL(), 1);
    EXPECT_EQ(valor("SELECT EXTRA FROM VENDEDOR WHERE ID = 6"), "7");

    // After close and ConectarBanco, q must run on the new connection; a statement prepared on the
    // old one would fail here.
    dm.conexao().close();
    dm.ConectarBanco();
    q->paramInteger("PID", 5);
    q->paramText("PNOME", "depois");
    EXPECT_EQ(q->execSQL(), 1);
    EXPECT_EQ(valor("SELECT NOME FROM VENDEDOR WHERE ID = 5"), "depois");
}

// The UI thread and workers share the connection. Each operation (here a two-statement
// script whose second statement reads what the first wrote) must see only its own work.
TEST_F(Query_, ConexaoCompartilhadaPorVariasThreads) {
    // 6 threads × 60 inserts gives 360 rows expected at the end.
    constexpr int threads = 6;
    constexpr int porThread = 60;
    std::vector<std::thread> pool;
    std::atomic<int> falhas{0};
    std::vector<std::string> erros(threads);
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            try {
                for (int i = 0; i < porThread; ++i) {
                    // IDs never collide across threads, e.g. thread 2, pass 5 → 2005.
                    const int id = t * 1000 + i;
                    auto q = dm.getInstanciaQuery();
                    // Both statements form one operation. If another thread's work ran between
                    // them, last_insert_rowid or changes would not match this thread's insert.
                    q->setSQL(
                        "INSERT INTO VENDEDOR(ID, NOME) VALUES(:PID, :PNOME); SELECT last_insert_rowid(), "
                        "changes();");
                    q->paramInteger("PID", id);
                    std::string nome = "t";
                    nome += std::to_string(t);
                    q->paramText("PNOME", nome);
                    q->open();
                    if (q->fieldByName("last_insert_rowid()").asInteger() != id ||
                        q->fieldByName("changes()").asInteger() != 1)
                        ++falhas;
                    // Other data-module calls on the same connection are mixed in between queries.
                    switch (i % 3) {
                    case 0:
                        dm.LoginValidado(t % 2 ? "S" : "N");
                        break;
                    case 1:
                        dm.ConfiguracaoInicial();
                        break;
                    default: {
                        std::string erro;
                        if (!dm.PostUltimaSincronia(erro))
                            ++falhas;
                    }
                    }
                }
            } catch (const std::exception& e) {
                // Each thread writes only its own slot, so erros needs no lock.
                erros[t] = e.what();
                ++falhas;
            }
        });
    }
    for (auto& th : pool)
        th.join();
    for (const auto& e : erros)
        EXPECT_EQ(e, "");
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM VENDEDOR"), std::to_string(threads * porThread));
}

} // namespace
} // namespace mvf
