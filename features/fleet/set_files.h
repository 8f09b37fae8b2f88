#pragma once
// A parameter set as a file, in three formats:
//   par   the parameter file of the plug-in's File menu, byte for byte (model/par_format.h);
//   json  {"rows": [{"row", "reference", "owner", "name", "type", "value"}, ...]}, row 10 with
//         "elements" (its nine button functions) instead of "value"; null is a row without value;
//   csv   a header line and one line per row (nine for row 10, one per element) with the columns
//         row, element, reference, owner, name, type, value; an unquoted empty value is a row
//         without value, "" an empty text.
// Every format carries the same values, so a set converts between them without loss.

#include <filesystem>
#include <string>
#include <string_view>

#include "features/fleet/parameter_set.h"

namespace fleet {

enum class Format { Par, Json, Csv };

// "par", "json" or "csv"; throws platform::Error (kInvalidValue) for any other name.
Format formatNamed(std::string_view name);
// The format of a file's name extension (.par, .json, .csv, any case); Par for any other.
Format formatOfPath(const std::filesystem::path& path);
// Whether a command-line word names a set file rather than a device: it has one of the three
// extensions, or exists as a file.
bool looksLikeSetFile(const std::string& word);

std::string encodeSet(const Set& set, Format format);
// Throws platform::Error (kInvalidValue) naming what cannot be read; nothing is taken from a
// file that does not read to its end.
Set decodeSet(std::string_view bytes, Format format);

// Whole files: written at once (an interrupted write leaves the old file), read whole.
void writeSetFile(const std::filesystem::path& path, const Set& set, Format format);
Set readSetFile(const std::filesystem::path& path);

// A set read from a parameter file written with the other decimal separator, converted to
// `decimalSeparator` as loading it into the window does (row 11 and the elements stay).
Set withSeparator(Set set, std::string_view decimalSeparator);

}  // namespace fleet
