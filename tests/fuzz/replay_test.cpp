// Every input kept for the fuzz targets, the ones that once crashed among them, read again by
// its target in the plain build: none may fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/fuzz/fuzz_targets.h"

namespace {
namespace fs = std::filesystem;

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(FuzzCorpus, EveryKeptInputIsReadOrRefusedWithItsReason) {
    fuzz::setFaultHandler([](const std::string& what) { throw Fault(what); });
    const fs::path corpus = fs::path(QBX_TEST_SOURCE_DIR) / "tests/fuzz/corpus";
    for (const auto& target : fuzz::kTargets) {
        const fs::path folder = corpus / target.name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        int inputs = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            const std::string input = bytes.str();
            try {
                target.run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
            } catch (const Fault& f) {
                ADD_FAILURE() << entry.path() << ": " << f.what();
            }
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << target.name << " has no corpus";
        std::printf("%s: %d inputs replayed\n", target.name, inputs);
    }
}

}  // namespace
