// The editor refresh: from the values in the hidden property fields (and the device's button
// functions and bindings) to the lists, element fields and captions, and what it disables.

#include "editor/editor_refresh.h"

#include <gtest/gtest.h>

#include "editor/status_panels.h"
#include "model/button_codes.h"
#include "model/catalogue.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network_variable.h"
#include "tests/support/plugin_session.h"
#include "text/texts.h"

namespace editor {
namespace {

// The refresh is expected to turn this type description into "SNVT_setting" in a type list, and
// kOccupancy into "SNVT_occupancy". Both are written into hidden fields exactly as shown.
constexpr const char* kSetting =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 117, NVT_CAT_STRUCT, 4 bytes, A=1, B=0, C=0";
constexpr const char* kOccupancy =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 109, NVT_CAT_ENUM, 1 bytes, A=1, B=0, C=0";

// Each test starts with one device "MBX 1" as the current device and with catalogue constants
// filled from its program id. The status panel reads online, because the last test shows that an
// offline state disables the input fields.
class EditorRefreshTest : public test_support::PlugInSession {
  protected:
    EditorRefreshTest() {
        device = addDevice("MBX 1");
        session().CurrentDevice = device;
        model::fillCatalogueConstants(session().catalogue, device->ProgramId());
        form = &main();
        form->PlugInStatus.setPanelText(kPanelState, std::string(kStateOnline));
    }

    // list() picks cmb_display entries. field() only writes a hidden row's text, so a test writes
    // all its rows first and then calls refresh() once.
    ui::ComboBox& list(int index) { return form->cmb_display[index]; }
    void field(int row, const std::string& text) { form->txtnci[row].setText(text); }
    void refresh() { RefreshFields(*form, session()); }
    // This is the property named by catalogue row 10 of CpTable. Its elements hold one channel's
    // button codes each, as the button test sets them.
    std::shared_ptr<netdb::ConfigProperty> diConfig() {
        return session().GetCpByTypeIndex(session().catalogue.CpTable[10].CpRef);
    }

