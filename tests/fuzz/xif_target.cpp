// The XIF reader: a file is read whole or refused with the file's name and the line at fault.

#include <cctype>

#include "platform/netdb/xif_parser.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int xif(const uint8_t* data, size_t size) {
    const std::string name = "fuzz.xif";
    refusedWithReason([&] { (void)netdb::parseXif(text(data, size), name); },
                      [&](const platform::Error& e) {
                          // "fuzz.xif:42: what is wrong"
                          const std::string& d = e.description;
                          if (!d.starts_with(name + ":")) return false;
                          size_t i = name.size() + 1;
                          const size_t digits = i;
                          while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i])))
                              ++i;
                          return i > digits && d.compare(i, 2, ": ") == 0 && d.size() > i + 2;
                      });
    return 0;
}

}  // namespace fuzz
