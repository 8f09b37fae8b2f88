// Opening a device for configuration, from the director's "Configure" to the filled window: the
// resource questions, the resource look-up of the blocks, the state panel, reading every value
// with its Abort/Retry/Ignore, and leaving the window (Exit, close box, minimizing).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "editor/forms.h"
#include "editor/fprogress.h"
#include "editor/fstartbild.h"
#include "editor/status_panels.h"
#include "model/catalogue.h"
#include "model/change_set.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/sim_settings.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/opening/init_device.h"
#include "plugin/registration/resource_folder.h"
#include "tests/support/plugin_session.h"
#include "text/texts.h"

namespace plugin {
namespace {

namespace fs = std::filesystem;
using editor::kPanelState;

// Each test starts with registered resource files and a device "Office". A director object holds
// the network "Demo" open, and the simulator is running.
class DeviceOpeningTest : public test_support::PlugInSession {
  protected:
    // The fixture's director stays alive for the whole test, so the Exit tests count it as one
    // director holding an object.
    DeviceOpeningTest() {
        // The plug-in's resource files in the catalogue, as registering the plug-in leaves them.
        AddUserTypesToCatalogue();
        device = addDevice("Office");
        director = std::make_unique<QBXPlugInAPI>();
        director->setNetworkName("Demo");
        startSimulator();
    }

    // Panel 1 holds the device name, 2 the program, 3 the id and 4 the state text.
    std::string panel(int n) { return main().PlugInStatus.panel(n).text; }
    const std::vector<ui::ShownMessageBox>& boxes() { return ui::headless().boxes(); }
    // Queues answers for the headless message boxes in order, with times copies for a box that is
    // asked repeatedly.
    void answer(int a, int times = 1) {
        for (int i = 0; i < times; ++i) ui::headless().answer(a);
    }
    // Stores the device's fault settings in the simulator's settings in the server's database. An
    // empty Faults removes all faults.
    void faults(const netdb::sim::Faults& f) {
        netdb::sim::SimSettings settings(home.server().store()->db());
        auto s = settings.device(device->id());
        s.faults = f;
        settings.setDevice(device->id(), s);
    }
    // Reads the device's current value for a catalogue row through its reference. It is a device
    // access, so it is subject to the faults.
    std::string deviceValue(int row) {
        return session().GetCpByTypeIndex(session().catalogue.CpTable[row].CpRef)->Value();
    }
    // A resource file of the device's own program (scope 6) that also defines the sensor profile.
    fs::path addProgramResources(int revision = 1) {
        // The revision is part of the content: rewriting with another revision changes a file the
        // catalogue has already indexed.
        const auto file = home.writeFile(
            "platform/Types/User/Test/program.resources.json",
            R"({"format":"qbx-resources","version":1,"revision":)" + std::to_string(revision) +
                R"(,"programIdTemplate":"9FFF3C4600860409","scope":6,)"
                R"("profiles":[{"key":20010,"name":"mbxSensor","description":"sensor"}]})");
        return file;
    }
    // Opens the Types catalogue read-write, adds the folder, refreshes and closes. Only the status
    // of the last call is asserted.
    void indexFolder(const std::string& folder) {
        catalog::ResourceCatalog cat;
        int32_t handle = 0, status = 0;
        const std::string types = (home.platformFolder() / "Types").string();
        cat.open(types, catalog::kModeReadWrite, handle, status);
        cat.addFolder(handle, folder, status);
        cat.refresh(handle, status);
        cat.close(handle, status);
        ASSERT_EQ(status, 0);
    }
    // Gives the mode of a named block, which the look-up sets to the scope it chose (3 or 6 here).
    int blockMode(const std::string& name) {
        return device->Interface().UnifexObjects().Item(name)->Mode();
    }