    std::shared_ptr<netdb::AppDevice> device;
    fMain* form = nullptr;
};

TEST_F(EditorRefreshTest, FanStagesAndReceiveLedSelectTheirEntryOrLeaveTheList) {
    struct Case {
        const char* text;
        int expected;  // -1: the position before
    };
    // "1", "3", "11" and "13" select entries 0, 2, 3 and 5. "4" and the empty text have no entry,
    // so the list keeps its position.
    for (const Case& c : {Case{"1", 0}, {"3", 2}, {"11", 3}, {"13", 5}, {"4", -1}, {"", -1}}) {
        // The list is set to 1 before every case, so a kept selection can be told apart from a
        // fresh selection of entry 0.
        list(99).setListIndex(1);
        field(2, c.text);
        refresh();
        EXPECT_EQ(list(99).listIndex(), c.expected < 0 ? 1 : c.expected) << c.text;
    }
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    for (const Case& c : {Case{"0 0", 0}, {"1 0", 1}, {"0 1", 2}, {"1 1", -1}}) {
        list(100).setListIndex(0);
        // zeros.substr(3) starts at the blank before the third value. For example, "1 0" becomes
        // "1 0 0 0 …", which has 16 values, and only the first two come from the case.
        field(11, std::string(c.text) + zeros.substr(3));
        refresh();
        EXPECT_EQ(list(100).listIndex(), c.expected < 0 ? 0 : c.expected) << c.text;
    }
}

TEST_F(EditorRefreshTest, SunblindTextsFillTheirElementsAndSelectOnlyExactKeywords) {
    // An element set by hand composes its row as the user's edit would: before the texts.
    form->txtNcielement[22].setText("old");
    // Row 12 takes its keyword from the first word, its first element from the second word and
    // element 20 (row + 8) from the third word.
    field(12, "SET_UP 100,0 0,0");
    field(13, "SET_up 50,0 10,0");  // lower case: elements filled, list unchanged
    field(14, "SET_STOP 20,0");     // two parts: fills what it has
    field(15, "bogus");
    refresh();
    // SET_UP is entry 4 and SET_STOP is entry 5. A keyword in other letter case, or no keyword at
    // all, leaves the list at -1 while its elements are still filled.
    EXPECT_EQ(form->cmb_basic_nci[12].listIndex(), 4);
    EXPECT_EQ(form->txtNcielement[12].text(), "100,0");
    EXPECT_EQ(form->txtNcielement[20].text(), "0,0");
    EXPECT_EQ(form->txtnci[12].text(), "SET_UP 100,0 0,0") << "the service's form is kept";
    EXPECT_EQ(form->cmb_basic_nci[13].listIndex(), -1);
    EXPECT_EQ(form->txtNcielement[13].text(), "50,0");
    EXPECT_EQ(form->txtNcielement[21].text(), "10,0");
    EXPECT_EQ(form->cmb_basic_nci[14].listIndex(), 5);
    EXPECT_EQ(form->txtNcielement[14].text(), "20,0");
    // Row 14 has only two parts, so element 22 keeps the text set by hand before the refresh.
    EXPECT_EQ(form->txtNcielement[22].text(), "old");
    EXPECT_EQ(form->cmb_basic_nci[15].listIndex(), -1);
}

TEST_F(EditorRefreshTest, LongPressSensorIdAndMultiOutputTypesComeFromTheirFields) {
    field(6, "1.0;2.5;3.0;4.0");
    // Rows 22+9c copy their text unchanged into the caption of lbl_sensorID at the same index.
    field(22 + 9, "1f,8a,2b,3c");
    field(20 + 9, kSetting);
    field(21 + 9, kOccupancy);
    // Rows 20+9c and 21+9c feed lists 81+c and 90+c. Row 38 is channel 2's first row, and the
    // occupancy type is not one of list 83's entries, so the list stays unselected.
    field(20 + 18, kOccupancy);  // not a type of the first list
    refresh();
    for (int part = 0; part < 4; ++part)
        EXPECT_EQ(form->txtNcielement[16 + part].text(),
                  std::string("1.0;2.5;3.0;4.0").substr(4 * part, 3));
    EXPECT_EQ(form->lbl_sensorID[22 + 9].caption(), "1f,8a,2b,3c");
    EXPECT_EQ(list(82).text(), "SNVT_setting");
    EXPECT_EQ(list(91).text(), "SNVT_occupancy");
    EXPECT_EQ(list(83).listIndex(), -1);
}

TEST_F(EditorRefreshTest, ButtonCodesPickModeAndFunctionFromTheDevicesElements) {
    // Channel 0: not used, 0x23 (blind, fourth function), 0x64 (no function), 0x01.
    diConfig()->SetElement(0, "0,23,64,1");
    // Channel 1: 0x1c lies beyond the dimming functions: its list is filled without a
    // selection and the channel's later buttons stay as they are.
    diConfig()->SetElement(1, "1c,2,0,0");
    list(model::functionListIndex(1, 1)).addItem("kept");
    refresh();
    // The channel's element text is copied unchanged into element field 0.
    EXPECT_EQ(form->txtNcielement[0].text(), diConfig()->Element(0));
    struct Case {
        int button, mode, function, entries;
    };
    // Code 0 gives mode 0, function 0 and a 1-entry list. Code 0x23 gives mode 3, function 3 and 4
    // entries. Code 1 gives mode 1, function 0 and 8 entries.
    for (const Case& c : {Case{0, 0, 0, 1}, {1, 3, 3, 4}, {3, 1, 0, 8}}) {
        EXPECT_EQ(list(model::modeListIndex(0, c.button)).listIndex(), c.mode) << c.button;
        auto& functions = list(model::functionListIndex(0, c.button));
        EXPECT_EQ(functions.listCount(), c.entries) << c.button;
        EXPECT_EQ(functions.listIndex(), c.function) << c.button;
    }
    EXPECT_EQ(list(model::functionListIndex(0, 1)).text(), text::ButtonFunctionTexts[0x23]);
    EXPECT_EQ(list(model::functionListIndex(0, 2)).listCount(), 0);
    EXPECT_EQ(list(model::modeListIndex(0, 2)).listIndex(), -1);

    // Code 0x1c gives mode 2 and a 10-entry list with no selection.
    EXPECT_EQ(list(model::modeListIndex(1, 0)).listIndex(), 2);
    EXPECT_EQ(list(model::functionListIndex(1, 0)).listCount(), 10);
    EXPECT_EQ(list(model::functionListIndex(1, 0)).listIndex(), -1);
    // The later button of channel 1 keeps only the "kept" entry added before the refresh.
    EXPECT_EQ(list(model::functionListIndex(1, 1)).listCount(), 1);
}

TEST_F(EditorRefreshTest, DeviceTypeSelectsItsLineAndHasTheLastWordOnTheTypeLists) {
    // Rows 23+9c select device types in lists 72+c.
    field(23, "5");        // push-button sensor: buttons frame shown
    field(23 + 9, "501");  // occupancy chair: the first type list is hidden
    field(23 + 18, "99");  // no such type: the list stays
    refresh();
    EXPECT_EQ(list(72).listIndex(), 7);
    EXPECT_TRUE(form->frm_button[0].visible());
    EXPECT_EQ(list(73).listIndex(), 8);
    EXPECT_FALSE(list(82).visible());
    EXPECT_EQ(list(74).listIndex(), -1);
}

// Connecting one output of each channel disables some of that channel's controls only. Channel 0
// loses lists 90 and 72, channel 1 loses 82 and 73, and lists 81, 91 and 74 stay enabled.
TEST_F(EditorRefreshTest, BoundMultiOutputsAndAnOfflineDeviceDisableTheirControls) {
    const auto& nvo = session().catalogue.NvoTable;
    auto variables = device->Interface().NetworkVariables();
    variables.Item(nvo[model::channelNvoRow(0, 3)].NvoIndex)->Connect();  // nvoMultiOut_2_1
    variables.Item(nvo[model::channelNvoRow(1, 2)].NvoIndex)->Connect();  // nvoMultiOut_1_2
    refresh();
    EXPECT_FALSE(list(90).enabled());
    EXPECT_FALSE(list(72).enabled());
    EXPECT_TRUE(list(81).enabled());
    EXPECT_FALSE(list(82).enabled());
    EXPECT_FALSE(list(73).enabled());
    EXPECT_TRUE(list(91).enabled());
    EXPECT_TRUE(list(74).enabled());
    EXPECT_TRUE(form->txtNvi[0].enabled());

    // Any panel text other than online disables every input variable field on the next refresh.
    form->PlugInStatus.setPanelText(kPanelState, "Cnfg Offline");
    refresh();
    for (int n = 0; n < session().catalogue.NviCount; ++n) EXPECT_FALSE(form->txtNvi[n].enabled());
    // The refresh never enables again.
    form->PlugInStatus.setPanelText(kPanelState, std::string(kStateOnline));
    variables.Item(nvo[model::channelNvoRow(0, 3)].NvoIndex)->Disconnect();
    refresh();
    EXPECT_FALSE(list(90).enabled());
    EXPECT_FALSE(form->txtNvi[0].enabled());
}

}  // namespace
}  // namespace editor
