// The device selection: the tree of the template's devices by subsystem, ticks and colours, the
// opened device always ticked, Reset, Done, the selection kept between openings of the dialog
// and dropped with another device; the remaining time of the progress window.

#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/forms.h"
#include "transfer/fstatus.h"

namespace transfer {
namespace {

class DeviceSelectionTest : public testing::TransferTest {
  protected:
    DeviceSelectionTest() {
        // Positions 4 and 5 of the template's device list: a second subsystem met after the first.
        home.addVariantDevice("Demo", "Cellar", "Pump", 9);
        home.addVariantDevice("Demo", "Floor 1", "MBX 4", 9);
    }
    // Opens the dialog and runs `inside` on it before Done.
    void inDialog(std::function<void(fGeräteauswahl&)> inside) {
        ui::whenShown("fGeräteauswahl", [inside](ui::Form& f) {
            auto& s = dynamic_cast<fGeräteauswahl&>(f);
            inside(s);
            ui::click(s.cmdFertig);
        });
        ui::click(form->cmdGerAuswahl);
    }
    // "key:ticked:colour" of every node, in tree order.
    static std::vector<std::string> nodes(const ui::TreeView& tree) {
        std::vector<std::string> out;
        for (int i = 1; i <= tree.nodeCount(); ++i) {
            const auto& n = tree.node(i);
            out.push_back((n.parentKey.empty() ? "" : "  ") + n.key + (n.checked ? " x" : "") +
                          (n.foreColor == 255 ? " red" : ""));
        }
        return out;
    }
};

TEST_F(DeviceSelectionTest, TheTreeGroupsBySubsystemAndTicksTheOpenedDevice) {
    inDialog([&](fGeräteauswahl& s) {
        EXPECT_EQ(nodes(s.TreeView1),
                  (std::vector<std::string>{"Floor 1", "  MBX 1(1) x red", "  MBX 2(2)",
                                            "  MBX 3(3)", "Cellar", "  Pump(4)", "  MBX 4(5)"}));
        EXPECT_EQ(s.TreeView1.node("Pump(4)").tag, "4");
        // A subsystem ticks all its devices; the opened device cannot be unticked.
        ui::checkNode(s.TreeView1, "Cellar", true);
        ui::checkNode(s.TreeView1, "MBX 1(1)", false);
        ui::mouseUp(s.TreeView1, 10, 10);
        EXPECT_EQ(nodes(s.TreeView1), (std::vector<std::string>{
                                          "Floor 1", "  MBX 1(1) x red", "  MBX 2(2)", "  MBX 3(3)",
                                          "Cellar x red", "  Pump(4) x red", "  MBX 4(5)"}));
        ui::clickNode(s.TreeView1, "Pump(4)");
        EXPECT_EQ(form->RTHinweis.text(), "Location of Device:\r\n\r\nPump\r\n\r\nCellar");
    });
    const auto& t = session().transfer;
    ASSERT_EQ(t.SelectedDeviceCount, 2);
    EXPECT_EQ(t.SelectedDevices[0].Name, "MBX 1");
    EXPECT_EQ(t.SelectedDevices[1].Name, "Pump");
    EXPECT_EQ(t.SelectedDevices[1].Position, 4);
    EXPECT_FALSE(form->cmdApply.enabled()) << "nothing edited, no synchronisation";
}

TEST_F(DeviceSelectionTest, ResetUnticksAllButTheOpenedDeviceAndCollapsesTheRoots) {
    inDialog([&](fGeräteauswahl& s) {
        ui::checkNode(s.TreeView1, "Floor 1", true);
        s.TreeView1.setExpanded("Floor 1", true);
        ui::click(s.cmdreset);
        EXPECT_EQ(nodes(s.TreeView1),
                  (std::vector<std::string>{"Floor 1", "  MBX 1(1) x red", "  MBX 2(2)",
                                            "  MBX 3(3)", "Cellar", "  Pump(4)", "  MBX 4(5)"}));
        EXPECT_FALSE(s.TreeView1.node("Floor 1").expanded);
        s.chksynchronisiern.setValue(ui::vbChecked);
    });
    EXPECT_EQ(session().transfer.SelectedDeviceCount, 1);
    EXPECT_TRUE(form->cmdApply.enabled()) << "synchronising sends even without edits";
}

TEST_F(DeviceSelectionTest, TheSelectionSurvivesAReopeningButNotAnotherDevice) {
    inDialog([&](fGeräteauswahl& s) { ui::checkNode(s.TreeView1, "MBX 3(3)", true); });
    addDevice("MBX 6");  // not searched for again: the tree is kept
    inDialog([&](fGeräteauswahl& s) {
        EXPECT_EQ(s.TreeView1.node("MBX 3(3)").checked, true);
        EXPECT_EQ(s.TreeView1.nodeCount(), 7);
    });
    EXPECT_EQ(session().transfer.SelectedDeviceCount, 2);

    openDevice("MBX 2");
    EXPECT_EQ(session().transfer.SelectedDeviceCount, 0);
    EXPECT_FALSE(selectionLoaded());
    inDialog([&](fGeräteauswahl& s) {
        EXPECT_EQ(s.TreeView1.nodeCount(), 8) << "searched again";
        EXPECT_FALSE(s.TreeView1.node("MBX 3(3)").checked);
        EXPECT_TRUE(s.TreeView1.node("MBX 2(2)").checked);
    });
    ASSERT_EQ(session().transfer.SelectedDeviceCount, 1);
    EXPECT_EQ(session().transfer.SelectedDevices[0].Name, "MBX 2");
}

TEST_F(DeviceSelectionTest, TheRemainingTimeFollowsTheTimePerDevice) {
    EXPECT_EQ(remainingSeconds(5, 2, 100, 120), 80);
    EXPECT_EQ(remainingSeconds(5, 5, 100, 100), 1) << "at least one second";
    session().transfer.SelectedDeviceCount = 5;
    fStatus& status = statusForm();
    status.show();
    EXPECT_EQ(status.lbl_St_Device.caption(), "Devices:");
    EXPECT_EQ(status.lblclose.caption(),
              "For canceling the data transfer please close the state-window.");
    // Three devices a minute: about 20 seconds for each device still to write.
    for (int d = 1; d <= 3; ++d) {
        status.Progr_Devices.setValue(d);
        status.Lbl_Devices.setCaption(std::to_string(d) + " / 5");
        loop.advance(20000);
    }
    EXPECT_EQ(status.lbl_time.caption(), "60 sec");
    ui::closeForm(status);
    EXPECT_TRUE(session().transfer.TransferCancelRequested);
}

}  // namespace
}  // namespace transfer