    std::shared_ptr<netdb::AppDevice> device;
};

// After Configure, the state panel shows "Cnfg Online". Each CP field and catalogue row matches
// the device, nothing is marked as changed, and the blocks carry scope 3.
TEST_F(DeviceOpeningTest, ConfigureOpensTheDeviceWithEveryValueInItsField) {
    openDevice("Office");
    auto& form = main();
    EXPECT_EQ(panel(1), "Office");
    EXPECT_EQ(panel(2), "MBX-440");
    EXPECT_EQ(panel(3), "KernixID:  " + device->NodeId());
    EXPECT_EQ(panel(4), "Cnfg Online");
    EXPECT_TRUE(boxes().empty());
    const auto& cat = session().catalogue;
    ASSERT_EQ(cat.CpCount, model::kCpRows);
    for (int row = 0; row < cat.CpCount; ++row) {
        EXPECT_EQ(form.txtnci[row].text(), deviceValue(row)) << row;
        EXPECT_EQ(cat.CpTable[row].CpValue, deviceValue(row)) << row;
    }
    for (int n = 0; n < cat.NvoCount; ++n)
        EXPECT_EQ(form.txtNvo[n].text(), cat.NvoTable[n].NvoValue) << n;
    EXPECT_FALSE(form.txtnci[17].text().empty());
    // Nothing differs from the device; the look-up set every block to the resources' scope.
    EXPECT_FALSE(session().changes.applyEnabled());
    EXPECT_FALSE(form.cmdApply.enabled());
    EXPECT_EQ(blockMode("Sensor[4]"), 3);
    EXPECT_EQ(form.tabData.tab(), 0);
    EXPECT_EQ(form.chkMonitor.value(), ui::vbChecked);
    EXPECT_FALSE(editor::progressForm().isLoaded());
    EXPECT_FALSE(editor::splashForm().isLoaded());
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbDefault);
}

// Counts the reads of each value on their way to the simulator.
class ReadCounter : public netdb::DeviceBehaviour {
  public:
    explicit ReadCounter(std::shared_ptr<netdb::DeviceBehaviour> next) : next_(std::move(next)) {}
    void beforeAccess(const netdb::ValueAccess& a) override {
        using Kind = netdb::ValueAccess::Kind;
        // NV reads are keyed by their index as text and CP reads by their reference, in one map.
        if (a.kind == Kind::ReadNv) ++reads[std::to_string(a.nvIndex)];
        if (a.kind == Kind::ReadCp) ++reads[a.reference];
        next_->beforeAccess(a);
    }
    void afterWrite(const netdb::ValueAccess& a, const std::string& v) override {
        next_->afterWrite(a, v);
    }
    std::map<std::string, int> reads;

