// Apply and Cancel on the main window with simulated devices: the question and its No, one
// device, bound variables, several devices with and without synchronisation, cancelling by
// closing the progress window, automatic retries and the Abort/Retry/Ignore box, the type-change
// wait, and Cancel putting every field back.

#include <gtest/gtest.h>

#include "platform/netdb/network_variable.h"
#include "platform/ui/services.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/forms.h"
#include "transfer/fstatus.h"

namespace transfer {
namespace {

// Uses the transfer fixture's window, devices, log, message boxes and event loop unchanged.
class ApplyTest : public testing::TransferTest {};

// A message box service whose answers are worked out by the test when the box shows.
struct AnsweringBoxes : ui::MessageBoxService {
    // Must be set before any box shows; it gets each request and returns the button.
    std::function<int(const ui::MessageBoxRequest&)> answer;
    // Records every request in the order shown.
    std::vector<ui::MessageBoxRequest> shown;
    int show(const ui::MessageBoxRequest& r) override {
        shown.push_back(r);
        return answer(r);
    }
};

TEST_F(ApplyTest, TheQuestionsNoWritesNothingAndYesWritesTheOneDevice) {
    const std::string before = value(0, 0);
    form->txtnci[0].setText("-2,5");
    ASSERT_TRUE(marked(0));
    forgetLog();
    // Queues No as the answer to the box that comes next.
    ui::headless().answer(ui::vbNo);
    ui::click(form->cmdApply);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, "Transmit parameters to the current Device ?");
    EXPECT_EQ(boxes()[0].request.title, " ! No Device selected !");
    EXPECT_EQ(value(0, 0), before);
    EXPECT_TRUE(marked(0) && form->cmdApply.enabled());
    EXPECT_TRUE(newLogLines().empty());
    // Monitoring is stopped before the question and restarted after the No.
    EXPECT_EQ(monitorCalls, (std::vector<bool>{false, true}));

