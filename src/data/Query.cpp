/*
 * Runs SQL text on the shared SQLite connection. run() prepares each statement of the text in
 * turn, and execute() binds its parameters from params_ by normalised name, steps it to the end,
 * and copies rows into columns_ and rows_ when asked. The cursor current_ then walks those rows
 * for fieldByName. A text that is exactly one statement with no result columns keeps its prepared
 * statement and parameter keys. They are reused until setSQL changes the text or the connection
 * handle changes. Preparing, running and finalizing all happen under the connection's lock.
 */
#include "data/Query.h"

#include "data/DatabaseError.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace mvf {

namespace {

// Drops one leading ':', '@' or '$' and upper-cases ASCII letters, so ":pname", "@PName" and
// "PNAME" all give "PNAME".
std::string normalisedParam(const std::string& name) {
    std::string key =
        (!name.empty() && (name[0] == ':' || name[0] == '@' || name[0] == '$')) ? name.substr(1) : name;
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

bool sameNameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A prepared statement is finalized when its owner goes out of scope, so a statement whose run
// throws is never left behind.
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Checks the tail that sqlite3_prepare_v2 leaves after the first statement. A trailing comment
// counts as content here, so a text ending in a comment is not kept prepared.
bool onlyBlanks(const char* from, const char* end) {
    for (; from < end; ++from)
        if (!std::isspace(static_cast<unsigned char>(*from)))
            return false;
    return true;
}

// Leaves the statement ready for the next run however this one ends, so a kept statement
// never holds a read or write lock between runs.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~ResetOnExit() { sqlite3_reset(stmt_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* stmt_;
};

[[noreturn]] void fail(sqlite3* db, int rc) {
    throw DatabaseError(SqliteConnection::describeError(rc, sqlite3_errmsg(db)), rc);
}

// Text and blob columns both become a std::string of the column's bytes. A zero-length blob gives
// a null pointer, which is why the size falls back to 0.
SqlValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return SqlValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return SqlValue(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return SqlValue();
    default: {
        const void* data = sqlite3_column_blob(stmt, i);
        int size = sqlite3_column_bytes(stmt, i);
        return SqlValue(
            std::string(static_cast<const char*>(data), data ? static_cast<std::size_t>(size) : 0));
    }
    }
}

} // namespace