  private:
    std::shared_ptr<netdb::DeviceBehaviour> next_;
};

TEST_F(DeviceOpeningTest, AnOpeningReadsEachValueOfTheDeviceOnce) {
    // The counter wraps the fixture's simulator behaviour rather than replacing it.
    auto counter = std::make_shared<ReadCounter>(sim);
    main().wcxOS().SetDeviceBehaviour(counter);
    openDevice("Office");
    ASSERT_TRUE(boxes().empty());
    const auto& cat = session().catalogue;
    int total = 0;
    for (const auto& [value, reads] : counter->reads) {
        total += reads;
        // The button functions are read once more by the editor refresh, for all elements.
        const bool buttons = value == cat.CpTable[model::kCpDiConfigRow].CpRef;
        EXPECT_EQ(reads, buttons ? 2 : 1) << value;
    }
    // The total has to cover every CP row and may exceed the sum of all rows by at most 5.
    const int rows = cat.NviCount + cat.NvoCount + cat.CpCount;
    EXPECT_GE(total, cat.CpCount);
    EXPECT_LE(total, rows + 5);
}

TEST_F(DeviceOpeningTest, TheStatePanelFollowsTheDevicesStateAndSystem) {
    struct Case {
        int code;
        bool commissioned, unavailable, offNet;
        const char* text;
    };
    // Code 5 is unknown and gives "?". An unavailable state gives "?" unless the system is
    // off-net, which gives "Offnet". An uncommissioned device shows that text whatever its code.
    const Case cases[] = {
        {2, true, false, false, "Unconfigured"},          {3, true, false, false, "App'less"},
        {4, true, false, false, "Cnfg Online"},           {5, true, false, false, "?"},
        {6, true, false, false, "Cnfg Offline"},          {12, true, false, false, "Soft Offline"},
        {140, true, false, false, "Cnfg Bypass"},         {4, true, true, false, "?"},
        {4, false, false, false, "Not Commissioned yet"}, {6, true, true, true, "Offnet"},
    };
    for (const Case& c : cases) {
        device->SetStateCode(c.code);
        device->SetCommissioned(c.commissioned);
        device->SetStateUnavailable(c.unavailable);
        // Mode 1 puts the current system off-net.
        state().CurrentSystem->SetMode(c.offNet ? 1 : 0);
        openDevice("Office");
        EXPECT_EQ(panel(4), c.text) << c.code;
        // Every state goes on to read the values.
        EXPECT_EQ(main().txtnci[0].text(), deviceValue(0)) << c.code;
    }
}

// With state 6, no NVI field is read or enabled, and NVO 1 stays empty, but the CP values are
// still read (row 17).
TEST_F(DeviceOpeningTest, AnOfflineDeviceKeepsItsVariableFieldsEmptyAndDisabled) {
    device->SetStateCode(6);
    openDevice("Office");
    auto& form = main();
    EXPECT_EQ(panel(4), "Cnfg Offline");
    for (int n = 0; n < session().catalogue.NviCount; ++n) {
        EXPECT_EQ(form.txtNvi[n].text(), "") << n;
        EXPECT_FALSE(form.txtNvi[n].enabled()) << n;
    }
    EXPECT_EQ(form.txtNvo[1].text(), "");
    EXPECT_EQ(form.txtnci[17].text(), deviceValue(17));
}

// Without catalog.json, the opening asks Yes/No. No rejects the device, the splash stays loaded,
// and panel 4 keeps its design text.
TEST_F(DeviceOpeningTest, MissingResourceFilesAskWhetherToGoOn) {
    fs::remove(home.platformFolder() / "Types" / "catalog.json");
    answer(ui::vbNo);
    openDevice("Office");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, text::MainTexts[text::main::kResourcesMissing]);
    EXPECT_EQ(boxes()[0].request.buttons, ui::vbYesNo);
    EXPECT_EQ(boxes()[0].request.icon, ui::vbExclamation);
    EXPECT_FALSE(session().CurrentDevice) << "No: the device was not accepted";
    EXPECT_TRUE(editor::splashForm().isLoaded());
    EXPECT_EQ(panel(4), "Status");  // as designed: nothing was read

    // Yes opens the device without the look-up of the blocks.
    answer(ui::vbYes);
    openDevice("Office");
    // Recorded boxes accumulate across openings, so a count of 2 means the Yes opening showed one
    // new box.
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(panel(4), "Cnfg Online");
    EXPECT_NE(blockMode("Sensor[0]"), 3);
}

// The program file at scope 6 defines the sensor profile, so the sensors take 6. The node object's
// profile exists only at scope 3.
TEST_F(DeviceOpeningTest, TheLookUpTakesTheMostSpecificScopeThatDefinesTheProfile) {
    addProgramResources();
    indexFolder("User/Test");
    openDevice("Office");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(blockMode("Sensor[0]"), 6);
    EXPECT_EQ(blockMode("Sensor[8]"), 6);
    EXPECT_EQ(blockMode("NodeObject"), 3);  // its profile is defined at scope 3 only
}

TEST_F(DeviceOpeningTest, AFileSetThatCannotBeOpenedAsksAbortRetryIgnore) {
    addProgramResources();
    indexFolder("User/Test");
    // Rewriting with revision 2 after indexing makes the indexed file set fail to open.
    addProgramResources(2);  // changed since the catalogue indexed it: it no longer opens
    // Ignore goes on with the next scope, once for every block.
    const int blocks = device->Interface().UnifexObjects().Count();
    answer(ui::vbIgnore, blocks);
    openDevice("Office");
    // One Abort/Retry/Ignore box is shown per block. Ignore falls back to the next scope, 3.
    ASSERT_EQ(static_cast<int>(boxes().size()), blocks);
    EXPECT_EQ(boxes()[0].request.text, "DRFLOOKUP");
    EXPECT_EQ(boxes()[0].request.title, "fMain in DrfLookUp(fMain)");
    EXPECT_EQ(boxes()[0].request.buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(boxes()[0].request.icon, ui::vbCritical);
    EXPECT_EQ(blockMode("Sensor[0]"), 3);
    EXPECT_EQ(panel(4), "Cnfg Online");

    // Abort ends the look-up: the question whether to go on, and No ends the command.
    ui::headless().clear();
    answer(ui::vbAbort);
    // Abort ends the look-up and brings up the question whether to go on. No ends the command
    // before the progress window stays loaded.
    answer(ui::vbNo);
    openDevice("Office");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].request.text, text::MainTexts[text::main::kUnifexModeQuestion]);
    EXPECT_EQ(boxes()[1].request.buttons, ui::vbYesNo);
    EXPECT_FALSE(editor::progressForm().isLoaded());
}