    // An input variable goes first, with its own header and form A.
    auto& nvi = session().catalogue.NviTable[1];
    // Marks input variable 1 as changed without editing a field.
    session().changes.setRowMark(model::txtNvi(1), true);
    ui::headless().answer(ui::vbYes);
    ui::click(form->cmdApply);
    const std::string written = value(0, 0);
    EXPECT_NE(written, before);
    EXPECT_EQ(session().catalogue.CpTable[0].CpValue, written) << "the value read back";
    // The input variable is logged before the parameters, each after its own header, with single
    // spaces around the device name.
    EXPECT_EQ(newLogLines(),
              (std::vector<std::string>{"", "writing Networkvariables..", "",
                                        "Floor 1 : MBX 1:  " + nvi.NviName + " = " + nvi.NviValue,
                                        "", "writing Parameters...", "",
                                        "Floor 1 : MBX 1: UCPTspMinValue = " + written}));
    // After a successful write no row stays marked and both buttons are disabled.
    EXPECT_FALSE(marked(0) || form->cmdApply.enabled() || form->cmdCancel.enabled());
}

TEST_F(ApplyTest, BoundVariablesKeepTheirTypeAndAreLoggedWithFormE) {
    const int out2 = session().catalogue.NvoTable[8].NvoIndex;  // nvoMultiOut_2_2 of channel 1
    devices[0]->Interface().NetworkVariables().Item(out2)->Connect();
    const int typeRow = 21 + 9, deviceTypeRow = 23 + 9;
    // Both values are kept to show that the refusal leaves the fields as they were.
    const std::string type = value(0, typeRow), deviceType = value(0, deviceTypeRow);
    // Marked as by an edit; a bound variable is refused before its field's text matters.
    session().changes.setRowMark(model::txtnci(typeRow), true);
    session().changes.setRowMark(model::txtnci(deviceTypeRow), true);
    forgetLog();
    ui::headless().answer(ui::vbYes);
    ui::click(form->cmdApply);
    // The refusal text must match exactly as the program logs it.
    const std::string refused = " Could not change SNVT-Type, NV is binded.";
    EXPECT_EQ(newLogLines(),
              (std::vector<std::string>{"", "writing Parameters...", "",
                                        "Floor 1 : MBX 1 :   SCPTnvType" + refused,
                                        "Floor 1 : MBX 1 :   UCPTdeviceType" + refused}));
    EXPECT_EQ(value(0, typeRow), type);
    EXPECT_EQ(value(0, deviceTypeRow), deviceType);
    // The rows are unmarked even though nothing was written.
    EXPECT_FALSE(marked(typeRow) || marked(deviceTypeRow)) << "unmarked all the same";
}

TEST_F(ApplyTest, ATypeChangeWaitsFiveSecondsBetweenIndexAndName) {
    // From here on, type-change waits are recorded in `waits` in milliseconds.
    letTypeChangesWait();
    ui::selectTab(form->tabData, 2);
    ui::selectItem(form->cmb_display[81], "SNVT_lev_percent");
    ASSERT_TRUE(marked(20));
    ui::headless().answer(ui::vbYes);
    forgetLog();
    ui::click(form->cmdApply);
    // Exactly one wait of 5000 ms, which is the five seconds between writing the type index and
    // the type name.
    EXPECT_EQ(waits, (std::vector<int64_t>{5000}));
    const int out1 = session().catalogue.NvoTable[3].NvoIndex;
    EXPECT_EQ(devices[0]->Interface().NetworkVariables().Item(out1)->TypeName(),
              "SNVT_lev_percent");
    const auto lines = newLogLines();
    ASSERT_FALSE(lines.empty());
    // The last log line reports the type row with the field's read-back value.
    EXPECT_EQ(lines.back(), "Floor 1 : MBX 1: SCPTnvType  =  " + value(0, 20));
}

TEST_F(ApplyTest, TwoDevicesReceiveTheChangedRowsAndTheFieldsShowTheLastReadBack) {
    // Adds MBX 2 to the current device without synchronisation.
    selectDevices({"MBX 2(2)"}, false);
    ASSERT_EQ(session().transfer.SelectedDeviceCount, 2);
    form->txtnci[0].setText("-2,5");
    form->txtnci[1].setText("4,5");
    forgetLog();
    ui::click(form->cmdApply);
    // With a selection the Apply question is skipped, so no box shows.
    EXPECT_TRUE(boxes().empty()) << "no question with a selection";
    EXPECT_EQ(value(1, 0), value(0, 0));
    EXPECT_EQ(value(1, 1), value(0, 1));
    EXPECT_NE(value(2, 0), value(0, 0)) << "not selected";
    EXPECT_EQ(newLogLines(),
              (std::vector<std::string>{"", "writing Parameters...", "",
                                        "Floor 1 : MBX 1 :   UCPTspMinValue  =  " + value(0, 0),
                                        "Floor 1 : MBX 1 :   UCPTspMaxValue  =  " + value(0, 1),
                                        "Floor 1 : MBX 2 :   UCPTspMinValue  =  " + value(1, 0),
                                        "Floor 1 : MBX 2 :   UCPTspMaxValue  =  " + value(1, 1)}));
    // The field shows the value read back from the last device written, MBX 2.
    EXPECT_EQ(form->txtnci[0].text(), value(1, 0));
    EXPECT_EQ(session().catalogue.CpTable[1].CpValue, value(1, 1));
    EXPECT_FALSE(marked(0) || marked(1) || form->cmdApply.enabled());
    EXPECT_FALSE(session().transfer.TransferActive);
    EXPECT_EQ(session().transfer.SelectedDeviceCount, 2) << "the selection stays for the next";
}

TEST_F(ApplyTest, SynchronisingWritesEveryGeneralRowAndReportsDeviceSpecificOnes) {
    letTypeChangesWait();
    // Selects MBX 3 with synchronisation, so unchanged general rows are sent as well.
    selectDevices({"MBX 3(3)"}, true);
    EXPECT_TRUE(form->cmdApply.enabled()) << "something to send without edits";
    // Reads the property of `row` directly from device `device`, bypassing the form.
    auto cp = [&](int device, int row) {
        platform::FailWithError fail;
        return model::GetCpByTypeIndex(session().catalogue.CpTable[row].CpRef,
                                       devices[static_cast<std::size_t>(device)], {}, fail);
    };
    cp(2, 9)->SetValue("7");  // an unchanged general row that differs on MBX 3
    const std::string offset = value(2, 19);
    form->txtnci[19].setText("1,5");  // device-specific: the temperature offset of channel 0
    forgetLog();
    ui::click(form->cmdApply);
    EXPECT_EQ(value(2, 9), value(0, 9));
    // The device-specific offset is not sent to MBX 3 and stays marked.
    EXPECT_EQ(value(2, 19), offset);
    EXPECT_TRUE(marked(19));
    const auto lines = newLogLines();
    // Each of the two devices reports nine such rows.
    EXPECT_EQ(count(lines, "SCPTtempOffset not possible to synchronize !"), 2u * 9);
    EXPECT_EQ(count(lines, "UCPTenoceanID not possible to synchronize !"), 2u * 9);
    EXPECT_EQ(count(lines, "Floor 1 : MBX 3 :   UCPTreverseDelay  =  " + value(2, 9)), 1u);
    EXPECT_EQ(count(lines, "writing Parameters..."), 2u) << "one header per device";
    // The last five lines are the closing note about device-specific parameters.
    const std::vector<std::string> leftOver(lines.end() - 5, lines.end());
    EXPECT_EQ(leftOver,
              (std::vector<std::string>{
                  "",
                  "All not transmited Parameters, could not be trasmit by activating 'sync. "
                  "Devices'. ",
                  "These parameters are no generall parameters. They are devicespecific.",
                  "To transmit these parameters to more than one device, you need",
                  "to disable 'sync. Devices'. "}));
    EXPECT_TRUE(form->cmdApply.enabled() && form->cmdCancel.enabled());
    // Two type rows for each of nine channels, on each of two devices, give 36 waits.
    EXPECT_EQ(waits.size(), 2u * 18) << "both type rows of every channel on both devices";
}

// MBX 3 is written last, so its value must stay untouched if the cancel works.
TEST_F(ApplyTest, ClosingTheProgressWindowStopsAtTheNextStep) {
    selectDevices({"MBX 2(2)", "MBX 3(3)"}, false);
    const std::string untouched = value(2, 0);
    form->txtnci[0].setText("-2,5");
    // The user closes the window while the second device is being written.
    std::function<void()> watch = [&] {
        if (session().transfer.TransferDeviceNumber == 2 && statusForm().isLoaded())
            ui::closeForm(statusForm());
        else
            loop.post(watch);
    };
    loop.post(watch);
    ui::click(form->cmdApply);
    EXPECT_EQ(value(2, 0), untouched);
    EXPECT_EQ(monitorCalls, (std::vector<bool>{false})) << "monitoring is not restarted";
    EXPECT_FALSE(session().transfer.TransferActive);
    EXPECT_FALSE(session().transfer.TransferCancelRequested) << "cleared when honoured";
}

TEST_F(ApplyTest, SixFailuresRetryFiveTimesThenAskAndAbortKeepsTheMarks) {
    // Device 0 stops answering, so every write to it fails.
    faults(0, {.noAnswer = true});
    form->txtnci[0].setText("-2,5");
    form->txtnci[1].setText("4,5");
    ui::headless().answer(ui::vbYes);
    // Yes answers the Apply question, and Abort answers the error box that follows.
    ui::headless().answer(ui::vbAbort);
    forgetLog();
    ui::click(form->cmdApply);
    ASSERT_EQ(boxes().size(), 2u);
    const auto& box = boxes()[1].request;
    EXPECT_EQ(box.title, "fMain cmdApply_Click");
    EXPECT_EQ(box.buttons, ui::vbAbortRetryIgnore);
    EXPECT_EQ(box.icon, ui::vbInformation);
    const auto lines = newLogLines();
    // Three header lines, then five "repeating..." lines, then the final failure line.
    ASSERT_EQ(lines.size(), 3u + 6);
    // Drops the 14 characters of "  repeating...", two spaces and twelve characters, to get the
    // bare error description.
    const std::string description = lines[3].substr(0, lines[3].size() - 14);
    EXPECT_EQ(box.text, "Error updating \r\n" + description + " in cmdApply(fMain)");
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], description + "  repeating...");
    EXPECT_EQ(lines[8], description);
    // Abort leaves both rows marked for a later Apply.
    EXPECT_TRUE(marked(0) && marked(1));
}

