#include "Classes/data/Database.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include <sqlite3.h>
#include <sys/file.h>

#include "engine/base/Log.h"

namespace {

/// Long enough to sit out another program's short look at the file.
constexpr int busyTimeOutMs = 500;

DatabaseError::Cause causeOf(sqlite3* db) {
    if (sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_PRIMARYKEY) return DatabaseError::Cause::DuplicateKey;
    switch (sqlite3_errcode(db)) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return DatabaseError::Cause::Unreadable;
        case SQLITE_ERROR: return DatabaseError::Cause::Rejected;
        default: return DatabaseError::Cause::Other;
    }
}

SaveFault faultOf(sqlite3* db) {
    // The file that the connection holds open is no longer the one at the save's name.
    if (sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED) return SaveFault::Moved;
    switch (sqlite3_errcode(db)) {
        case SQLITE_FULL: return SaveFault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM: return SaveFault::ReadOnly;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: break;
        default: return SaveFault::Other;
    }
    // These two stand for any failure of the system's calls, which the system's own error tells apart.
    switch (sqlite3_system_errno(db)) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFault::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveFault::ReadOnly;
        default: return SaveFault::Other;
    }
}

[[noreturn]] void throwLastError(sqlite3* db) {
    throw DatabaseError(causeOf(db), sqlite3_errmsg(db), faultOf(db));
}

void check(sqlite3* db, int result) {
    if (result != SQLITE_OK) throwLastError(db);
}

}  // namespace

Statement::Statement(sqlite3_stmt* handle) : handle_(handle, sqlite3_finalize) {}

bool Statement::step() {
    const int result = sqlite3_step(handle_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throwLastError(sqlite3_db_handle(handle_.get()));
    return result == SQLITE_ROW;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(handle_.get(), column);
}

std::string Statement::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(handle_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(handle_.get(), column)};
}

SqlRow Statement::row() const {
    SqlRow values(sqlite3_column_count(handle_.get()));
    for (int column = 0; column < std::ssize(values); ++column) {
        switch (sqlite3_column_type(handle_.get(), column)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: values[column] = integer(column); break;
            case SQLITE_FLOAT: values[column] = sqlite3_column_double(handle_.get(), column); break;
            default: values[column] = text(column); break;
        }
    }
    return values;
}

Database::Database(const std::string& path, const std::string& passPhrase) : handle_(nullptr, sqlite3_close_v2) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(path.c_str(), &db);
    handle_.reset(db);  // even a failed open leaves a handle to close
    check(db, opened);
    check(db, sqlite3_busy_timeout(db, busyTimeOutMs));
    check(db, sqlite3_key(db, passPhrase.data(), static_cast<int>(passPhrase.size())));
}

bool Database::isKeyOf(const std::string& path, const std::string& passPhrase) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return true;
    // An immutable file is read without locks, and its journal is never looked at.
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri.append(c == '%' ? "%25" : c == '?' ? "%3F" : "%23");
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle(db, sqlite3_close_v2);
    if (opened != SQLITE_OK) return true;
    sqlite3_key(db, passPhrase.data(), static_cast<int>(passPhrase.size()));
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_NOTADB;
}

bool Database::claim() {
    // SQLite's own locks end with the first descriptor of the file that the process closes, and so cannot say this.
    claim_.emplace(sqlite3_db_filename(handle_.get(), "main"), O_RDONLY);
    if (*claim_ && ::flock(claim_->get(), LOCK_EX | LOCK_NB) == 0) return true;
    const int reason = errno;
    claim_.reset();
    if (reason == EWOULDBLOCK) return false;
    throw DatabaseError(DatabaseError::Cause::Other, std::string("cannot claim the file: ") + std::strerror(reason));
}

Statement Database::prepare(const std::string& sql, const std::optional<std::string>& parameter) {
    sqlite3* db = handle_.get();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &handle, &rest));
    Statement statement(handle);
    if (!handle || std::string_view(rest).find_first_not_of("; \t\r\n") != std::string_view::npos) {
        throw DatabaseError(DatabaseError::Cause::Rejected, "expected exactly one statement");
    }
    if (parameter) {
        const int size = static_cast<int>(parameter->size());
        check(db, sqlite3_bind_text(handle, 1, parameter->data(), size, SQLITE_TRANSIENT));
    }
    return statement;
}

std::vector<SqlRow> Database::query(const std::string& sql) {
    Statement statement = prepare(sql);
    std::vector<SqlRow> rows;
    while (statement.step()) rows.push_back(statement.row());
    return rows;
}

void Database::execute(const std::string& sql) {
    check(handle_.get(), sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::write(const std::string& sql, const std::optional<std::string>& parameter) {
    // After some failures SQLite ends the transaction itself, and a later write would be committed on its own.
    if (transactionFailed_) return;
    try {
        prepare(sql, parameter).step();
    } catch (const DatabaseError& error) {
        engine::log("%s", error.what());
        lastFault_ = error.fault;
        transactionFailed_ = transactionDepth_ > 0;
    }
}

void Database::enterTransaction() {
    if (++transactionDepth_ > 1) return;
    lastFault_ = SaveFault::None;
    write("begin transaction");
}

bool Database::leaveTransaction(bool keep) {
    if (!keep) transactionFailed_ = true;
    // The commit is the transaction's last write, and can fail like any other.
    if (transactionDepth_ == 1) write("commit transaction");
    if (--transactionDepth_ > 0) return !transactionFailed_;
    const bool failed = std::exchange(transactionFailed_, false);
    // Should the rollback fail as well, the player is still told why the save did.
    const SaveFault firstFault = lastFault_;
    if (sqlite3_get_autocommit(handle_.get()) == 0) write("rollback transaction");
    if (firstFault != SaveFault::None) lastFault_ = firstFault;
    return !failed;
}
