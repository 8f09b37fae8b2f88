// Opening documents and links: a missing file fails naming it, links pass unchecked, and in
// record-only mode each request is kept with its window style.

#include "platform/shell/open_document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/error.h"
#include "tests/support/temp_folder.h"

namespace shell {
namespace {

TEST(OpenDocument, RecordsFilesAndLinksAndRefusesAMissingFile) {
    setRecordOnly(true);
    clearOpenRequests();
    const test_support::TempFolder folder("open_document");
    const auto file = folder / "readme.txt";
    std::ofstream(file) << "readme";
    openDocument(file.string(), vbMaximizedFocus);
    openDocument("mailto:info@example.org");
    try {
        openDocument((file.parent_path() / "qbx_no_such_file.pdf").string());
        FAIL() << "a missing file opened";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("qbx_no_such_file.pdf"), std::string::npos);
    }
    EXPECT_EQ(openRequests(),
              (std::vector<OpenRequest>{{file.string(), vbMaximizedFocus},
                                        {"mailto:info@example.org", vbNormalFocus}}));
    EXPECT_TRUE(std::filesystem::is_directory(programFolder()));
}

}  // namespace
}  // namespace shell
