#pragma once

#include "data/DatabaseError.h"

#include <filesystem>
#include <string>

namespace mvf {

class SqliteConnection;

// A database file whose pages are damaged: the message tells the user to keep a copy and how to
// start over with a new file.
class BancoDanificado : public DatabaseError {
public:
    BancoDanificado(const std::filesystem::path& arquivo, const std::string& detalhe);
};

// SQLite's quick integrity check of the open file. A damaged file can still open and answer
// queries while every later write spreads the damage, so it is refused before anything is
// written to it. Raises BancoDanificado.
void VerificarIntegridade(SqliteConnection& conexao);

} // namespace mvf
