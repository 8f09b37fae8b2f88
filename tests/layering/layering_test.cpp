// The folders form layers: a folder includes only its own headers and those of the layers below
// it. A header of a higher layer included from below fails here, naming the file and the line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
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
// (platform/netdb) everywhere else. Inside platform/, core is the bottom; registry, shell,
// catalog, ui and print stand on it; automation, qt and netdb on those. The model runs without
// a window, so it includes nothing of the toolkit.
const std::string kSim = "platform/netdb/sim/";
const std::string kCore = "platform/core/";
const std::vector<std::string> kPlatformBase = {
    kCore,          "platform/registry/", "platform/shell/", "platform/catalog/",
    "platform/ui/", "platform/print/"};
std::vector<std::string> platformBaseAnd(std::vector<std::string> more) {
    more.insert(more.begin(), kPlatformBase.begin(), kPlatformBase.end());
    return more;
}
const std::vector<Layer> kLayers = {
    {kCore, {}, {}},
    {"platform/registry/", {kCore}, {}},
    {"platform/shell/", {kCore}, {}},
    {"platform/catalog/", {kCore}, {}},
    {"platform/ui/", {kCore}, {}},
    {"platform/print/", {kCore}, {}},
    {"platform/automation/", platformBaseAnd({}), {}},
    {"platform/qt/", platformBaseAnd({}), {}},
    {"platform/netdb/", platformBaseAnd({"platform/automation/"}), {kSim}},
    {"text/", {"platform/"}, {kSim}},
    {"model/", {"platform/", "text/"}, {kSim, "platform/ui/", "platform/qt/"}},
    {"editor/", {"platform/", "text/", "model/"}, {kSim}},
    {"transfer/", {"platform/", "text/", "model/", "editor/"}, {kSim}},
    // The write rules use no controls and no boxes: the command line reuses them without windows.
    {"transfer/rules/", {"platform/", "text/", "model/"}, {kSim, "platform/ui/"}},
    {"features/", {"platform/", "text/", "model/", "editor/"}, {kSim}},
    // The fleet commands run without a window: the model and the transfer's write rules only.
    {"features/fleet/",
     {"platform/", "text/", "model/", "transfer/rules/"},
     {kSim, "platform/ui/", "platform/qt/"}},
    {"plugin/", {"platform/", "text/", "model/", "editor/", "transfer/", "features/"}, {kSim}},
    {"devctrls/", {"platform/"}, {kSim}},
    // The command line reuses the model, the write rules and the fleet commands, never the
    // editor or the toolkit's windows (only its request server for scripts).
    {"tools/qbx/",
     {"platform/", "text/", "model/", "transfer/rules/", "features/fleet/"},
     {"platform/qt/", "platform/ui/form", "platform/ui/control"}},
};

// A file belongs to the most specific layer whose folder holds it (transfer/rules/ is not
// transfer/).
bool inDeeperLayer(const std::string& rel, const Layer& layer) {
    for (const auto& other : kLayers)
        if (other.folder.size() > layer.folder.size() && other.folder.starts_with(layer.folder) &&
            rel.starts_with(other.folder))
            return true;
    return false;
}

const Layer& layerOf(const std::string& folder) {
    for (const auto& layer : kLayers)
        if (layer.folder == folder) return layer;
    throw std::invalid_argument("no layer " + folder);
}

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
            if (inDeeperLayer(fs::relative(entry.path(), root).generic_string(), layer)) continue;
            ++files;
            for (auto& v : violations(root, entry.path(), layer)) all.push_back(std::move(v));
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found below " << root;
    for (const auto& v : all) ADD_FAILURE() << v;
}

// Every folder of platform/ has its place in the order.
TEST(Layering, EveryPlatformFolderHasALayer) {
    const fs::path platform = fs::path(QBX_TEST_SOURCE_DIR) / "platform";
    for (const auto& entry : fs::directory_iterator(platform)) {
        if (!entry.is_directory()) continue;
        const std::string folder = "platform/" + entry.path().filename().string() + "/";
        EXPECT_NO_THROW(layerOf(folder)) << folder << " is missing from the layer table";
    }
}

// The check itself: a file of a lower layer that includes a higher one is reported.
TEST(Layering, AnIncludeOfAHigherLayerIsReported) {
    const test_support::TempFolder folder("layering");
    const fs::path dir = folder.path();
    struct Case {
        std::string folder, file, includes;
        std::vector<std::string> expected;
    } cases[] = {
        {"model/",
         "model/bad.cpp",
         "#include \"model/catalogue.h\"\n#include \"editor/fmain.h\"\n#include <QWidget>\n"
         "#include \"platform/netdb/sim/polling_monitor.h\"\n#include \"platform/ui/form.h\"\n",
         {"model/bad.cpp:2: includes editor/fmain.h",
          "model/bad.cpp:3: includes a Qt header outside platform/qt",
          "model/bad.cpp:4: includes platform/netdb/sim/polling_monitor.h",
          "model/bad.cpp:5: includes platform/ui/form.h"}},
        {kCore,
         "platform/core/bad.cpp",
         "#include \"platform/core/error.h\"\n#include \"platform/ui/form.h\"\n",
         {"platform/core/bad.cpp:2: includes platform/ui/form.h"}},
        {"platform/ui/",
         "platform/ui/bad.h",
         "#include \"platform/registry/registry.h\"\n#include \"platform/netdb/network.h\"\n",
         {"platform/ui/bad.h:1: includes platform/registry/registry.h",
          "platform/ui/bad.h:2: includes platform/netdb/network.h"}},
        {"platform/netdb/",
         "platform/netdb/bad.cpp",
         "#include \"platform/automation/dispatch.h\"\n#include \"platform/qt/renderer.h\"\n",
         {"platform/netdb/bad.cpp:2: includes platform/qt/renderer.h"}},
        {"tools/qbx/",
         "tools/qbx/bad.cpp",
         "#include \"features/fleet/compare.h\"\n#include \"transfer/rules/write_rules.h\"\n"
         "#include \"editor/fmain.h\"\n#include \"features/parfile/parameter_files.h\"\n"
         "#include \"transfer/apply.h\"\n#include \"platform/ui/form.h\"\n",
         {"tools/qbx/bad.cpp:3: includes editor/fmain.h",
          "tools/qbx/bad.cpp:4: includes features/parfile/parameter_files.h",
          "tools/qbx/bad.cpp:5: includes transfer/apply.h",
          "tools/qbx/bad.cpp:6: includes platform/ui/form.h"}},
        {"features/fleet/",
         "features/fleet/bad.cpp",
         "#include \"transfer/rules/write_rules.h\"\n#include \"editor/session.h\"\n",
         {"features/fleet/bad.cpp:2: includes editor/session.h"}},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / c.file;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << c.includes;
        EXPECT_EQ(violations(dir, file, layerOf(c.folder)), c.expected) << c.file;
    }
}

}  // namespace
