#include "platform/core/sqlite_db.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class SqliteDbTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder{"sqlite"};
    const fs::path dir = folder.path();
};

constexpr const char* kAbove = "SELECT n FROM t WHERE n > ? ORDER BY n";

std::vector<int64_t> above(platform::SqliteDb& db, int64_t n) {
    auto st = db.prepare(kAbove);
    st.bind(1, n);
    std::vector<int64_t> out;
    while (st.step()) out.push_back(st.integer(0));
    return out;
}

}  // namespace

// Statements are kept for the next prepare of the same text: a reused one starts from the first
// row with no binding left over, and one still in use is not handed out twice.
TEST_F(SqliteDbTest, ReusedStatementsStartAfreshAndNestedUsesOfOneTextAreIndependent) {
    platform::SqliteDb db(dir / "a.db");
    db.exec("CREATE TABLE t(n INTEGER)");
    for (int n = 1; n <= 3; ++n) db.prepare("INSERT INTO t(n) VALUES(?)").bind(1, n).run();

    {
        auto st = db.prepare(kAbove);
        st.bind(1, int64_t{0});
        ASSERT_TRUE(st.step());  // left in the middle of its rows
    }
    EXPECT_EQ(above(db, 1), (std::vector<int64_t>{2, 3}));
    {
        auto st = db.prepare(kAbove);  // reused: its binding was cleared, so n > NULL
        EXPECT_FALSE(st.step());
    }

    auto outer = db.prepare(kAbove);
    outer.bind(1, int64_t{0});
    std::vector<std::vector<int64_t>> inner;
    while (outer.step()) inner.push_back(above(db, outer.integer(0)));
    EXPECT_EQ(inner, (std::vector<std::vector<int64_t>>{{2, 3}, {3}, {}}));

    // A statement compiled before a change of the schema still runs.
    db.exec("ALTER TABLE t ADD COLUMN m INTEGER");
    EXPECT_EQ(above(db, 0), (std::vector<int64_t>{1, 2, 3}));
}
