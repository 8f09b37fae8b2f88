#pragma once
// The fuzz targets: each takes one input of arbitrary bytes, feeds it to one reader of outside
// data and checks what the reader promises. A reader may refuse an input only with a
// platform::Error whose description names what is wrong; anything else (another exception, a
// text it wrote that it cannot read back, a sanitizer report) is a fault. libFuzzer runs the
// targets (`make fuzz`); the replay test runs every input kept in tests/fuzz/corpus/<target>/.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/error.h"

namespace fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

int parFile(const uint8_t* data, size_t size);
int xif(const uint8_t* data, size_t size);
int valueTexts(const uint8_t* data, size_t size);
int directorScript(const uint8_t* data, size_t size);
int wireMessages(const uint8_t* data, size_t size);

struct NamedTarget {
    const char* name;  // the corpus folder's name
    Target run;
};
inline constexpr NamedTarget kTargets[] = {
    {"par_file", parFile},           {"xif", xif},
    {"values", valueTexts},          {"director_script", directorScript},
    {"wire_messages", wireMessages},
};

// Reports a fault: aborts under libFuzzer, so that the input is kept as a crash; the replay test
// installs a handler that throws instead, to name the input.
[[noreturn]] void fault(const std::string& what);
void setFaultHandler(std::function<void(const std::string&)> handler);

// Runs `read`; a platform::Error it raises must carry a description for which `names` holds.
// Returns true when `read` succeeded.
bool refusedWithReason(const std::function<void()>& read,
                       const std::function<bool(const platform::Error&)>& names);

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
