#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Classes/data/SaveFault.h"
#include "engine/files/FileDescriptor.h"

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Unreadable,    ///< not a database, another key, or damaged
        DuplicateKey,  ///< an insert met an existing row
        Rejected,      ///< the statement is wrong, or makes no sense on this file
        Other,         ///< a lock, permissions, I/O, a full disk
    };

    DatabaseError(Cause cause, const std::string& message, SaveFault fault = SaveFault::Other)
        : std::runtime_error(message), cause(cause), fault(fault) {}

    Cause cause;
    SaveFault fault;  ///< of a write
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

/// A prepared statement. It must not outlive its database.
class Statement {
public:
    /// Moves to the next row; false when there is none. Throws `DatabaseError`.
    bool step();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    SqlRow row() const;

private:
    friend class Database;

    explicit Statement(sqlite3_stmt* handle);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// A connection to an encrypted SQLite file. Everything but `write` throws `DatabaseError` when it fails.
class Database {
public:
    /// Creates the file if there is none. A wrong pass phrase only shows at the first read.
    Database(const std::string& path, const std::string& passPhrase);

    /// Whether the file at `path` was written under `passPhrase`, or holds nothing that another could have written.
    /// It is told without touching the file or its journal, which a connection under a wrong key would play back as
    /// garbage and then delete. A file that is damaged but was written under that key counts as its.
    static bool isKeyOf(const std::string& path, const std::string& passPhrase);

    /// Claims the file, through any of its names, for as long as this connection lives. False when another
    /// connection has claimed it.
    bool claim();

    /// `parameter`, if given, is bound to the statement's `?`.
    Statement prepare(const std::string& sql, const std::optional<std::string>& parameter = {});

    /// Runs one statement of any kind and returns its rows.
    std::vector<SqlRow> query(const std::string& sql);

    void execute(const std::string& sql);

    /// A write during play, where a failure must not stop the game: it is logged, and it cancels the open
    /// `Transaction`, if any.
    void write(const std::string& sql, const std::optional<std::string>& parameter = {});

    /// Why the last write that failed did so. A new transaction forgets it.
    SaveFault lastFault() const { return lastFault_; }

private:
    friend class Transaction;

    void enterTransaction();
    /// False if the writes so far are lost.
    bool leaveTransaction(bool keep);

    std::optional<engine::FileDescriptor> claim_;  ///< closed after the connection, whose locks it would drop
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    SaveFault lastFault_ = SaveFault::None;
};
