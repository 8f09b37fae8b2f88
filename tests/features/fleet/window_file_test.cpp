// A device's set exported as a parameter file is the file the main window's File menu saves for
// that device, byte for byte.

#include <gtest/gtest.h>

#include "features/fleet/set_files.h"
#include "model/cp_lookup.h"
#include "platform/core/paths.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/registration/resource_folder.h"
#include "tests/support/plugin_session.h"
#include "tests/support/temp_folder.h"

namespace fleet {
namespace {

class WindowFile : public test_support::PlugInSession {};

TEST_F(WindowFile, TheExportedParameterFileIsTheWindowsSave) {
    plugin::AddUserTypesToCatalogue();
    auto device = addDevice("A");
    director = std::make_unique<plugin::QBXPlugInAPI>();
    director->setNetworkName("Demo");
    startSimulator();
    platform::FailWithError fail;
    model::TransferState none;
    // Values besides the presets: a setpoint limit, a button function, a channel's sensor ID.
    for (auto [row, value] : {std::pair{0, "-2,5"}, {22, "1,8a,2b,3c"}})
        model::GetCpByTypeIndex(rowInfo(row).reference, device, none, fail)->SetValue(value);
    model::GetCpByTypeIndex(rowInfo(model::kCpDiConfigRow).reference, device, none, fail)
        ->SetElement(4, "2,0,0,1c");
    openDevice("A");
    main().show();
    const test_support::TempFolder folder("fleet-window");
    ui::headless().answerFile((folder / "window.par").string());
    ui::chooseMenu(main().mnuParameter_speichern);

    writeSetFile(folder / "export.par", readDevice(device, fail), Format::Par);
    const std::string saved = platform::readFile(folder / "window.par");
    ASSERT_GT(saved.size(), 212u);
    EXPECT_EQ(platform::readFile(folder / "export.par"), saved);
}

}  // namespace
}  // namespace fleet
