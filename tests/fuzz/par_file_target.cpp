// The parameter file reader: a file is read whole or refused at the record it fails at, and
// what was read is written and read back unchanged.

#include "model/par_format.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int parFile(const uint8_t* data, size_t size) {
    parfile::Decoded decoded;
    const bool read =
        refusedWithReason([&] { decoded = parfile::decode(text(data, size)); },
                          [&](const platform::Error& e) {
                              const auto* f = dynamic_cast<const parfile::FormatError*>(&e);
                              return f && f->record() >= 0 && f->record() < parfile::kRecordCount &&
                                     f->offset() <= size;
                          });
    if (!read) return 0;
    const parfile::Values& v = decoded.values;
    const parfile::Decoded again = parfile::decode(parfile::encode(v));
    if (again.values.rows != v.rows || again.values.elements != v.elements ||
        again.trailingBytes != 0)
        fault("the values read do not survive a save and a load");
    for (const char* sep : {",", "."}) {
        const std::string foreign = parfile::foreignSeparator(sep);
        if (!parfile::needsConversion(v, foreign)) continue;
        for (const auto& row : v.rows)
            if (row) (void)parfile::convertSeparators(*row, foreign, sep);
    }
    return 0;
}

}  // namespace fuzz
