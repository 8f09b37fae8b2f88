#pragma once
// The parameter file: the configuration property values of one device, as a binary file that
// travels between installations. No header, no count, no separators: 106 value records in
// catalogue order, where property row 10 (the button functions) gives nine records, one per
// element, and every other row one.
//
// A value record, integers little-endian:
//   type code  16 bits   8 = text, 0 = empty (no value)
//   length     16 bits   type 8 only: the number of text bytes that follow
//   text       length    type 8 only: the formatted value in Windows-1252, no terminator
//
// This part knows no window: it turns values into bytes and bytes into values, and holds the
// rules of loading that do not need the editor (the separator conversion, the rows that carry
// a network-variable binding check).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.h"
#include "platform/core/error.h"

namespace parfile {

inline constexpr int kRecordCount = 106;
inline constexpr uint16_t kEmptyType = 0;
inline constexpr uint16_t kTextType = 8;

// One record's value, UTF-8 inside the program; nullopt is the empty record.
using Record = std::optional<std::string>;

// The property rows' values and the nine elements of row 10, as they are saved and loaded.
struct Values {
    std::array<Record, model::kCpRows> rows;  // rows[10] is not saved: its elements are
    std::array<Record, model::kChannelCount> elements;
};

// The record index of property row `row` (not 10), and of element `element` of row 10.
constexpr int recordOfRow(int row) { return row < model::kCpDiConfigRow ? row : row + 8; }
constexpr int recordOfElement(int element) { return model::kCpDiConfigRow + element; }

// The file's bytes for these values (a text without a code for a character becomes '?').
std::string encode(const Values& values);

// Writes the file: the whole of it replaces an existing file at once, so that an interrupted
// save leaves the old file or the new one, never a part (platform::writeFileAtomically).
void save(const std::filesystem::path& path, const Values& values);

// Why a file cannot be read: fewer than 106 records, a record cut off, a type code other
// than 0 and 8.
enum class Fault { Short, Truncated, UnknownType };

// Raised by decode; its number is platform::errc::kInvalidValue.
class FormatError : public platform::Error {
  public:
    FormatError(Fault fault, int record, size_t offset, std::string message);
    Fault fault() const { return fault_; }
    int record() const { return record_; }  // the record that could not be read
    size_t offset() const { return offset_; }

  private:
    Fault fault_;
    int record_;
    size_t offset_;
};

struct Decoded {
    Values values;
    size_t trailingBytes = 0;  // bytes after record 105, ignored
};

// Reads the 106 records of a file's bytes; raises FormatError for a file that cannot be read,
// so that nothing is taken from a half-read file.
Decoded decode(std::string_view bytes);

// The decimal separator of the other convention: "," where the user's is ".", "." where it
// is ",", empty for any other separator.
std::string foreignSeparator(std::string_view decimalSeparator);

// A file written with the other separator is recognised by the sun-blind idle setting (row 15),
// an SNVT_setting text that always holds decimal numbers: it contains the foreign separator.
bool needsConversion(const Values& values, std::string_view foreign);

// The text with every foreign separator replaced by the user's.
std::string convertSeparators(std::string_view text, std::string_view foreign,
                              std::string_view decimalSeparator);

// The property rows whose loading is checked against the bindings of the channel's multi
// outputs: their NvoTable rows (one for the type rows, both for the device-type row); empty
// for every other row.
std::vector<int> boundOutputsOf(int row);

}  // namespace parfile
