#include "platform/core/sqlite_db.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/error.h"

namespace platform {
namespace {
// SQLite's message, and for a failure of the file system its reason ("disk I/O error (No space
// left on device)"), so that the user learns that the disk is full or the folder read-only.
std::string describe(sqlite3* db, int rc, const char* message = nullptr) {
    // An explicit message (from sqlite3_exec) wins; without a connection only the generic text of
    // the code is available.
    std::string msg = message ? message : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // Extended codes keep the primary code in their low byte, so every SQLITE_IOERR_ variant, for
    // example, compares equal to SQLITE_IOERR here.
    const int primary = (db ? sqlite3_extended_errcode(db) : rc) & 0xff;
    const bool fileSystem = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ||
                            primary == SQLITE_FULL || primary == SQLITE_READONLY ||
                            primary == SQLITE_PERM;
    // Without a connection there is no recorded OS error, so no reason is appended.
    const int err = db ? sqlite3_system_errno(db) : 0;
    if (fileSystem && err != 0) msg += std::string(" (") + std::strerror(err) + ")";
    return msg;
}

// Marked noreturn, so step() needs no return after calling it.
[[noreturn]] void fail(sqlite3* db, const std::string& name, int rc) {
    throw Error(errc::kIo, "database", "Database \"" + name + "\": " + describe(db, rc));
}
}  // namespace

SqliteStmt::SqliteStmt(sqlite3* db, std::string_view sql, const std::string& dbName)
    : db_(db), dbName_(dbName) {
    // Passing the length lets SQLite parse a string_view that is not NUL-terminated.
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db_, dbName_, rc);
}

SqliteStmt::SqliteStmt(SqliteDb& owner, std::string_view sql)
    : db_(owner.db_), dbName_(owner.name_), cache_(&owner), sql_(sql) {
    // A cached statement is already compiled and was reset when it was given back, so the text is
    // parsed only on a miss. sql_ keeps the text so that the destructor can return the statement
    // under the same key.
    stmt_ = owner.takeCached(sql);
    if (stmt_) return;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db_, dbName_, rc);
}

SqliteStmt::~SqliteStmt() {
    // A cached statement is reset and its bindings are cleared before it goes back, so its next
    // user starts from a clean state.
    if (cache_ && stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        cache_->giveBack(std::move(sql_), stmt_);
    } else {
        sqlite3_finalize(stmt_);
    }
}

void SqliteStmt::check(int rc) const {
    if (rc != SQLITE_OK) fail(db_, dbName_, rc);
}

SqliteStmt& SqliteStmt::bind(int i, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end right after the call.
    check(
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}
SqliteStmt& SqliteStmt::bind(int i, int64_t value) {
    check(sqlite3_bind_int64(stmt_, i, value));
    return *this;
}
SqliteStmt& SqliteStmt::bind(int i, double value) {
    check(sqlite3_bind_double(stmt_, i, value));
    return *this;
}
SqliteStmt& SqliteStmt::bindNull(int i) {
    check(sqlite3_bind_null(stmt_, i));
    return *this;
}

bool SqliteStmt::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, dbName_, rc);
}

// Steps through any rows and discards them, then resets so that the statement can be bound and run
// again.
void SqliteStmt::run() {
    while (step()) {
    }
    reset();
}

void SqliteStmt::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string SqliteStmt::text(int col) const {
    // The length comes from sqlite3_column_bytes, so text with embedded NUL bytes is kept whole. A
    // NULL column gives an empty string; use isNull() to tell it apart from ''.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
             : std::string();
}
int64_t SqliteStmt::integer(int col) const { return sqlite3_column_int64(stmt_, col); }
double SqliteStmt::real(int col) const { return sqlite3_column_double(stmt_, col); }
bool SqliteStmt::isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

