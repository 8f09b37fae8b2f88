/*
 * Converts parameter sets to and from the three file formats, and picks a format from a name or an
 * extension. The encoders walk every catalogue row in order and write each row's reference, owner,
 * name and type from rowInfo next to its value; the button-function row is written as nine element
 * values. The decoders accept rows in any order and allow rows to be left out. They check each row
 * number, and any reference given, against the catalogue, and throw kInvalidValue through
 * unreadable on the first problem. The par format is handed to parfile, and readSetFile puts the
 * file's path in front of any decode error.
 */
#include "features/fleet/set_files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/paths.h"

namespace fleet {
namespace {

[[noreturn]] void unreadable(const std::string& what) {
    throw platform::Error(platform::errc::kInvalidValue, "fleet", what);
}

constexpr int kDi = model::kCpDiConfigRow;

// --- JSON ---

nlohmann::json jsonOf(const parfile::Record& r) { return r ? nlohmann::json(*r) : nullptr; }

parfile::Record recordOf(const nlohmann::json& v, const std::string& where) {
    // JSON null reads back as no value, which matches what jsonOf writes for an empty record.
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) unreadable(where + ": a value is a text or null");
    return v.get<std::string>();
}

std::string encodeJson(const Set& set) {
    nlohmann::json rows = nlohmann::json::array();
    for (int row = 0; row < model::kCpRows; ++row) {
        const RowInfo& info = rowInfo(row);
        nlohmann::json r = {{"row", row},
                            {"reference", info.reference},
                            {"owner", info.owner},
                            {"name", info.name},
                            {"type", info.type}};
        // Row kDi stores its nine elements under "elements" and writes no "value"; on decoding,
        // the row's value is restored from element 0.
        if (row == kDi) {
            r["elements"] = nlohmann::json::array();
            for (const auto& e : set.elements) r["elements"].push_back(jsonOf(e));
        } else {
            r["value"] = jsonOf(set.rows[row]);
        }
        rows.push_back(r);
    }
    // Indented by two spaces and ended with a newline.
    return nlohmann::json{{"rows", rows}}.dump(2) + "\n";
}

// The row a file's entry names; its reference, when given, must be the catalogue's.
int checkedRow(int row, const std::string& reference, const std::string& where) {
    if (row < 0 || row >= model::kCpRows)
        unreadable(where + ": there is no row " + std::to_string(row));
    // A reference is optional. An empty one skips the check, and a given one must match, so an
    // entry whose row number and reference disagree is refused instead of landing in the wrong
    // row.
    if (!reference.empty() && reference != rowInfo(row).reference)
        unreadable(where + ": row " + std::to_string(row) + " is " + rowInfo(row).reference +
                   ", not " + reference);
    return row;
}

Set decodeJson(std::string_view bytes) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        unreadable(std::string("not a JSON set: ") + e.what());
    }
    if (!doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array())
        unreadable("not a JSON set: it has no \"rows\"");
    Set set;
    // Entries may come in any order. A row given twice keeps its last entry, and rows not given
    // stay without a value.
    for (const auto& r : doc["rows"]) {
        if (!r.is_object() || !r.contains("row") || !r["row"].is_number_integer())
            unreadable("a JSON row has no number \"row\"");
        const std::string where = "JSON row " + std::to_string(r["row"].get<int>());
        const int row = checkedRow(r["row"].get<int>(), r.value("reference", std::string()), where);
        if (row == kDi) {
            // A missing "elements" key becomes an empty array, which fails the size check, so row
            // kDi must list all nine elements.
            const auto& e = r.value("elements", nlohmann::json::array());
            if (!e.is_array() || e.size() != model::kChannelCount)
                unreadable(where + ": \"elements\" holds the nine button functions");
            for (int j = 0; j < model::kChannelCount; ++j)
                set.elements[j] = recordOf(e[static_cast<size_t>(j)], where);
            // The file carries only the elements, so the row's own value is set from element 0.
            set.rows[row] = set.elements[0];
        } else {
            // A missing "value" key is read as null, that is, as no value.
            set.rows[row] = recordOf(r.value("value", nlohmann::json()), where);
        }
    }
    return set;
}

// --- CSV ---

const char* const kCsvHeader = "row,element,reference,owner,name,type,value";

void csvField(std::string& out, const std::string& text, bool quoteEmpty) {
    // An empty value is quoted so it reads back as an empty text rather than as no value. A comma,
    // quote or line break also forces quotes.
    const bool quote =
        (quoteEmpty && text.empty()) || text.find_first_of(",\"\r\n") != std::string::npos;
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    // Quotes inside the text are doubled: a"b is written as "a""b".
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    out += '"';
}

void csvLine(std::string& out, int row, int element, const parfile::Record& value) {
    const RowInfo& info = rowInfo(row);
    // The element column is empty except on row kDi.
    out += std::to_string(row) + "," + (element < 0 ? "" : std::to_string(element)) + ",";
    for (const std::string* f : {&info.reference, &info.owner, &info.name, &info.type}) {
        csvField(out, *f, false);
        out += ',';
    }
    // A missing value leaves the last field empty and unquoted; an empty text is written as "".
    if (value) csvField(out, *value, true);
    out += "\n";
}

std::string encodeCsv(const Set& set) {
    std::string out = std::string(kCsvHeader) + "\n";
    for (int row = 0; row < model::kCpRows; ++row) {
        if (row == kDi)
            for (int j = 0; j < model::kChannelCount; ++j) csvLine(out, row, j, set.elements[j]);
        else
            csvLine(out, row, -1, set.rows[row]);
    }
    return out;
}

// One field of a CSV record; nullopt for an unquoted empty field.
using CsvRecord = std::vector<parfile::Record>;

