/*
 * Owns the single sqlite3 handle. open() opens or creates the file in full-mutex mode, refuses a
 * read-only result, and reads the schema so that a file that is not a database fails at once.
 * close() releases the handle, and exec() runs text whose results are discarded. open, close and
 * exec take lock(), which Query also takes. handle() does not lock and throws when the connection
 * is closed. describeError puts a Portuguese cause in front of SQLite's message for the common
 * failure codes.
 */
#include "data/SqliteConnection.h"

#include "data/DatabaseError.h"

#include <sqlite3.h>

namespace mvf {

SqliteConnection::~SqliteConnection() {
    close();
}

std::string SqliteConnection::describeError(int code, const std::string& sqliteMessage) {
    std::string cause;
    // The mask keeps the primary code of an extended one. For example, SQLITE_IOERR_READ (266) &
    // 0xff gives 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        cause = "o arquivo não é um banco de dados SQLite";
        break;
    case SQLITE_CORRUPT:
        cause = "o arquivo do banco de dados está danificado";
        break;
    case SQLITE_READONLY:
        cause = "o banco de dados está somente para leitura";
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        cause = "o banco de dados está bloqueado por outro programa";
        break;
    case SQLITE_CANTOPEN:
        cause = "não foi possível abrir ou criar o arquivo do banco de dados";
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        cause = "sem permissão de acesso ao banco de dados";
        break;
    case SQLITE_FULL:
        cause = "o disco está cheio";
        break;
    case SQLITE_IOERR:
        cause = "falha de leitura ou gravação no disco";
        break;
    default:
        // For any other code, SQLite's own message is returned unchanged.
        return sqliteMessage;
    }
    return cause + " (" + sqliteMessage + ")";
}

void SqliteConnection::open(const std::filesystem::path& file, int busyTimeoutMs) {
    auto guard = lock();
    // close() and exec() take the lock again while it is held here. Reopening replaces the old
    // handle, and Query notices this through preparedOn_.
    close();
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // SQLite takes file names in UTF-8 on every system.
    const auto utf8 = file.u8string();
    const std::string name(utf8.begin(), utf8.end());
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can return a handle even when the open fails. That handle still has to be closed,
        // and closing a null handle does nothing.
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DatabaseError(describeError(rc, message + ": " + file.string()), rc);
    }
    // With extended codes off, callers see primary result codes.
    sqlite3_extended_result_codes(db, 0);
    // While another process holds a lock, SQLite retries for up to busyTimeoutMs before returning
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // A file the process may not write comes back read-only without an error; the program
    // must write its state, so that is a connection failure, and the file stays as it is.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        throw DatabaseError(
            describeError(SQLITE_READONLY, "attempt to write a readonly database: " + file.string()),
            SQLITE_READONLY);
    }
    // db_ must be set before exec() because exec() reads it through handle().
    db_ = db;
    file_ = file;
    try {
        // Reading the header here makes a file that is not a database fail now, untouched.
        exec(
            "PRAGMA locking_mode = NORMAL; PRAGMA synchronous = NORMAL; SELECT count(*) FROM sqlite_master;");
    } catch (...) {
        close();
        throw;
    }
}

void SqliteConnection::close() {
    auto guard = lock();
    if (db_) {
        // sqlite3_close_v2 defers the actual close while statements are still unfinalized, such as
        // a Query's kept statement.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteConnection::isOpen() const {
    std::lock_guard<TravaJusta> guard(mutex_);
    return db_ != nullptr;
}

// The caller must already hold lock() while using the handle.
sqlite3* SqliteConnection::handle() {
    if (!db_)
        throw DatabaseError("O banco de dados não está conectado.");
    return db_;
}

void SqliteConnection::exec(const std::string& sql) {
    auto guard = lock();
    char* message = nullptr;
    int rc = sqlite3_exec(handle(), sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message text is allocated by SQLite and freed with sqlite3_free, which accepts null.
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DatabaseError(describeError(rc, text), rc);
    }
}

} // namespace mvf
