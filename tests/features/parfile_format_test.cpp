// The parameter file's format without a window: files that cannot be read are refused with the
// record they fail at, a longer file gives its 106 records, and the separator conversion. A save
// killed at random points is tested with the other saves in tests/reliability.

#include <gtest/gtest.h>

#include <filesystem>

#include "model/par_format.h"

namespace parfile {
namespace {

// Each empty record is two zero bytes, a type code of 0 with nothing after it, so n records take
// 2n bytes; 105 records, for example, take 210 bytes.
std::string emptyRecords(int n) { return std::string(2 * static_cast<size_t>(n), '\0'); }

// Each case names the fault decode must raise and the zero-based record it stops at. "half a
// length" has a complete type code at record 3 but only one of its two length bytes. "text cut
// off" declares 5 text bytes but holds only 3. The bytes 00 08 read little-endian give 0x0800, not
// 8, so that record is an unknown type.
TEST(ParFormat, FilesThatCannotBeReadAreRefusedAtTheirRecord) {
    struct Case {
        const char* what;
        std::string bytes;
        Fault fault;
        int record;
    };
    const Case cases[] = {
        {"empty file", "", Fault::Short, 0},
        {"105 records", emptyRecords(105), Fault::Short, 105},
        {"half a type code", emptyRecords(40) + "\x08", Fault::Truncated, 40},
        {"half a length", emptyRecords(3) + std::string("\x08\x00\x05", 3), Fault::Truncated, 3},
        {"text cut off",
         std::string("\x08\x00\x05\x00"
                     "abc",
                     7),
         Fault::Truncated, 0},
        {"type code 3", emptyRecords(7) + std::string("\x03\x00", 2) + emptyRecords(98),
         Fault::UnknownType, 7},
        {"type code 8 big-endian", std::string("\x00\x08", 2) + emptyRecords(105),
         Fault::UnknownType, 0},
    };
    // A case counts as passed only if decode throws FormatError; returning normally is recorded as
    // a failure.
    for (const auto& c : cases) {
        try {
            decode(c.bytes);
            ADD_FAILURE() << c.what << " was read";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.what;
            EXPECT_EQ(e.record(), c.record) << c.what << ": " << e.what();
        }
    }
}

TEST(ParFormat, ALongerFileGivesItsFirst106RecordsAndCountsTheRest) {
    std::string bytes = emptyRecords(kRecordCount);
    // All earlier records are two bytes, so record 19 starts at byte 38. Its zero pair is replaced
    // by a text record of length 3. Records 10 to 18 are row 10's nine elements, so record 19 is
    // row 11.
    bytes.replace(2 * 19, 2, std::string("\x08\x00\x03\x00", 4) + "1,5");  // record 19: row 11
    // Six bytes past the last record form a whole text record, a 4-byte header and "xy". They are
    // counted in trailingBytes instead of being decoded.
    bytes += std::string(
        "\x08\x00\x02\x00"
        "xy",
        6);
    const Decoded d = decode(bytes);
    EXPECT_EQ(d.trailingBytes, 6u);
    EXPECT_EQ(d.values.rows[11], "1,5");
    // Rows whose records stayed empty read back as nullopt.
    EXPECT_EQ(d.values.rows[0], std::nullopt);
    EXPECT_EQ(d.values.rows[97], std::nullopt);
}

// foreignSeparator swaps "." and ",", and gives "" for any other text. needsConversion depends on
// row 15: it is true only when that row holds the given separator, and never when the row is
// absent.
TEST(ParFormat, SeparatorsOfTheOtherConventionAreRecognisedByTheIdleSetting) {
    EXPECT_EQ(foreignSeparator("."), ",");
    EXPECT_EQ(foreignSeparator(","), ".");
    EXPECT_EQ(foreignSeparator(";"), "");
    Values v;
    v.rows[15] = "SET_NUL 0,0 0,0";
    EXPECT_TRUE(needsConversion(v, ","));
    EXPECT_FALSE(needsConversion(v, "."));
    EXPECT_FALSE(needsConversion(v, ""));
    v.rows[15] = std::nullopt;
    EXPECT_FALSE(needsConversion(v, ","));
    EXPECT_EQ(convertSeparators("1,0;2,0;2,0;2,0", ",", "."), "1.0;2.0;2.0;2.0");
    EXPECT_EQ(convertSeparators("SET_NUL 0,0 0,0", ",", "."), "SET_NUL 0.0 0.0");
    // A text without the separator passes through unchanged.
    EXPECT_EQ(convertSeparators("12", ",", "."), "12");
}

// Within each channel, row 20 binds output 3, row 21 output 4 and row 23 both. The pattern repeats
// every 9 rows, and the outputs step by 4, so row 92 (20 + 72) gives output 35 (3 + 32). All other
// rows give an empty list.
TEST(ParFormat, TheBindingCheckCoversTheTypeAndDeviceTypeRowsOfEachChannel) {
    EXPECT_EQ(boundOutputsOf(20), (std::vector<int>{3}));
    EXPECT_EQ(boundOutputsOf(21), (std::vector<int>{4}));
    EXPECT_EQ(boundOutputsOf(23), (std::vector<int>{3, 4}));
    EXPECT_EQ(boundOutputsOf(20 + 9 * 8), (std::vector<int>{3 + 4 * 8}));
    EXPECT_EQ(boundOutputsOf(23 + 9 * 8), (std::vector<int>{3 + 4 * 8, 4 + 4 * 8}));
    for (int row : {0, 10, 19, 22, 24, 97}) EXPECT_TRUE(boundOutputsOf(row).empty()) << row;
}

}  // namespace
}  // namespace parfile