SqliteDb::SqliteDb(const std::filesystem::path& file) : name_(file.string()) {
    // The lambda closes the handle itself because a throwing constructor leaves no destructor to
    // run, and sqlite3_open_v2 may set a handle even when it fails.
    const auto refuse = [&](int rc) {
        // SQLite's own reason for a folder it cannot write names the wrong file (the missing
        // shared-memory file of a read-only folder): the folder is the cause.
        std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // A bare file name has no parent, so the current folder is checked.
        const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
        if (::access(dir.c_str(), W_OK) != 0)
            msg += "; the folder \"" + dir.string() + "\" cannot be written (" +
                   std::strerror(errno) + ")";
        else
            msg = describe(db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(errc::kIo, "database", "Cannot open database \"" + name_ + "\": " + msg);
    };
    int rc = sqlite3_open_v2(name_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) refuse(rc);
    // Waits up to 10 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 10000);
    for (const char* pragma :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"}) {
        rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) refuse(rc);
    }
}

SqliteDb::~SqliteDb() {
    // Cached statements must be finalized before the close; otherwise sqlite3_close refuses with
    // SQLITE_BUSY.
    for (auto& [sql, stmts] : cache_)
        for (auto* stmt : stmts) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

sqlite3_stmt* SqliteDb::takeCached(std::string_view sql) {
    std::lock_guard lock(cacheMutex_);
    // The transparent hash and std::equal_to<> let a string_view search the map without building a
    // std::string.
    auto it = cache_.find(sql);
    if (it == cache_.end() || it->second.empty()) return nullptr;
    sqlite3_stmt* stmt = it->second.back();
    it->second.pop_back();
    // cached_ counts idle statements over all keys, and giveBack() bounds that total.
    --cached_;
    return stmt;
}

void SqliteDb::giveBack(std::string sql, sqlite3_stmt* stmt) {
    // Bounded, in case some caller builds its SQL with values in the text.
    constexpr size_t kMaxCached = 512;
    std::lock_guard lock(cacheMutex_);
    // Beyond 512 idle statements in total, the returned statement is finalized rather than kept.
    if (cached_ >= kMaxCached) {
        sqlite3_finalize(stmt);
        return;
    }
    cache_[std::move(sql)].push_back(stmt);
    ++cached_;
}

void SqliteDb::exec(std::string_view sql) {
    // sqlite3_exec needs a NUL-terminated string, and a string_view may not be one.
    std::string s(sql);
    char* err = nullptr;
    int rc = sqlite3_exec(db_, s.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // err is SQLite's own message for the failing statement and must be released with
        // sqlite3_free.
        std::string msg = describe(db_, rc, err);
        sqlite3_free(err);
        throw Error(errc::kIo, "database", "Database \"" + name_ + "\": " + msg);
    }
}

void SqliteDb::transaction(const std::function<void()>& fn) {
    // Savepoints of the same name nest: ROLLBACK TO and RELEASE act on the innermost one.
    if (txDepth_ > 0) {
        // A nested transaction is a savepoint: its failure undoes only its own changes.
        exec("SAVEPOINT nested");
        ++txDepth_;
        try {
            fn();
        } catch (...) {
            --txDepth_;
            // Errors of the rollback are ignored so that the exception from fn reaches the caller.
            sqlite3_exec(db_, "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
            throw;
        }
        --txDepth_;
        exec("RELEASE nested");
        return;
    }
    // A read transaction of the caller's (BEGIN ... COMMIT around a series of look-ups) ends for
    // the writes and starts anew after them: once another connection has written, a read
    // transaction cannot become a write transaction.
    const bool resumeReading = sqlite3_get_autocommit(db_) == 0;
    if (resumeReading) exec("COMMIT");
    // IMMEDIATE takes the write lock at the start, so a busy database is met here, under the busy
    // timeout, rather than at the first write.
    exec("BEGIN IMMEDIATE");
    txDepth_ = 1;
    try {
        fn();
        // The depth is cleared before COMMIT. A failing COMMIT throws inside the try and is rolled
        // back like a failure of fn.
        txDepth_ = 0;
        exec("COMMIT");
    } catch (...) {
        txDepth_ = 0;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The caller's read transaction is reopened on failure as well, so the caller gets back
        // the transaction state it had before.
        if (resumeReading) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        throw;
    }
    if (resumeReading) exec("BEGIN");
}

}  // namespace platform
