#pragma once
// The benchmarks' baseline: a device's property values read, written and read back with three
// prepared SQLite statements on the network database itself, nothing of the platform between.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class DirectValues {
  public:
    explicit DirectValues(const std::filesystem::path& database);
    ~DirectValues();
    DirectValues(const DirectValues&) = delete;
    DirectValues& operator=(const DirectValues&) = delete;

    // The first `limit` property values of a device (id and value), in one read transaction.
    std::vector<std::pair<int64_t, std::string>> read(int64_t device, size_t limit = SIZE_MAX);
    // One value written and read back, as a transfer does it.
    void writeAndReadBack(int64_t id, const std::string& value);

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* values_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};
