#include "backend/framework/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/StorageFaults.h"

namespace ember::backend {
namespace {

/// How long to wait for another process that has the same file open.
constexpr int BUSY_MILLISECONDS = 5000;
/// Keeps the primary result code of an extended one.
constexpr int PRIMARY_RESULT_MASK = 0xff;
/// How many virtual machine steps a statement takes between two looks at the clock.
constexpr int STEPS_BETWEEN_CHECKS = 10000;

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// A prepared statement in use, which is ready for its next use again when this goes.
class BoundStatement {
public:
    explicit BoundStatement(sqlite3_stmt* statement) : statement(statement) {}
    ~BoundStatement() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    BoundStatement(const BoundStatement&) = delete;
    BoundStatement& operator=(const BoundStatement&) = delete;

    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement;
};

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, position); }
    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, position, number); }

    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* statement;
    int position;
};

SqlValue CellOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
    }
}

Row RowOf(sqlite3_stmt* statement) {
    Row row;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        row.Add(sqlite3_column_name(statement, column), CellOf(statement, column));
    }
    return row;
}

}  // namespace

void Row::Add(std::string column, SqlValue value) {
    if (std::ranges::find(cells, column, &NamedCell::column) == cells.end()) {
        cells.push_back({std::move(column), std::move(value)});
    }
}

template <class T>
const T& Row::Cell(const std::string& column) const {
    const auto cell = std::ranges::find(cells, column, &NamedCell::column);
    if (cell == cells.end() || !std::holds_alternative<T>(cell->value.content)) {
        throw DatabaseError("The row has no column " + column + " of that type");
    }
    return std::get<T>(cell->value.content);
}

int64_t Row::Int64(const std::string& column) const {
    return Cell<int64_t>(column);
}

double Row::Real(const std::string& column) const {
    return Cell<double>(column);
}

const std::string& Row::Text(const std::string& column) const {
    return Cell<std::string>(column);
}

DateTime Row::Time(const std::string& column) const {
    return DateTime(Int64(column), DateTimeKind::Utc);
}

