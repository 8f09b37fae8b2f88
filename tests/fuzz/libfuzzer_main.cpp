// The entry libFuzzer calls; QBX_FUZZ_TARGET names the target of this executable.
#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::QBX_FUZZ_TARGET(data, size);
}