// The first opening finds the resource files. Removing the whole Types folder afterwards gives
// only the question, with no error box.
TEST_F(DeviceOpeningTest, ACatalogueThatCannotBeOpenedAsksWhetherToGoOnWithoutAnErrorBox) {
    openDevice("Office");  // the resource files were found once; not looked for again
    fs::remove_all(home.platformFolder() / "Types");
    answer(ui::vbYes);
    openDevice("Office");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, text::MainTexts[text::main::kUnifexModeQuestion]);
    EXPECT_EQ(panel(4), "Cnfg Online");
}

// An edit of the already open device is pending when a second opening is ended by No. The window,
// the catalogue, the change marks and the monitor must all still be the first device's.
TEST_F(DeviceOpeningTest, AnOpeningEndedByNoKeepsTheDeviceOpenedBefore) {
    openDevice("Office");
    auto& form = main();
    form.show();
    // The new text is chosen to differ from the device's value, so the field is sure to count as
    // changed.
    form.txtnci[0].setText(deviceValue(0) == "7" ? "8" : "7");  // an edit of the open device
    fs::remove_all(home.platformFolder() / "Types");
    answer(ui::vbNo);
    openDevice("Office");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, text::MainTexts[text::main::kUnifexModeQuestion]);
    // The window, the catalogue under it and the marks are still those of the open device.
    ASSERT_TRUE(session().CurrentDevice);
    ASSERT_EQ(session().catalogue.CpCount, model::kCpRows);
    // Row 0 is skipped because it holds the edit.
    for (int row = 1; row < model::kCpRows; ++row)
        EXPECT_EQ(form.txtnci[row].text(), session().catalogue.CpTable[row].CpValue) << row;
    EXPECT_TRUE(session().changes.isMarked(model::txtnci(0)));
    EXPECT_TRUE(form.cmdApply.enabled());
    EXPECT_EQ(panel(1), "Office");
    EXPECT_EQ(form.chkMonitor.value(), ui::vbChecked);
}

TEST_F(DeviceOpeningTest, AFailingReadAsksAbortRetryIgnore) {
    // Every 150th access of the device fails, among them property reads of the opening.
    faults({.readEvery = 150});
    // Five Retry answers are queued. Each box must have been answered Retry, and the title names
    // ReadInitValues.
    answer(ui::vbRetry, 5);
    openDevice("Office");
    ASSERT_FALSE(boxes().empty());
    for (const auto& shown : boxes()) EXPECT_EQ(shown.answer, ui::vbRetry);
    const auto& box = boxes()[0].request;
    EXPECT_EQ(box.title, "fMain in ReadInitValues(fMain)");
    EXPECT_NE(box.text.find("every 150th read"), std::string::npos) << box.text;
    EXPECT_EQ(box.text.substr(box.text.size() - 9), " ReadInit");
    EXPECT_EQ(box.buttons, ui::vbAbortRetryIgnore);
    // Retry read the value again: every field holds the device's value, none is marked.
    faults({});  // the test's own reads of the device go through without faults
    for (int row = 0; row < model::kCpRows; ++row)
        EXPECT_EQ(main().txtnci[row].text(), deviceValue(row)) << row;
    EXPECT_FALSE(session().changes.applyEnabled());
    EXPECT_EQ(panel(1), "Office");

    // Ignore skips the failed step and the opening completes.
    faults({.readEvery = 150});
    ui::headless().clear();
    answer(ui::vbIgnore, 5);
    openDevice("Office");
    ASSERT_FALSE(boxes().empty());
    for (const auto& shown : boxes()) EXPECT_EQ(shown.answer, ui::vbIgnore);
    EXPECT_EQ(panel(1), "Office");
    EXPECT_EQ(main().chkMonitor.value(), ui::vbChecked);
}

