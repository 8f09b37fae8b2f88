// The value texts of every type: a text is parsed to its canonical form or refused naming the
// type, and a canonical text formats with either separator and parses back to itself. The
// model's editing inside value texts (state bits, byte lists) refuses with a reason or works.
//
// Input: byte 0 picks the type, byte 1 the separator (bit 0), the element count of an array
// (bits 1-2), a state bit or byte index (bits 3-6); the rest is the text.

#include <vector>

#include "model/value_text.h"
#include "platform/netdb/values/value_types.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace nv = netdb::values;
namespace {

const std::vector<std::string>& types() {
    static const std::vector<std::string> all = nv::knownTypes();
    return all;
}

// Runs fn, which must not fail at all.
template <class Fn>
auto mustWork(const char* what, const std::string& type, Fn fn) {
    try {
        return fn();
    } catch (const std::exception& e) {
        fault(std::string(what) + " of " + type + " failed on a canonical text: " + e.what());
    }
}

void roundTrip(const std::string& type, int elements, const std::string& canonical) {
    for (char sep : {'.', ','}) {
        const std::string shown = mustWork("formatting", type, [&] {
            return elements > 1 ? nv::formatArray(type, elements, canonical, sep)
                                : nv::format(type, canonical, sep);
        });
        const std::string back = mustWork("parsing a formatted text", type, [&] {
            return elements > 1 ? nv::parseArray(type, elements, shown, sep)
                                : nv::parse(type, shown, sep);
        });
        if (back != canonical)
            fault(type + ": \"" + canonical + "\" formats as \"" + shown + "\" with '" + sep +
                  "', which parses as \"" + back + "\"");
    }
}

}  // namespace

int valueTexts(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string& type = types()[data[0] % types().size()];
    const char sep = data[1] & 1 ? ',' : '.';
    const int elements = 1 + ((data[1] >> 1) & 3);
    const int index = (data[1] >> 3) & 15;
    const std::string input(text(data + 2, size - 2));
    const auto namesType = [&](const platform::Error& e) {
        return e.description.find(type) != std::string::npos;
    };

    std::string canonical;
    if (refusedWithReason([&] { canonical = nv::parse(type, input, sep); }, namesType))
        roundTrip(type, 1, canonical);
    if (elements > 1 &&
        refusedWithReason([&] { canonical = nv::parseArray(type, elements, input, sep); },
                          namesType))
        roundTrip(type, elements, canonical);
    refusedWithReason([&] { (void)nv::format(type, input, sep); }, namesType);
    const auto hasReason = [](const platform::Error&) { return true; };
    refusedWithReason([&] { (void)nv::typeNameOfDescriptor(input); }, hasReason);

    mustWork("StateBit", "a state text", [&] {
        return model::StateBit(input, true, index, sep == ',') +
               model::StateBit(input, false, index);
    });
    refusedWithReason([&] { (void)model::HexByteRead(input, index & 3); }, hasReason);
    refusedWithReason([&] { (void)model::HexByteWrite(input, index & 3, data[0]); }, hasReason);
    return 0;
}

}  // namespace fuzz
