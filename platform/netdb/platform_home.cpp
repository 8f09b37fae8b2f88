/*
 * Sets up a platform home and finds files in it: initPlatformHome records the platform folder and
 * the field bus library in the home's registry, sets the decimal separator, creates the folder
 * tree, copies the XIF and type files from the first data directory that has them, and opens the
 * network database once. xifImportFile and variantTemplate read the registered platform folder
 * back, so initPlatformHome must have run first; variantTemplate reuses or imports a device
 * template for a variant from the fixed table.
 */
#include "platform/netdb/platform_home.h"

#include <cstdlib>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/netdb/device_template.h"
#include "platform/netdb/field_bus.h"
#include "platform/netdb/network.h"
#include "platform/netdb/object_server.h"
#include "platform/registry/registry.h"

namespace netdb {
namespace fs = std::filesystem;

const std::vector<XifVariant>& xifVariants() {
    // Searched by variant number through xifVariant, which returns null for a number not in the
    // table.
    static const std::vector<XifVariant> table = {
        {8, "9FFF3C4600860408", "Korvane mbxn_9_1_01", "MBX-440\\mbxn_9_1_01\\mbxn_9_1_01.XIF"},
        {9, "9FFF3C4600860409", "Korvane mbxn_9_1_02", "MBX-440\\mbxn_9_1_02\\mbxn_9_1_02.XIF"},
        {13, "9FFF3C460086040D", "Korvane mbxn_9_1_02_QZ7000",
         "MBX-440\\mbxn_9_1_02_QZ7000\\mbxn_9_1_02_QZ7000.XIF"},
    };
    return table;
}

const XifVariant* xifVariant(int variant) {
    for (const auto& v : xifVariants())
        if (v.variant == variant) return &v;
    return nullptr;
}

std::vector<fs::path> defaultDataDirs() {
    std::vector<fs::path> dirs;
    // Order is priority: the environment variable first, then the directories compiled in; an
    // empty variable is ignored.
    if (const char* d = std::getenv("QBX_DATA_DIR"); d && *d) dirs.emplace_back(d);
#ifdef QBX_SOURCE_DATA_DIR
    dirs.emplace_back(QBX_SOURCE_DATA_DIR);
#endif
#ifdef QBX_SHARE_DATA_DIR
    dirs.emplace_back(QBX_SHARE_DATA_DIR);
#endif
    return dirs;
}

namespace {
fs::path importFolder(const fs::path& platform) { return platform / "Import" / "Korvane"; }

// Copies a file unless the target has the same bytes already.
void install(const fs::path& from, const fs::path& to) {
    std::string bytes = platform::readFile(from);
    // Comparing bytes first leaves an unchanged file untouched on a repeated init.
    if (fs::exists(to) && platform::readFile(to) == bytes) return;
    fs::create_directories(to.parent_path());
    platform::writeFileAtomically(to, bytes);
}

// Copies every file below `from` to the same place below `to`.
std::vector<fs::path> installTree(const fs::path& from, const fs::path& to) {
    std::vector<fs::path> installed;
    // Non-regular entries are skipped; targets keep the layout relative to `from`, so from/a/b.XIF
    // lands at to/a/b.XIF.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        fs::path target = to / entry.path().lexically_relative(from);
        install(entry.path(), target);
        // Files already up to date are reported as installed too.
        installed.push_back(target);
    }
    return installed;
}
}  // namespace

HomeReport initPlatformHome(const fs::path& home, const HomeOptions& options) {
    HomeReport report;
    fs::create_directories(home);
    platform::Registry reg(home / "registry.db");

    fs::path platformDir = platformFolder(home);
    // An already registered platform folder is kept, so a repeated init does not move it.
    if (platformDir.empty()) {
        platformDir = home / "platform";
        reg.setString(platform::Hive::Machine, kPlatformKey, kPlatformValue, platformDir.string());
    }
    report.platformFolder = platformDir;
    reg.setString(platform::Hive::Machine, kFieldBusKey, kFieldBusValue, QBX_FIELD_BUS_LIBRARY);

    const char* intl = "Control Panel\\International";
    // Example: "." is stored, while "" or ".." is rejected; with no option an existing user
    // setting stays and only a missing one becomes a comma.
    if (options.decimalSeparator) {
        if (options.decimalSeparator->size() != 1)
            throw platform::Error(platform::errc::kInvalidValue, "qbx",
                                  "The decimal separator must be one character, not \"" +
                                      *options.decimalSeparator + "\"");
        reg.setString(platform::Hive::User, intl, "sDecimal", *options.decimalSeparator);
    } else if (!reg.hasValue(platform::Hive::User, intl, "sDecimal")) {
        reg.setString(platform::Hive::User, intl, "sDecimal", ",");
    }

    fs::create_directories(importFolder(platformDir));
    fs::create_directories(platformDir / "Types");
    fs::create_directories(platformDir / "PlugIns" / "Korvane" / "MBX-440");

    auto dirs = options.dataDirs.empty() ? defaultDataDirs() : options.dataDirs;
    for (const auto& dir : dirs) {
        // Only the first directory with an xif subfolder is used, and its Types folder only from
        // that same directory.
        if (!fs::is_directory(dir / "xif")) continue;
        report.xifSource = dir / "xif";
        report.xifInstalled = installTree(report.xifSource, importFolder(platformDir));
        // The plug-in's resource files are put in place but not added to the catalogue's
        // index: registering the plug-in does that.
        if (fs::is_directory(dir / "Types"))
            report.resourcesInstalled = installTree(dir / "Types", platformDir / "Types");
        break;
    }

    ObjectServer server(home);
    server.Open();  // creates or migrates the network database
    server.Close();
    return report;
}

fs::path platformFolder(const fs::path& home) {
    platform::Registry reg(home / "registry.db");
    std::string p = reg.getString(platform::Hive::Machine, kPlatformKey, kPlatformValue);
    return p.empty() ? fs::path() : fs::path(platform::toNativePath(p));
}

fs::path xifImportFile(const fs::path& home, const XifVariant& v) {
    fs::path platformDir = platformFolder(home);
    if (platformDir.empty())
        throw platform::Error(platform::errc::kState, "netdb",
                              "The platform home " + home.string() +
                                  " has no platform folder: run \"qbx init\" first");
    return importFolder(platformDir) / platform::toNativePath(v.importPath);
}

std::shared_ptr<DeviceTemplate> variantTemplate(System& system, const fs::path& home,
                                                const XifVariant& v) {
    auto templates = system.TemplateLibrary().deviceTemplates();
    // A template found under the variant's program id is returned without importing.
    if (auto t = templates.find(v.programId)) return t;
    fs::path xif = xifImportFile(home, v);
    if (!fs::exists(xif))
        throw platform::Error(platform::errc::kNotFound, "netdb",
                              "The XIF file " + xif.string() + " of variant " +
                                  std::to_string(v.variant) + " is not installed");
    std::shared_ptr<DeviceTemplate> made;
    // Adding and importing run in one transaction, so a failed import is meant not to leave the
    // new template behind.
    system.store()->db().transaction([&] {
        std::string name = v.templateName;
        // A taken name gets a number appended: "X", then "X (1)", "X (2)", until one is free.
        for (int n = 1; templates.find(name); ++n)
            name = std::string(v.templateName) + " (" + std::to_string(n) + ")";
        made = templates.Add(name, 1);
        made->Import(xif);
    });
    return made;
}

}  // namespace netdb
