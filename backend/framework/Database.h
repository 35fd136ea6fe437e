#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/platform/StorageFaults.h"

namespace ember::backend {

/// The message names the reason and never a stored value.
struct DatabaseError : Error {
    using Error::Error;
};

/// A transaction ran past its work budget, and was undone.
struct WorkBudgetSpent : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// The disk is full or read-only, so the transaction was undone. It is the disk's fault, not ours: the game
/// has been told, and the same work may succeed once the disk has room again.
struct StorageRefused : DatabaseError {
    StorageRefused(const std::string& message, StorageFault fault) : DatabaseError(message), fault(fault) {}

    StorageFault fault;
};

/// The text of a statement. It must be a constant, so no input can become part of it.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// A parameter or a cell. A time is stored as its UTC ticks.
struct SqlValue {
    SqlValue() = default;
    SqlValue(std::integral auto number) : content(static_cast<int64_t>(number)) {}
    SqlValue(double number) : content(number) {}
    SqlValue(std::string text) : content(std::move(text)) {}
    SqlValue(const char* text) : content(text) {}
    SqlValue(DateTime utc) : content(utc.Ticks()) {}

    std::variant<std::monostate, int64_t, double, std::string> content;
};

/// One row of a result, read by column name. Asking for the wrong name or type throws.
class Row {
public:
    void Add(std::string column, SqlValue value);

    int Int(const std::string& column) const { return static_cast<int>(Int64(column)); }
    bool Bool(const std::string& column) const { return Int64(column) != 0; }
    int64_t Int64(const std::string& column) const;
    double Real(const std::string& column) const;
    const std::string& Text(const std::string& column) const;
    DateTime Time(const std::string& column) const;

    /// A time in the form that answers carry.
    std::string IsoTime(const std::string& column) const { return Time(column).ToString("o"); }

private:
    template <class T>
    const T& Cell(const std::string& column) const;

    struct NamedCell {
        std::string column;
        SqlValue value;
    };
    /// A row has a few columns, so a search of them costs less than a tree's nodes; the first of a name
    /// holds.
    std::vector<NamedCell> cells;
};

/// The backend's SQLite file, for one thread at a time. Each `?` of a statement takes the next parameter.
class Database {
public:
    using Parameters = std::vector<SqlValue>;

    /// Whether the connection may change the file.
    enum class Use {
        ReadWrite,
        ReadOnly
    };

    /// A new file is owner-only, since saves hold login keys. Another connection to the same file, read only,
    /// reads beside this one without waiting for its transactions.
    explicit Database(const std::string& path, Use use = Use::ReadWrite);
    ~Database();

    const std::string& Path() const;

    std::vector<Row> Rows(Sql sql, const Parameters& parameters = {});

    /// Hands each row to `visit` as it is read, so that a large result is never held whole. `visit` must not
    /// run the same statement again, nor change the rows that it reads.
    void Each(Sql sql, const Parameters& parameters, const std::function<void(Row&&)>& visit);
    std::optional<Row> First(Sql sql, const Parameters& parameters = {});

    /// For a statement that must give a row.
    Row One(Sql sql, const Parameters& parameters = {});

    /// The number of rows that it changed.
    int Run(Sql sql, const Parameters& parameters = {});

    /// Any number of statements, without parameters.
    void RunScript(Sql sql);

    using Budget = std::chrono::steady_clock::duration;

    /// When this returns, all of the work is on the disk. When it throws, none is. With a budget, a statement
    /// that starts or goes on after it is spent throws `WorkBudgetSpent`.
    void Transact(const std::function<void()>& work, std::optional<Budget> budget = std::nullopt);

    /// Runs the work in one read transaction, which sees the file as it was at its first read whatever other
    /// connections commit meanwhile, and holds no lock that they wait for.
    void Read(const std::function<void()>& work);

    /// Runs the action once the transaction under way is on the disk, and never when it is undone: for what
    /// reaches beyond the database, such as a line pushed to other games. Outside a transaction, at once.
    void AfterCommit(std::function<void()> action);

    /// The steps of SQLite's machine that this connection's statements have taken: how much work they did,
    /// which no clock moves, for the tests that bound it.
    uint64_t StepsTaken() const { return stepsTaken; }

private:
    class Connection;

    std::unique_ptr<Connection> connection;
    bool isTransacting = false;
    uint64_t stepsTaken = 0;
    std::vector<std::function<void()>> committed;
};

}  // namespace ember::backend
