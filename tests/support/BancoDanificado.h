#pragma once

#include "support/TempDir.h"

#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace mvf::test {

// A database file of about half a megabyte whose middle 8 kB are random bytes: the header is
// intact, so the file opens and answers simple queries. Gives the bytes as written.
inline std::string criarBancoDanificado(const std::filesystem::path& arquivo) {
    sqlite3* db = nullptr;
    const std::string nome = arquivo.string();
    if (sqlite3_open(nome.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "CREATE TABLE PRODUTO(ID INTEGER PRIMARY KEY, DESCRICAO TEXT);"
                     "WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 2000) "
                     "INSERT INTO PRODUTO SELECT v, printf('PRODUTO %0400d', v) FROM n;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("não foi possível criar o banco de teste");
    }
    sqlite3_close(db);
    std::string bytes = readFile(arquivo);
    std::mt19937 aleatorio(15);
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8192; ++i)
        bytes[i] = static_cast<char>(aleatorio());
    writeFile(arquivo, bytes);
    return bytes;
}

} // namespace mvf::test