// The records of a CSV text (RFC 4180: quoted fields may hold commas, quotes and line breaks).
std::vector<CsvRecord> parseCsv(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    bool quoted = false;  // the field began with a quote: it is a text, even an empty one
    auto endField = [&] {
        // An unquoted empty field is no value; a quoted field, even "", is a text.
        record.push_back(quoted || !field.empty() ? parfile::Record(field) : std::nullopt);
        field.clear();
        quoted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A quote opens a quoted field only at the start of a field. After the closing quote,
        // quoted stays true, so any further characters are appended as plain text.
        if (c == '"' && field.empty() && !quoted) {
            quoted = true;
            for (++i;; ++i) {
                if (i >= text.size()) unreadable("a CSV field's quotes are not closed");
                if (text[i] != '"') {
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
        } else if (c == ',') {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CRLF counts as one line end, and a lone CR or LF also ends a record; an empty line
            // becomes a record holding one null field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endField();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += c;
        }
    }
    // A last line without a line end is still kept as a record; text that ends in a line break
    // adds no empty record.
    if (quoted || !field.empty() || !record.empty()) {
        endField();
        records.push_back(std::move(record));
    }
    return records;
}

int csvNumber(const parfile::Record& f, const std::string& what, int line) {
    try {
        size_t used = 0;
        // stoi must use the whole field: "12" gives 12, while "12a" is refused. A missing field
        // becomes "" and stoi throws before f is dereferenced.
        const int n = std::stoi(f.value_or(""), &used);
        if (used == f->size()) return n;
    } catch (const std::exception&) {
    }
    unreadable("CSV line " + std::to_string(line) + ": " + what + " is not a number");
}

Set decodeCsv(std::string_view bytes) {
    const auto records = parseCsv(bytes);
    // The header is recognised only by its first field "row" and by having at least seven fields;
    // the other column names are not compared.
    if (records.empty() || records[0].size() < 7 || records[0][0].value_or("") != "row")
        unreadable("not a CSV set: the first line is not \"" + std::string(kCsvHeader) + "\"");
    Set set;
    for (size_t i = 1; i < records.size(); ++i) {
        const auto& r = records[i];
        // Record 0 is the header, so record i is reported as line i + 1.
        const int line = static_cast<int>(i + 1);
        if (r.size() == 1 && !r[0]) continue;  // an empty line
        if (r.size() != 7)
            unreadable("CSV line " + std::to_string(line) + " has " + std::to_string(r.size()) +
                       " fields, not 7");
        const std::string where = "CSV line " + std::to_string(line);
        const int row = checkedRow(csvNumber(r[0], "the row", line), r[2].value_or(""), where);
        if (row == kDi) {
            const int j = csvNumber(r[1], "the element", line);
            if (j < 0 || j >= model::kChannelCount) unreadable(where + ": the element is 0 to 8");
            // Each element line sets one element and then refreshes the row from element 0, so the
            // nine lines may come in any order.
            set.elements[j] = r[6];
            set.rows[row] = set.elements[0];
        } else {
            set.rows[row] = r[6];
        }
    }
    return set;
}

}  // namespace

Format formatNamed(std::string_view name) {
    if (name == "par") return Format::Par;
    if (name == "json") return Format::Json;
    if (name == "csv") return Format::Csv;
    unreadable("the format is par, json or csv, not \"" + std::string(name) + "\"");
}

namespace {
std::string lowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Compared in lower case, so .JSON and .Csv are recognised as well.
    std::ranges::transform(ext, ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
}  // namespace

Format formatOfPath(const std::filesystem::path& path) {
    const std::string ext = lowerExtension(path);
    if (ext == ".json") return Format::Json;
    if (ext == ".csv") return Format::Csv;
    // Any other extension, or none at all, is read as par.
    return Format::Par;
}

bool looksLikeSetFile(const std::string& word) {
    const std::string ext = lowerExtension(word);
    // The extension test needs no file access; a word with any other extension counts only if it
    // names an existing regular file.
    return ext == ".par" || ext == ".json" || ext == ".csv" ||
           std::filesystem::is_regular_file(word);
}

std::string encodeSet(const Set& set, Format format) {
    switch (format) {
        case Format::Json:
            return encodeJson(set);
        case Format::Csv:
            return encodeCsv(set);
        case Format::Par:
            break;
    }
    // Par, and any value outside the three enumerators, goes to the par encoder.
    return parfile::encode(set);
}

Set decodeSet(std::string_view bytes, Format format) {
    switch (format) {
        case Format::Json:
            return decodeJson(bytes);
        case Format::Csv:
            return decodeCsv(bytes);
        case Format::Par:
            break;
    }
    return parfile::decode(bytes).values;
}

void writeSetFile(const std::filesystem::path& path, const Set& set, Format format) {
    platform::writeFileAtomically(path, encodeSet(set, format));
}

Set readSetFile(const std::filesystem::path& path) {
    const std::string bytes = platform::readFile(path);
    try {
        return decodeSet(bytes, formatOfPath(path));
    } catch (const platform::Error& e) {
        throw platform::Error(e.number, "fleet", path.string() + ": " + e.description);
    }
}

Set withSeparator(Set set, std::string_view decimalSeparator) {
    const std::string foreign = parfile::foreignSeparator(decimalSeparator);
    // Rows are converted only when needsConversion reports the foreign separator in use.
    if (!parfile::needsConversion(set, foreign)) return set;
    for (int row = 0; row < model::kCpRows; ++row)
        if (row != model::kCpReceiveLedRow && row != kDi && set.rows[row])
            set.rows[row] = parfile::convertSeparators(*set.rows[row], foreign, decimalSeparator);
    return set;
}

}  // namespace fleet
