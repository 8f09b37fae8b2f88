/*
 * Holds the state of one network database service: the SQLite database, the identity map of
 * objects, the monitoring settings kept for objects nobody holds, and the user's decimal
 * separator. Objects read and write single columns of their rows through text(), integer() and
 * update(), which report a missing row as a not-found error. readTogether() groups reads into one
 * read transaction. Inside it, readVersion() and the cached decimal separator let callers skip
 * repeated reads.
 */
#include "platform/netdb/store.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/netdb/field_bus.h"
#include "platform/netdb/schema.h"
#include "platform/registry/registry.h"

namespace netdb {
namespace fs = std::filesystem;
using platform::Error;
namespace errc = platform::errc;

Store::Store(fs::path h) : home(std::move(h)) {}
Store::~Store() = default;

fs::path Store::databaseFile(const fs::path& home) { return home / "netdb.db"; }

void Store::open() {
    // Opening twice is harmless, and db_ is set only after the schema migration succeeds, so a
    // failed migration leaves the service closed.
    if (db_) return;
    fs::create_directories(home);
    auto db = std::make_unique<platform::SqliteDb>(databaseFile(home));
    migrateSchema(*db);
    db_ = std::move(db);
}

void Store::close() { db_.reset(); }

void Store::purge() {
    // Drops entries whose object has gone. The next purge waits until the map doubles, with a
    // floor of 1024: 3000 live entries set the threshold to 6000.
    std::erase_if(objects_, [](const auto& entry) { return entry.second.expired(); });
    purgeAt_ = std::max<size_t>(1024, objects_.size() * 2);
}

void Store::keepMonitorSettings(int64_t nvId, const MonitorSettings& settings) {
    // Default settings are not kept, since taking back a missing entry yields the defaults anyway.
    if (settings != MonitorSettings{}) kept_[nvId] = settings;
}

MonitorSettings Store::takeMonitorSettings(int64_t nvId) {
    // Extracting removes the entry, so each kept setting is handed back once.
    auto node = kept_.extract(nvId);
    return node ? node.mapped() : MonitorSettings{};
}

platform::SqliteDb& Store::db() {
    if (!db_) throw Error(errc::kState, "netdb", "The network database service is not open");
    return *db_;
}

FieldBus& Store::requireFieldBus() {
    // Loaded once and kept in fieldBus, so later calls reuse the same field bus.
    if (!fieldBus) fieldBus = loadFieldBus(home);
    return *fieldBus;
}

char Store::decimalSeparator() {
    if (readingTogether_ > 0 && separator_) return *separator_;
    if (!registry_) registry_ = std::make_unique<platform::Registry>(home / "registry.db");
    std::string s =
        registry_->getString(platform::Hive::User, "Control Panel\\International", "sDecimal");
    // An empty or missing registry value gives ','.
    const char separator = s.empty() ? ',' : s[0];
    // Cached only while a readTogether() call is running; outside, every call goes back to the
    // registry.
    if (readingTogether_ > 0) separator_ = separator;
    return separator;
}

void Store::readTogether(const std::function<void()>& fn) {
    auto& database = db();
    // The outermost call opens the read transaction; a write inside ends it and opens it anew
    // (platform::SqliteDb::transaction).
    const bool outermost = readingTogether_ == 0 && sqlite3_get_autocommit(database.handle()) != 0;
    if (outermost) database.exec("BEGIN");
    ++readingTogether_;
    auto end = [&] {
        // The cached separator is cleared when the last nested call ends, so the next read sees
        // any change to the regional setting.
        if (--readingTogether_ == 0) separator_.reset();
        // Never left inside a transaction, even when the commit fails.
        if (outermost && sqlite3_exec(database.handle(), "COMMIT", nullptr, nullptr, nullptr) != 0)
            sqlite3_exec(database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    };
    try {
        fn();
    } catch (...) {
        end();
        throw;
    }
    end();
}

int64_t Store::changesMade() { return sqlite3_total_changes64(db().handle()); }

std::optional<uint32_t> Store::readVersion() {
    // No version outside readTogether(), or once autocommit is back on, for example after a write
    // ended the transaction.
    if (readingTogether_ == 0 || !db_ || sqlite3_get_autocommit(db_->handle())) return std::nullopt;
    unsigned int version = 0;
    if (sqlite3_file_control(db_->handle(), "main", SQLITE_FCNTL_DATA_VERSION, &version) != 0)
        return std::nullopt;
    return version;
}

namespace {
std::string selectSql(std::string_view table, std::string_view column) {
    // Only the id is a bound parameter; the table and column are placed in the statement text.
    return "SELECT " + std::string(column) + " FROM " + std::string(table) + " WHERE id = ?";
}
[[noreturn]] void gone(std::string_view table, int64_t id) {
    throw Error(errc::kNotFound, "netdb",
                "The " + std::string(table) + " object " + std::to_string(id) +
                    " no longer exists in the network database");
}
}  // namespace

std::string Store::text(std::string_view table, std::string_view column, int64_t id) {
    auto st = db().prepare(selectSql(table, column));
    st.bind(1, id);
    if (!st.step()) gone(table, id);
    return st.text(0);
}

int64_t Store::integer(std::string_view table, std::string_view column, int64_t id) {
    auto st = db().prepare(selectSql(table, column));
    st.bind(1, id);
    if (!st.step()) gone(table, id);
    return st.integer(0);
}

namespace {
template <class V>
void updateColumn(platform::SqliteDb& d, std::string_view table, std::string_view column,
                  int64_t id, V v) {
    d.transaction([&] {
        d.prepare("UPDATE " + std::string(table) + " SET " + std::string(column) +
                  " = ? WHERE id = ?")
            .bind(1, v)
            .bind(2, id)
            .run();
        // Zero changed rows means the row no longer exists, reported with the same not-found error
        // as the reads.
        if (d.changes() == 0) gone(table, id);
    });
}
}  // namespace

void Store::update(std::string_view table, std::string_view column, int64_t id,
                   std::string_view v) {
    updateColumn(db(), table, column, id, v);
}

void Store::update(std::string_view table, std::string_view column, int64_t id, int64_t v) {
    updateColumn(db(), table, column, id, v);
}

}  // namespace netdb
