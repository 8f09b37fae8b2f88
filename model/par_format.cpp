/*
 * Encodes and decodes the parameter file and holds the helpers used when a file is loaded. encode
 * walks the property rows in order and, at kCpDiConfigRow, writes the element records in place of
 * that row, so every later row's record index moves up by eight, as recordOfRow computes. decode
 * walks the same order with a Reader that consumes the bytes one after another and throws
 * FormatError at the first bad record, naming that record's index and the byte where it starts.
 * Texts are Windows-1252 in the file and UTF-8 in memory; needsConversion and convertSeparators
 * take the foreign separator that foreignSeparator returns.
 */
#include "model/par_format.h"

#include "platform/core/codepage.h"
#include "platform/core/paths.h"

namespace parfile {
namespace {

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void putRecord(std::string& out, const Record& record) {
    // A missing value becomes the two-byte empty record, which has no length field.
    if (!record) {
        put16(out, kEmptyType);
        return;
    }
    // The text is converted before it is measured, so the length field counts file bytes, and a
    // multi-byte UTF-8 character counts as one byte.
    std::string bytes = platform::utf8ToCp1252(*record);
    if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);  // the length has 16 bits
    put16(out, kTextType);
    put16(out, static_cast<uint16_t>(bytes.size()));
    out += bytes;
}

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // Reads the record that starts at the current position; `index` is used only in error
    // messages.
    Record record(int index) {
        const size_t start = at_;
        const uint16_t type = take16(index, start);
        if (type == kEmptyType) return std::nullopt;
        if (type != kTextType)
            throw FormatError(Fault::UnknownType, index, start,
                              "record " + std::to_string(index) + " at byte " +
                                  std::to_string(start) + " has the unknown type code " +
                                  std::to_string(type));
        const uint16_t length = take16(index, start);
        // Compares the bytes that remain with length instead of adding at_ + length, which cannot
        // go wrong because at_ never passes the size.
        if (bytes_.size() - at_ < length) throw truncated(index, start);
        std::string text = platform::cp1252ToUtf8(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }

    size_t left() const { return bytes_.size() - at_; }

  private:
    // At the very start of a record with no bytes left, the file just holds too few records
    // (Short); any other shortage, such as one byte of a type code or a length field, is a cut-off
    // record (Truncated).
    uint16_t take16(int index, size_t start) {
        if (left() < 2) {
            if (at_ == start && at_ == bytes_.size())
                throw FormatError(Fault::Short, index, start,
                                  "the file ends after " + std::to_string(index) + " of " +
                                      std::to_string(kRecordCount) + " records");
            throw truncated(index, start);
        }
        const auto lo = static_cast<unsigned char>(bytes_[at_]);
        const auto hi = static_cast<unsigned char>(bytes_[at_ + 1]);
        at_ += 2;
        // Low byte first: the bytes 0x08 0x00 give type 8.
        return static_cast<uint16_t>(lo | (hi << 8));
    }

    FormatError truncated(int index, size_t start) const {
        return FormatError(Fault::Truncated, index, start,
                           "record " + std::to_string(index) + " at byte " + std::to_string(start) +
                               " is cut off by the end of the file");
    }

    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

FormatError::FormatError(Fault fault, int record, size_t offset, std::string message)
    : platform::Error(platform::errc::kInvalidValue, "parfile", std::move(message)),
      fault_(fault),
      record_(record),
      offset_(offset) {}

std::string encode(const Values& values) {
    std::string out;
    for (int row = 0; row < model::kCpRows; ++row) {
        if (row == model::kCpDiConfigRow) {
            for (const auto& element : values.elements) putRecord(out, element);
        } else {
            putRecord(out, values.rows[row]);
        }
    }
    return out;
}

void save(const std::filesystem::path& path, const Values& values) {
    platform::writeFileAtomically(path, encode(values));
}

Decoded decode(std::string_view bytes) {
    Reader reader(bytes);
    Decoded d;
    for (int row = 0; row < model::kCpRows; ++row) {
        if (row == model::kCpDiConfigRow) {
            // The element records take indices recordOfElement(j), which count up from
            // kCpDiConfigRow.
            for (int j = 0; j < model::kChannelCount; ++j)
                d.values.elements[j] = reader.record(recordOfElement(j));
            // Row 10 has no record of its own, so after loading it gets element 0's text.
            d.values.rows[row] = d.values.elements[0];
        } else {
            d.values.rows[row] = reader.record(recordOfRow(row));
        }
    }
    // Bytes after the last record are counted, not rejected.
    d.trailingBytes = reader.left();
    return d;
}

std::string foreignSeparator(std::string_view decimalSeparator) {
    if (decimalSeparator == ".") return ",";
    if (decimalSeparator == ",") return ".";
    return {};
}

bool needsConversion(const Values& values, std::string_view foreign) {
    if (foreign.empty()) return false;
    // A missing idle setting reads as empty, so no conversion is made.
    const std::string idle = values.rows[model::kCpLastSunblindRow].value_or("");
    return idle.find(foreign) != std::string::npos;
}

std::string convertSeparators(std::string_view text, std::string_view foreign,
                              std::string_view decimalSeparator) {
    if (foreign.empty()) return std::string(text);
    std::string out;
    // Copies the stretch before each match and appends the user's separator in its place; when no
    // match is left, found is npos and substr takes the rest. Example: with foreign "," and user
    // ".", "1,5 2,0" becomes "1.5 2.0".
    for (size_t at = 0;;) {
        const size_t found = text.find(foreign, at);
        out += text.substr(at, found - at);
        if (found == std::string_view::npos) return out;
        out += decimalSeparator;
        at = found + foreign.size();
    }
}

// The channel comes from the row; a row before the first channel row or past the last channel
// gives none, and so does any channel row other than the two type rows and the device-type row.
std::vector<int> boundOutputsOf(int row) {
    if (row < model::kFirstChannelCpRow) return {};
    const int channel = (row - model::kFirstChannelCpRow) / model::kCpRowsPerChannel;
    if (channel >= model::kChannelCount) return {};
    const int out1 = model::channelNvoRow(channel, model::kChannelMultiOut1);
    const int out2 = model::channelNvoRow(channel, model::kChannelMultiOut2);
    if (row == model::channelCpRow(channel, model::kChannelNvType1)) return {out1};
    if (row == model::channelCpRow(channel, model::kChannelNvType2)) return {out2};
    if (row == model::channelCpRow(channel, model::kChannelDeviceType)) return {out1, out2};
    return {};
}

}  // namespace parfile