/// The open file. It turns SQLite's result codes into errors that name the file.
class Database::Connection {
public:
    explicit Connection(const std::string& path) : path(path) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        handle.reset(opened);
        Expect(SQLITE_OK, result);
        sqlite3_busy_timeout(Get(), BUSY_MILLISECONDS);
        sqlite3_progress_handler(Get(), STEPS_BETWEEN_CHECKS, &Connection::Interrupts, this);
    }

    const std::string& Path() const { return path; }

    void SetDeadline(std::optional<std::chrono::steady_clock::time_point> time) { deadline = time; }

    sqlite3* Get() const { return handle.get(); }

    void Expect(int expected, int result) const {
        if (result == expected) {
            return;
        }
        if ((result & PRIMARY_RESULT_MASK) == SQLITE_INTERRUPT && IsPastDeadline()) {
            throw WorkBudgetSpent("The call has spent its work budget");
        }
        std::string message = path + ": " + sqlite3_errmsg(Get());
        if (const std::optional<StorageFault> fault = FaultOf(result)) {
            // SQLite has undone the transaction, so the stored saves are as they were.
            StorageFaults::Report(*fault);
            if (const int reason = sqlite3_system_errno(Get())) {
                message += fmt::format(" ({})", std::generic_category().message(reason));
            }
            throw StorageRefused(message, *fault);
        }
        throw DatabaseError(message);
    }

    /// The parameters must outlive the statement.
    void Bind(const BoundStatement& statement, Sql sql, const Parameters& parameters) const {
        if (IsPastDeadline()) {
            throw WorkBudgetSpent("The call has spent its work budget");
        }
        if (sqlite3_bind_parameter_count(statement.get()) != std::ssize(parameters)) {
            throw DatabaseError(std::string("Wrong number of parameters for: ") + sql.text);
        }
        int position = 0;
        for (const SqlValue& parameter : parameters) {
            Expect(SQLITE_OK, std::visit(Binder{statement.get(), ++position}, parameter.content));
        }
    }

    /// Each text is a constant, so it is prepared once; SQLite prepares it again itself after a change of the
    /// tables.
    sqlite3_stmt* Prepared(Sql sql) {
        if (const auto found = prepared.find(sql.text); found != prepared.end()) {
            return found->second.get();
        }
        sqlite3_stmt* statement = nullptr;
        Expect(SQLITE_OK,
               sqlite3_prepare_v3(Get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        prepared.emplace(sql.text, Statement(statement, sqlite3_finalize));
        return statement;
    }

private:
    bool IsPastDeadline() const { return deadline && std::chrono::steady_clock::now() > *deadline; }

    /// A progress handler: not 0 interrupts the statement.
    static int Interrupts(void* self) {
        return static_cast<const Connection*>(self)->IsPastDeadline() ? 1 : 0;
    }

    std::optional<StorageFault> FaultOf(int result) const {
        switch (result & PRIMARY_RESULT_MASK) {
            case SQLITE_FULL:
                return StorageFault::FULL;
            case SQLITE_READONLY:
                return StorageFault::READ_ONLY;
            case SQLITE_IOERR:
            case SQLITE_CANTOPEN:
                return StorageFaults::Of({sqlite3_system_errno(Get()), std::generic_category()});
            default:
                return std::nullopt;
        }
    }

    std::string path;
    Handle handle{nullptr, sqlite3_close_v2};
    /// After the handle, so that they are finalised before it closes.
    std::map<const char*, Statement> prepared;
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

Database::Database(const std::string& path, Use use) {
    // A reader comes after the writer that made the file, and must not need room on the disk to read.
    if (use == Use::ReadWrite) {
        Files::WriteIfAbsent(path, "", {.ownerOnly = true, .durable = false});
    }
    connection = std::make_unique<Connection>(path);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    if (use == Use::ReadOnly) {
        // A write would wait for the writer's lock and then hold it, which a reader must never do.
        RunScript("PRAGMA query_only = ON");
    }
}

Database::~Database() = default;

const std::string& Database::Path() const {
    return connection->Path();
}

std::vector<Row> Database::Rows(Sql sql, const Parameters& parameters) {
    std::vector<Row> rows;
    Each(sql, parameters, [&](Row&& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Database::Each(Sql sql, const Parameters& parameters, const std::function<void(Row&&)>& visit) {
    const BoundStatement statement(connection->Prepared(sql));
    connection->Bind(statement, sql, parameters);

    int result = sqlite3_step(statement.get());
    while (result == SQLITE_ROW) {
        visit(RowOf(statement.get()));
        result = sqlite3_step(statement.get());
    }
    constexpr int RESET_COUNT = 1;
    stepsTaken += sqlite3_stmt_status(statement.get(), SQLITE_STMTSTATUS_VM_STEP, RESET_COUNT);
    connection->Expect(SQLITE_DONE, result);
}

std::optional<Row> Database::First(Sql sql, const Parameters& parameters) {
    std::vector<Row> rows = Rows(sql, parameters);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

Row Database::One(Sql sql, const Parameters& parameters) {
    std::optional<Row> row = First(sql, parameters);
    if (!row) {
        throw DatabaseError(std::string("No row for: ") + sql.text);
    }
    return std::move(*row);
}

int Database::Run(Sql sql, const Parameters& parameters) {
    Rows(sql, parameters);
    return sqlite3_changes(connection->Get());
}

void Database::RunScript(Sql sql) {
    connection->Expect(SQLITE_OK, sqlite3_exec(connection->Get(), sql.text, nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work, std::optional<Budget> budget) {
    RunScript("BEGIN IMMEDIATE");
    isTransacting = true;
    committed.clear();
    try {
        if (budget) {
            connection->SetDeadline(std::chrono::steady_clock::now() + *budget);
        }
        work();
        connection->SetDeadline(std::nullopt);
        RunScript("COMMIT");
        isTransacting = false;
    } catch (...) {
        isTransacting = false;
        committed.clear();
        connection->SetDeadline(std::nullopt);
        // After some errors, such as a full disk, SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(connection->Get())) {
            RunScript("ROLLBACK");
        }
        throw;
    }
    for (const std::function<void()>& action : std::exchange(committed, {})) {
        action();
    }
}

void Database::Read(const std::function<void()>& work) {
    // A deferred transaction would see the file only from its first read, so one is made at once.
    RunScript("BEGIN DEFERRED; SELECT COUNT(*) FROM sqlite_schema");
    try {
        work();
    } catch (...) {
        if (!sqlite3_get_autocommit(connection->Get())) {
            RunScript("ROLLBACK");
        }
        throw;
    }
    RunScript("COMMIT");
}

void Database::AfterCommit(std::function<void()> action) {
    if (isTransacting) {
        committed.push_back(std::move(action));
    } else {
        action();
    }
}

}  // namespace ember::backend