std::string SqlValue::asString() const {
    if (auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (auto* integer = std::get_if<std::int64_t>(&value_))
        return std::to_string(*integer);
    if (auto* number = std::get_if<double>(&value_)) {
        char buffer[64];
        // The format keeps 15 significant digits. For example, 0.1 gives "0.1" and 1e20 gives
        // "1e+20".
        std::snprintf(buffer, sizeof buffer, "%.15g", *number);
        return buffer;
    }
    return {};
}

std::int64_t SqlValue::asInteger() const {
    if (auto* integer = std::get_if<std::int64_t>(&value_))
        return *integer;
    // The conversion truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* number = std::get_if<double>(&value_))
        return static_cast<std::int64_t>(*number);
    if (auto* text = std::get_if<std::string>(&value_)) {
        if (text->empty())
            return 0;
        char* end = nullptr;
        // Parsing is base 10. Trailing spaces are skipped and anything else raises. For example,
        // "12 " gives 12 and "12a" raises. Text of only spaces gives 0 because nothing was parsed.
        long long value = std::strtoll(text->c_str(), &end, 10);
        while (end && *end == ' ')
            ++end;
        if (!end || *end != '\0')
            throw DatabaseError("'" + *text + "' não é um número inteiro válido");
        return value;
    }
    return 0;
}

double SqlValue::asFloat() const {
    if (auto* number = std::get_if<double>(&value_))
        return *number;
    if (auto* integer = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*integer);
    if (auto* text = std::get_if<std::string>(&value_)) {
        if (text->empty())
            return 0;
        char* end = nullptr;
        // strtod follows the C locale's decimal point. Unlike asInteger, trailing spaces are not
        // skipped, so "1.5 " raises.
        double value = std::strtod(text->c_str(), &end);
        if (!end || *end != '\0')
            throw DatabaseError("'" + *text + "' não é um número válido");
        return value;
    }
    return 0;
}

void Query::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

Query::~Query() {
    forgetPrepared();
}

void Query::forgetPrepared() {
    if (!prepared_)
        return;
    // The statement is finalized under the connection's lock, like every other use of it.
    auto guard = connection_.lock();
    prepared_.reset();
    preparedOn_ = nullptr;
}

void Query::setSQL(std::string sql) {
    close();
    // Only a different text drops the kept statement. Setting the same SQL again before each row
    // of a bulk load therefore reuses it.
    if (sql != sql_)
        forgetPrepared();
    sql_ = std::move(sql);
}

SqlValue& Query::paramSlot(const std::string& name) {
    // A bulk load sets the same names row after row: an already normalised name that is there
    // is found without building a key.
    std::string_view key = name;
    if (!key.empty() && (key[0] == ':' || key[0] == '@' || key[0] == '$'))
        key.remove_prefix(1);
    bool normalised = true;
    for (char c : key)
        if (std::islower(static_cast<unsigned char>(c)))
            normalised = false;
    if (normalised) {
        // The map's transparent comparator takes the string_view directly. A name with any
        // lowercase letter skips this lookup and is normalised below.
        auto it = params_.find(key);
        if (it != params_.end())
            return it->second;
    }
    // operator[] creates a null value the first time a name is used.
    return params_[normalisedParam(name)];
}

void Query::paramText(const std::string& name, const std::string& value) {
    paramSlot(name) = SqlValue(value);
}

void Query::paramInteger(const std::string& name, std::int64_t value) {
    paramSlot(name) = SqlValue(value);
}

void Query::paramFloat(const std::string& name, double value) {
    paramSlot(name) = SqlValue(value);
}

void Query::paramNull(const std::string& name) {
    paramSlot(name) = SqlValue();
}

void Query::param(const std::string& name, SqlValue value) {
    paramSlot(name) = std::move(value);
}

int Query::execSQL() {
    close();
    return run(false);
}

// execute() clears and refills the rows only for a statement that has columns. In "SELECT ...;
// DELETE ..." the SELECT's rows are therefore the ones kept.
void Query::open() {
    close();
    run(true);
    active_ = true;
    current_ = 0;
}

// Parameters are not cleared here or by setSQL. They stay for later runs until clearParams.
void Query::close() {
    active_ = false;
    columns_.clear();
    rows_.clear();
    current_ = 0;
}

const SqlValue& Query::fieldByName(const std::string& name) const {
    if (eof())
        throw DatabaseError("Não há registro atual para ler o campo '" + name + "'");
    // The search is linear, and for a duplicated column name (such as SELECT * over a join) the
    // first match wins.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (sameNameNoCase(columns_[i], name))
            return rows_[current_][i];
    throw DatabaseError("Campo '" + name + "' não encontrado");
}

int Query::run(bool keepRows) {
    auto guard = connection_.lock();
    sqlite3* db = connection_.handle();
    // A statement of a connection closed and opened again belongs to the old one.
    if (prepared_ && preparedOn_ != db)
        forgetPrepared();
    // Every parameter is bound again from params_, using the keys worked out when the statement
    // was first prepared.
    if (prepared_) {
        sqlite3_clear_bindings(prepared_.get());
        return execute(db, prepared_.get(), keepRows, &preparedKeys_);
    }
    int changed = 0;
    const char* tail = sql_.c_str();
    const char* end = sql_.c_str() + sql_.size();
    bool first = true;
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &raw, &next);
        if (rc != SQLITE_OK)
            fail(db, rc);
        Statement stmt(raw);
        tail = next;
        if (!stmt) // only blanks or comments were left
            continue;
        // Only statements without result columns are kept: a kept query would read its column
        // list before a schema change re-prepares it.
        const bool single = first && onlyBlanks(next, end) && sqlite3_column_count(stmt.get()) == 0;
        first = false;
        if (single) {
            // The keys are listed by parameter position, so later runs skip the per-parameter name
            // lookup.
            preparedKeys_.clear();
            for (int i = 1, n = sqlite3_bind_parameter_count(stmt.get()); i <= n; ++i) {
                const char* pname = sqlite3_bind_parameter_name(stmt.get(), i);
                preparedKeys_.push_back(normalisedParam(pname ? pname : ""));
            }
            changed += execute(db, stmt.get(), keepRows, &preparedKeys_);
            // Ownership moves to prepared_ only after execute succeeds. If execute throws, stmt
            // finalizes the statement and nothing is kept.
            prepared_.reset(stmt.release());
            preparedOn_ = db;
        } else {
            changed += execute(db, stmt.get(), keepRows, nullptr);
        }
    }
    return changed;
}

int Query::execute(sqlite3* db, sqlite3_stmt* stmt, bool keepRows, const std::vector<std::string>* keys) {
    // The statement is reset whether this function returns or throws.
    ResetOnExit reset(stmt);
    int rc = SQLITE_OK;
    for (int i = 1, n = sqlite3_bind_parameter_count(stmt); i <= n; ++i) {
        std::string calculada;
        if (!keys) {
            const char* pname = sqlite3_bind_parameter_name(stmt, i);
            calculada = normalisedParam(pname ? pname : "");
        }
        // A nameless '?' parameter gets the key "" and is looked up under that empty name.
        const std::string& key = keys ? (*keys)[static_cast<std::size_t>(i - 1)] : calculada;
        auto it = params_.find(key);
        if (it == params_.end())
            throw DatabaseError("Parâmetro '" + key + "' não informado");
        const auto& value = it->second.storage();
        if (auto* text = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(stmt, i, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else if (auto* integer = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(stmt, i, *integer);
        else if (auto* number = std::get_if<double>(&value))
            rc = sqlite3_bind_double(stmt, i, *number);
        else
            rc = sqlite3_bind_null(stmt, i);
        if (rc != SQLITE_OK)
            fail(db, rc);
    }
    const int columnCount = sqlite3_column_count(stmt);
    const auto totalBefore = sqlite3_total_changes64(db);
    // Rows are kept only for open() and only for statements with columns. Other statements are
    // still stepped to completion.
    bool keepThis = keepRows && columnCount > 0;
    if (keepThis) {
        columns_.clear();
        rows_.clear();
        for (int i = 0; i < columnCount; ++i)
            columns_.emplace_back(sqlite3_column_name(stmt, i));
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!keepThis)
            continue;
        std::vector<SqlValue> row;
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            row.push_back(columnValue(stmt, i));
        rows_.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        fail(db, rc);
    // sqlite3_changes keeps the count of the last data statement, so DDL must not add it.
    return sqlite3_total_changes64(db) != totalBefore ? sqlite3_changes(db) : 0;
}

} // namespace mvf
