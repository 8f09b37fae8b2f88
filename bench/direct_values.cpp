/*
 * Wraps one read-write SQLite connection to the network database. The constructor prepares three
 * statements once, read and writeAndReadBack reuse them, and the destructor finalizes them before
 * closing.
 */
#include "bench/direct_values.h"

#include <benchmark/benchmark.h>

DirectValues::DirectValues(const std::filesystem::path& database) {
    sqlite3_open_v2(database.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    // A lock held by another connection makes calls wait up to 5000 ms instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_prepare_v2(db_, "SELECT id, value FROM cp WHERE holder_kind = 2 AND holder_id = ?", -1,
                       &values_, nullptr);
    sqlite3_prepare_v2(db_, "UPDATE cp SET value = ? WHERE id = ?", -1, &update_, nullptr);
    sqlite3_prepare_v2(db_, "SELECT value FROM cp WHERE id = ?", -1, &select_, nullptr);
}

DirectValues::~DirectValues() {
    // The statements are finalized first because sqlite3_close refuses to close a connection that
    // still has unfinalized statements.
    for (auto* s : {values_, update_, select_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

std::vector<std::pair<int64_t, std::string>> DirectValues::read(int64_t device, size_t limit) {
    std::vector<std::pair<int64_t, std::string>> out;
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(values_, 1, device);
    // The limit ends the loop early; the default SIZE_MAX reads every row.
    while (out.size() < limit && sqlite3_step(values_) == SQLITE_ROW)
        out.emplace_back(sqlite3_column_int64(values_, 0),
                         reinterpret_cast<const char*>(sqlite3_column_text(values_, 1)));
    // The reset ends the query so the next call can bind a new device.
    sqlite3_reset(values_);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    return out;
}

void DirectValues::writeAndReadBack(int64_t id, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so it does not depend on value outliving the
    // call.
    sqlite3_bind_text(update_, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(update_, 2, id);
    sqlite3_step(update_);
    sqlite3_reset(update_);
    sqlite3_bind_int64(select_, 1, id);
    if (sqlite3_step(select_) == SQLITE_ROW)
        benchmark::DoNotOptimize(sqlite3_column_text(select_, 0));
    sqlite3_reset(select_);
}
