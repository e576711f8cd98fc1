#pragma once

#include "data/SqliteConnection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace mvf {

// One value of a row or a parameter: null, integer, floating-point or text (blobs as bytes).
class SqlValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string>;

    SqlValue() = default;
    SqlValue(Storage value) : value_(std::move(value)) {}
    SqlValue(std::int64_t value) : value_(value) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(std::string value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    // Null reads as empty text and 0.
    std::string asString() const;
    std::int64_t asInteger() const;
    double asFloat() const;
    const Storage& storage() const { return value_; }

private:
    Storage value_;
};

// An ad-hoc statement on the shared connection, in the role of the original data module's
// queries: set SQL, bind named parameters (":PNAME"), then execSQL() or open() and read rows.
// The text may hold several statements; all run in order, in one locked execution.
class Query {
public:
    explicit Query(SqliteConnection& connection) : connection_(connection) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSQL(std::string sql);
    const std::string& sql() const { return sql_; }

    // Parameter names are given with or without the leading colon.
    void paramText(const std::string& name, const std::string& value);
    void paramInteger(const std::string& name, std::int64_t value);
    void paramFloat(const std::string& name, double value);
    void paramNull(const std::string& name);
    void param(const std::string& name, SqlValue value);
    void clearParams() { params_.clear(); }

    // Runs every statement; returns the number of rows they changed.
    int execSQL();
    // Runs every statement and keeps the rows of the last one that returned any columns;
    // the cursor is on the first row.
    void open();
    void close();

    bool active() const { return active_; }
    bool eof() const { return !active_ || current_ >= rows_.size(); }
    bool isEmpty() const { return rows_.empty(); }
    void next() { ++current_; }
    void first() { current_ = 0; }
    std::size_t recordCount() const { return rows_.size(); }

    // The current row's field by column name (case-insensitive, like SQL); raises
    // DatabaseError for an unknown name or when there is no current row.
    const SqlValue& fieldByName(const std::string& name) const;
    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<std::vector<SqlValue>>& rows() const { return rows_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };

    int run(bool keepRows);
    // `keys`: the normalised parameter names by position, when known.
    int execute(sqlite3* db, sqlite3_stmt* stmt, bool keepRows, const std::vector<std::string>* keys);
    SqlValue& paramSlot(const std::string& name);
    void forgetPrepared();

    SqliteConnection& connection_;
    std::string sql_;
    // A text of one statement that returns no rows stays prepared between runs: a bulk load
    // runs the same upsert tens of thousands of times, and preparing it was most of the cost
    // of one row.
    std::unique_ptr<sqlite3_stmt, StatementDeleter> prepared_;
    sqlite3* preparedOn_ = nullptr;
    std::vector<std::string> preparedKeys_;
    std::map<std::string, SqlValue, std::less<>> params_;
    bool active_ = false;
    std::vector<std::string> columns_;
    std::vector<std::vector<SqlValue>> rows_;
    std::size_t current_ = 0;
};

} // namespace mvf
