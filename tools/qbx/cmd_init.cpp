// qbx init: creates or completes the platform home.
#include <iostream>

#include "platform/automation/class_registry.h"
#include "platform/netdb/platform_home.h"
#include "tools/qbx/cli.h"

namespace qbx {

// Every run calls initPlatformHome and registers the two classes again. Running it a second time
// after the XIF files have appeared therefore installs them without rebuilding the rest.
int runInit(Context& ctx, const Args& args) {
    netdb::HomeOptions options;
    if (const std::string* sep = args.option("decimal-separator")) options.decimalSeparator = *sep;
    // The searched directories are fetched only so they can be listed when no XIF source was
    // found.
    auto searched = netdb::defaultDataDirs();
    auto report = netdb::initPlatformHome(ctx.home(), options);
    // The device controls library's classes, so directors and the plug-in can create them by
    // identifier.
    for (const char* progId : {"WcxDevCtrs.ArvLog", "WcxDevCtrs.ArvStsBar"})
        automation::registerInprocServer(progId, QBX_WCXDEVCTRS_LIBRARY);

    // The JSON record gives installed paths in full but resources only as a count.
    if (args.json()) {
        nlohmann::json installed = nlohmann::json::array();
        for (const auto& p : report.xifInstalled) installed.push_back(p.string());
        printJson({{"home", ctx.home().string()},
                   {"platformFolder", report.platformFolder.string()},
                   {"xifSource", report.xifSource.string()},
                   {"xifInstalled", installed},
                   {"resourcesInstalled", report.resourcesInstalled.size()}});
        return 0;
    }
    std::cout << "Platform home " << ctx.home().string() << "\n"
              << "Platform folder " << report.platformFolder.string() << "\n";
    // There are three outcomes. An empty xifSource means no data folder with xif/ was found. A
    // source with nothing installed means the folder lacks the MBX-440 files. Otherwise each
    // installed file is listed.
    if (report.xifSource.empty()) {
        std::cout << "No XIF files installed: no data folder with xif/ found (searched";
        for (const auto& d : searched) std::cout << " " << d.string();
        std::cout << "); run qbx init again once they are there\n";
    } else if (report.xifInstalled.empty()) {
        std::cout << "No XIF files installed: " << report.xifSource.string()
                  << " holds none of the MBX-440 files yet\n";
    } else {
        for (const auto& p : report.xifInstalled) std::cout << "XIF file " << p.string() << "\n";
    }
    // Resource files are listed in all three cases.
    for (const auto& p : report.resourcesInstalled)
        std::cout << "Resource file " << p.string() << "\n";
    return 0;
}

}  // namespace qbx
