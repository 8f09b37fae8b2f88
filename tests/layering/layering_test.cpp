// The folders form layers: a folder includes only its own headers and those of the layers below
// it. A header of a higher layer included from below fails here, naming the file and the line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string folder;                // a source folder, relative to the source tree
    std::vector<std::string> allowed;  // include prefixes it may use besides its own folder
    std::vector<std::string> denied;   // prefixes it must not use even though allowed covers them
};

// The Qt renderer is the only user of Qt; the simulator is reached only by its own folder, its
// tests and the director's simulator commands (tools/qbx), through the service's interfaces
// (platform/netdb) everywhere else.
const std::string kSim = "platform/netdb/sim/";
const std::vector<Layer> kLayers = {
    {"platform/", {}, {kSim}},
    {"text/", {"platform/"}, {kSim}},
    {"model/", {"platform/", "text/"}, {kSim}},
    {"editor/", {"platform/", "text/", "model/"}, {kSim}},
    {"transfer/", {"platform/", "text/", "model/", "editor/"}, {kSim}},
    {"features/", {"platform/", "text/", "model/", "editor/"}, {kSim}},
    {"plugin/", {"platform/", "text/", "model/", "editor/", "transfer/", "features/"}, {kSim}},
    {"devctrls/", {"platform/"}, {kSim}},
    {"tools/qbx/", {"platform/"}, {}},
};

const std::regex kProjectInclude(R"(^\s*#\s*include\s*"([a-z_]+/[^"]*)\")");
const std::regex kQtInclude(R"(^\s*#\s*include\s*<Q[A-Za-z]*[/>])");

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// "file:line: includes X" for every include of `file` that its layer does not allow.
std::vector<std::string> violations(const fs::path& root, const fs::path& file,
                                    const Layer& layer) {
    std::vector<std::string> found;
    const std::string rel = fs::relative(file, root).generic_string();
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        const std::string where = rel + ":" + std::to_string(n) + ": ";
        if (std::regex_search(line, m, kQtInclude) && !startsWith(rel, "platform/qt/"))
            found.push_back(where + "includes a Qt header outside platform/qt");
        if (!std::regex_search(line, m, kProjectInclude)) continue;
        const std::string target = m[1];
        bool ok = startsWith(target, layer.folder);
        for (const auto& a : layer.allowed) ok = ok || startsWith(target, a);
        // A denied folder may include itself.
        for (const auto& d : layer.denied)
            ok = ok && (!startsWith(target, d) || startsWith(rel, d));
        if (!ok) found.push_back(where + "includes " + target);
    }
    return found;
}

TEST(Layering, NoFolderIncludesALayerAboveIt) {
    const fs::path root = QBX_TEST_SOURCE_DIR;
    std::vector<std::string> all;
    int files = 0;
    for (const auto& layer : kLayers) {
        const fs::path dir = root / layer.folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            for (auto& v : violations(root, entry.path(), layer)) all.push_back(std::move(v));
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found below " << root;
    for (const auto& v : all) ADD_FAILURE() << v;
}

// The check itself: a file of a lower layer that includes a higher one is reported.
TEST(Layering, AnIncludeOfAHigherLayerIsReported) {
    const test_support::TempFolder folder("layering");
    const fs::path dir = folder.path();
    fs::create_directories(dir / "model");
    const fs::path file = dir / "model" / "bad.cpp";
    std::ofstream(file)
        << "#include \"model/catalogue.h\"\n#include \"editor/fmain.h\"\n"
           "#include <QWidget>\n#include \"platform/netdb/sim/polling_monitor.h\"\n";
    const auto found = violations(dir, file, kLayers[2]);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "model/bad.cpp:2: includes editor/fmain.h");
    EXPECT_EQ(found[1], "model/bad.cpp:3: includes a Qt header outside platform/qt");
    EXPECT_EQ(found[2], "model/bad.cpp:4: includes platform/netdb/sim/polling_monitor.h");
}

}  // namespace