TEST_F(ApplyTest, RetryAndIgnoreStartTheAutomaticRetriesAgain) {
    auto service = std::make_shared<AnsweringBoxes>();
    ui::installMessageBoxService(service);
    selectDevices({"MBX 2(2)", "MBX 3(3)"}, false);
    form->txtnci[0].setText("-2,5");
    form->txtnci[1].setText("4,5");
    // MBX 2, the second device written, fails from the start.
    faults(1, {.noAnswer = true});
    // Retry once the device answers again: the rest goes to the second device, not the first.
    service->answer = [&](const ui::MessageBoxRequest&) {
        faults(1, {});
        return ui::vbRetry;
    };
    ui::click(form->cmdApply);
    ASSERT_EQ(service->shown.size(), 1u);
    // Devices 0, 1 and 2 all end with the new value.
    for (int d : {0, 1, 2}) EXPECT_EQ(value(d, 0), value(0, 0)) << d;
    EXPECT_EQ(value(1, 1), value(0, 1));

    // Ignore skips the failing statement and goes on; the next failure retries five times again.
    form->txtnci[0].setText("-1,5");
    faults(0, {.noAnswer = true});
    service->shown.clear();
    // Every box is answered with Ignore.
    service->answer = [](const ui::MessageBoxRequest&) { return ui::vbIgnore; };
    forgetLog();
    ui::click(form->cmdApply);
    const auto lines = newLogLines();
    // Two boxes, each after five automatic retries, which gives the ten "repeating..." lines
    // below.
    EXPECT_EQ(service->shown.size(), 2u) << "the write and the read back of the first device";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.ends_with("  repeating..."); }),
              10);
    // MBX 2 and MBX 3 still receive the value after the first device's failures are ignored.
    EXPECT_EQ(value(1, 0), value(2, 0));
    // Removes the custom service so later tests use the default boxes again.
    ui::installMessageBoxService(nullptr);
}

TEST_F(ApplyTest, CancelPutsTheDevicesValueBackIntoEveryField) {
    std::vector<std::string> before;
    // Stores the text of all 98 parameter fields before editing.
    for (int r = 0; r < 98; ++r) before.push_back(form->txtnci[r].text());
    form->txtnci[0].setText("-2,5");
    form->txtnci[3].setText("99");
    ui::selectTab(form->tabData, 2);
    // A combo box change on tab 2 also marks its row, which Cancel must undo.
    ui::selectItem(form->cmb_display[72], 1);
    ASSERT_TRUE(form->cmdCancel.enabled());
    ui::click(form->cmdCancel);
    for (int r = 0; r < 98; ++r)
        EXPECT_EQ(form->txtnci[r].text(), before[static_cast<std::size_t>(r)]) << r;
    // Cancel leaves no parameter row marked.
    EXPECT_TRUE(session().changes.markedCpRows().empty());
    EXPECT_FALSE(form->cmdApply.enabled() || form->cmdCancel.enabled());
}

}  // namespace
}  // namespace transfer