// A device that never answers gets one box, and Abort leaves the name panel at its design text and
// the monitor unchecked. The state panel is already set, since the state was read before the
// values.
TEST_F(DeviceOpeningTest, AbortWhileReadingLeavesTheDeviceUnopened) {
    faults({.noAnswer = true});
    const std::string designed = panel(1);
    answer(ui::vbAbort);
    openDevice("Office");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(panel(4), "Cnfg Online");
    EXPECT_EQ(panel(1), designed);
    EXPECT_EQ(main().chkMonitor.value(), ui::vbUnchecked);
    EXPECT_FALSE(editor::progressForm().isLoaded());
    EXPECT_FALSE(editor::splashForm().isLoaded());
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbDefault);
}

// InitDevice runs directly with no system. Retry fails again, and Ignore lets it return true with
// the message followed by "initDevice" in panel 4.
TEST_F(DeviceOpeningTest, AFailingOpeningStepAsksAndIgnorePutsTheFailureIntoTheStatePanel) {
    session().CurrentDevice = device;
    // Without the system the off-net test fails.
    state().CurrentSystem.reset();
    answer(ui::vbRetry);
    answer(ui::vbIgnore);
    EXPECT_TRUE(InitDevice());
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].request.text, "No system is open in InitDevice");
    EXPECT_EQ(boxes()[0].request.title, "fMain InitDevice");
    EXPECT_EQ(boxes()[0].request.buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(panel(4), "No system is openinitDevice");
    EXPECT_EQ(panel(1), "Office");

    ui::headless().clear();
    // Panel 1 is emptied, so the check below shows that an aborted InitDevice does not write it.
    main().PlugInStatus.setPanelText(1, "");
    answer(ui::vbAbort);
    EXPECT_FALSE(InitDevice());
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(panel(1), "");
}

// Exit asks while directors hold objects. No keeps the run. With two directors the text starts
// "There are 2", and Yes ends the run and drops the device.
TEST_F(DeviceOpeningTest, ExitAsksWhileDirectorsHoldObjects) {
    openDevice("Office");
    auto& form = main();
    form.show();
    // One director: the fixture's.
    answer(ui::vbNo);
    ui::chooseMenu(form.mnuExit);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, text::MainTexts[text::main::kOneDirectorExitQuestion]);
    EXPECT_EQ(boxes()[0].request.title, "Korvane_MBX-440");
    EXPECT_EQ(boxes()[0].request.buttons, ui::vbYesNo);
    EXPECT_EQ(boxes()[0].request.defaultButton, 1);
    EXPECT_FALSE(state().processEnded);
    EXPECT_TRUE(form.isLoaded());

    auto second = std::make_unique<QBXPlugInAPI>();
    answer(ui::vbYes);
    ui::chooseMenu(form.mnuExit);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].request.text,
              "There are 2" + text::MainTexts[text::main::kDirectorsExitQuestion]);
    EXPECT_TRUE(state().processEnded);
    EXPECT_FALSE(session().CurrentDevice);
}

// The close box only hides the window. With the count forced to 0, Exit ends the run at once
// without asking.
TEST_F(DeviceOpeningTest, ExitWithoutDirectorsEndsAtOnceAndTheCloseBoxOnlyHides) {
    openDevice("Office");
    auto& form = main();
    form.show();
    ui::closeForm(form);
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(state().processEnded);

    state().InstanceCount = 0;
    form.show();
    ui::chooseMenu(form.mnuExit);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(state().processEnded);
}

// Minimized, the caption is the device name. Restored, it is the manufacturer name followed by
// four spaces.
TEST_F(DeviceOpeningTest, MinimizedTheWindowIsCaptionedWithTheDevice) {
    openDevice("Office");
    auto& form = main();
    form.show();
    form.setWindowState(ui::vbMinimized);
    EXPECT_EQ(form.caption(), "Office");
    form.setWindowState(ui::vbNormal);
    EXPECT_EQ(form.caption(), "Korvane Controls Ltd    ");
}

}  // namespace
}  // namespace plugin
