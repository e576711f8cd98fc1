/*
 * Runs SQLite's quick integrity check on an open connection and turns any damage it reports into
 * BancoDanificado, whose message names the file and the first problem found.
 */
#include "data/IntegridadeBanco.h"

#include "data/Query.h"
#include "data/SqliteConnection.h"

#include <sqlite3.h>

namespace mvf {

namespace {

std::string mensagem(const std::filesystem::path& arquivo, const std::string& detalhe) {
    // The check lists every damaged page; the first one is enough for a support call.
    std::string resumo = detalhe.substr(0, 200);
    for (char& c : resumo)
        if (c == '\n' || c == '\r')
            c = ' ';
    return "O banco de dados está danificado e não será usado: " + arquivo.string() + " (" + resumo +
           "). Guarde uma cópia desse arquivo. Para começar de novo, feche o programa, mova o arquivo "
           "para outra pasta e abra o programa outra vez: um banco novo será criado e o catálogo será "
           "sincronizado de novo com o ERP.";
}

} // namespace

BancoDanificado::BancoDanificado(const std::filesystem::path& arquivo, const std::string& detalhe)
    : DatabaseError(mensagem(arquivo, detalhe), SQLITE_CORRUPT) {}

void VerificarIntegridade(SqliteConnection& conexao) {
    Query query(conexao);
    // The argument 1 limits the report to a single row: "ok" or the first fault.
    query.setSQL("PRAGMA quick_check(1)");
    try {
        query.open();
    } catch (const DatabaseError& e) {
        // Masking keeps the primary result code, so extended codes built on SQLITE_CORRUPT count
        // as damage too. Any other error is rethrown unchanged.
        if ((e.code() & 0xff) == SQLITE_CORRUPT)
            throw BancoDanificado(conexao.file(), e.what());
        throw;
    }
    // No row gives an empty text, which is not "ok" and so also counts as damage.
    const std::string resultado = query.eof() ? std::string() : query.rows()[0][0].asString();
    if (resultado != "ok")
        throw BancoDanificado(conexao.file(), resultado);
}

} // namespace mvf
