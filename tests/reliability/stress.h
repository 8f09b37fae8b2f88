#pragma once
// `make stress` sets QBX_STRESS=1: the reliability tests then run their full counts.

#include <cstdlib>
#include <string_view>

namespace test_support {

inline bool stressRun() {
    const char* s = std::getenv("QBX_STRESS");
    return s && std::string_view(s) == "1";
}

}  // namespace test_support
