// The selection lists of the main window that write a hidden value field (device type, the two
// network-variable types, fan stages, receive LED), the help a list shows when it gets the focus,
// and the tab selection with its connection query, its log line and the monitoring restart.

#include "editor/display_selection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "editor/monitor_hook.h"
#include "model/catalogue.h"
#include "model/change_set.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/editor/editor_fixture.h"

namespace editor {
namespace {

constexpr const char* kSwitch =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 95, NVT_CAT_STRUCT, 2 bytes, A=1, B=0, C=0";
constexpr const char* kSetting =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 117, NVT_CAT_STRUCT, 4 bytes, A=1, B=0, C=0";
constexpr const char* kOccupancy =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 109, NVT_CAT_ENUM, 1 bytes, A=1, B=0, C=0";

class DisplaySelectionTest : public testing::EditorTest {
  protected:
    ~DisplaySelectionTest() override { setMonitorAn(nullptr); }

    ui::ComboBox& list(int index) { return form->cmb_display[index]; }
    // The page of cmb_display(index): channel c's lists are 18b + c, 18b + 9 + c, 72 + c, 81 + c
    // and 90 + c, so c is the index modulo 9; 99 and 100 are on the first page.
    int pageOf(int index) { return index >= 99 ? 0 : 2 + index % 9; }
    void pick(int index, int position) {
        ui::selectTab(form->tabData, pageOf(index));
        ui::selectItem(list(index), position);
    }
    void pick(int index, const char* entry) {
        ui::selectTab(form->tabData, pageOf(index));
        ui::selectItem(list(index), entry);
    }
    std::string field(int row) { return form->txtnci[row].text(); }
    ui::OleColor colour(ui::Control& c) { return c.foreColor(); }
    // The entries of fMain's hosted log, oldest first.
    std::vector<std::string> logLines() {
        auto& log = dynamic_cast<ui::ListView&>(ui::findControl("fMain", "lstLog"));
        std::vector<std::string> lines;
        for (int i = 1; i <= log.itemCount(); ++i) lines.push_back(log.item(i).text);
        return lines;
    }
};

// Every line of the device-type table on channel 4, from two starting selections of the type
// lists: the conditional entries keep what they allow and replace the rest.
TEST_F(DisplaySelectionTest, DeviceTypeWritesItsCodeAndSetsFramesAndTypeLists) {
    struct Case {
        int position;
        const char* code;
        bool temp, buttons;
        int type1From, type1To;  // nvoMultiOut_1 list position before and after
        int type2From, type2To;
        bool type1Shown, type2Shown;
    };
    const Case cases[] = {
        {0, "7", true, false, 3, 0, 0, 0, true, true},  // SNVT_switch stays for the second list
        {0, "7", true, false, 3, 0, 3, 4, true, true},  // SNVT_scene becomes SNVT_occupancy
        {1, "701", true, false, 0, 2, 4, 4, true, true},
        {2, "702", false, false, 3, 0, 2, 2, true, false},
        {3, "703", false, false, 0, 3, 1, 1, true, false},
        {4, "704", false, false, 1, 0, 0, 4, true, true},
        {5, "705", false, false, 0, 3, 0, 4, true, true},
        {6, "6", false, false, 2, 0, 3, 3, true, false},
        {7, "5", false, true, 3, 1, 4, 1, true, true},  // SNVT_lux becomes SNVT_setting
        {7, "5", false, true, 0, 0, 1, 1, true, true},  // SNVT_switch and SNVT_setting stay
        {8, "501", false, false, 3, 3, 0, 4, false, true},
        {9, "502", false, false, 4, 0, 2, 2, true, false},
        {10, "503", false, false, 1, 0, 3, 3, true, false},
    };
    // The standard type index of each position of the two type lists.
    constexpr int kType1Index[] = {95, 117, 81, 79, 115};
    constexpr int kType2Index[] = {95, 117, 81, 115, 109};
    auto indexText = [](int index) { return "Index " + std::to_string(index) + ","; };
    const int c = 4;
    for (const auto& t : cases) {
        SCOPED_TRACE("position " + std::to_string(t.position) + " from " +
                     std::to_string(t.type1From) + "/" + std::to_string(t.type2From));
        list(72 + c).setListIndex(-1);  // re-picking the selected entry runs nothing
        list(81 + c).setListIndex(t.type1From);
        list(90 + c).setListIndex(t.type2From);
        pick(72 + c, t.position);
        EXPECT_EQ(field(23 + 9 * c), t.code);
        EXPECT_EQ(form->frm_temp[c].visible(), t.temp);
        EXPECT_EQ(form->frm_button[c].visible(), t.buttons);
        EXPECT_EQ(list(81 + c).listIndex(), t.type1To);
        EXPECT_EQ(list(90 + c).listIndex(), t.type2To);
        EXPECT_EQ(form->lblNc[200 + c].visible(), t.type1Shown);
        EXPECT_EQ(list(81 + c).visible(), t.type1Shown);
        EXPECT_EQ(form->lblNc[209 + c].visible(), t.type2Shown);
        EXPECT_EQ(list(90 + c).visible(), t.type2Shown);
        // The type lists wrote their descriptors through their own selection handling.
        EXPECT_NE(field(20 + 9 * c).find(indexText(kType1Index[t.type1To])), std::string::npos);
        EXPECT_NE(field(21 + 9 * c).find(indexText(kType2Index[t.type2To])), std::string::npos);
    }
}

TEST_F(DisplaySelectionTest, TypeListsWriteDescriptorsAndMarkAgainstTheDeviceValue) {
    const int c = 2;
    auto& catalogue = session().catalogue;
    catalogue.CpTable[20 + 9 * c].CpValue = kSwitch;
    catalogue.CpTable[21 + 9 * c].CpValue = kOccupancy;

    pick(81 + c, "SNVT_setting");
    EXPECT_EQ(field(20 + 9 * c), kSetting);
    EXPECT_EQ(colour(form->txtnci[20 + 9 * c]), editor::kMarkedColour);
    EXPECT_EQ(colour(list(81 + c)), editor::kMarkedColour);
    EXPECT_TRUE(form->cmdApply.enabled());

    pick(81 + c, "SNVT_switch");
    EXPECT_EQ(field(20 + 9 * c), kSwitch);
    EXPECT_EQ(colour(form->txtnci[20 + 9 * c]), editor::kUnmarkedColour);
    EXPECT_EQ(colour(list(81 + c)), editor::kUnmarkedColour);
    EXPECT_FALSE(form->cmdApply.enabled());

    pick(90 + c, "SNVT_occupancy");
    EXPECT_EQ(field(21 + 9 * c), kOccupancy);
    EXPECT_EQ(colour(list(90 + c)), editor::kUnmarkedColour);

    // The lists offer SNVT_lux only for nvoMultiOut_1 and SNVT_occupancy only for nvoMultiOut_2.
    EXPECT_EQ(list(81 + c).list(3), "SNVT_lux");
    EXPECT_EQ(list(90 + c).list(4), "SNVT_occupancy");
}

TEST_F(DisplaySelectionTest, ChoosingTheDevicesOwnTypeLeavesItUnmarked) {
    session().catalogue.CpTable[23].CpValue = "5";
    pick(72, 7);
    EXPECT_EQ(field(23), "5");
    EXPECT_EQ(colour(form->txtnci[23]), editor::kUnmarkedColour);
    EXPECT_EQ(colour(list(72)), editor::kUnmarkedColour);
    pick(72, 0);
    EXPECT_EQ(colour(form->txtnci[23]), editor::kMarkedColour);
    EXPECT_EQ(colour(list(72)), editor::kMarkedColour);
    // No selection writes nothing; the mark is still worked out.
    session().catalogue.CpTable[23].CpValue = "7";
    list(72).setListIndex(-1);
    EXPECT_EQ(field(23), "7");
    EXPECT_EQ(colour(list(72)), editor::kUnmarkedColour);
}

TEST_F(DisplaySelectionTest, FanStagesAndReceiveLedWriteTheirRows) {
    const std::pair<int, const char*> stages[] = {{0, "1"},  {1, "2"},  {2, "3"},
                                                  {3, "11"}, {4, "12"}, {5, "13"}};
    for (auto [position, value] : stages) {
        pick(99, position);
        EXPECT_EQ(field(2), value) << position;
    }
    // Bits 1 and 15 set; "by every received telegram" sets bit 0 and clears bit 1.
    const std::string bits1and15 = "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1";
    form->txtnci[11].setText(bits1and15);
    pick(100, 1);
    EXPECT_EQ(field(11), "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    pick(100, 2);
    EXPECT_EQ(field(11), "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    pick(100, 0);
    EXPECT_EQ(field(11), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
}

TEST_F(DisplaySelectionTest, CheckSnvtStoresOnlyNamesOfTheTable) {
    check_SNVT(session(), "SNVT_lux");
    EXPECT_EQ(session().SelectedSnvtIndex, 79);
    check_SNVT(session(), "snvt_switch");
    check_SNVT(session(), "SNVT_temp_p");
    EXPECT_EQ(session().SelectedSnvtIndex, 79);
    check_SNVT(session(), "SNVT_occupancy");
    EXPECT_EQ(session().SelectedSnvtIndex, 109);
}

TEST_F(DisplaySelectionTest, AListGettingTheFocusShowsTheHelpOfItsRow) {
    struct Case {
        ui::ComboBox* list;
        const char* keyLine;
    };
    const Case cases[] = {
        {&list(0), "UCPTdiConfig, Index 44"},        {&list(71), "UCPTdiConfig, Index 44"},
        {&list(72 + 3), "UCPTdeviceType, Index 42"}, {&list(81 + 8), "SCPTnvType, Index 254"},
        {&list(90), "SCPTnvType, Index 254"},        {&list(99), "UCPTfanSpdStages, Index 13"},
        {&list(100), "UCPTgeneralCP1, Index 7"},     {&form->cmb_basic_nci[14], "UCPTsunblindSTOP"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.keyLine);
        form->RTHinweis.setText("");
        ui::selectTab(form->tabData,
                      t.list == &form->cmb_basic_nci[14] ? 1 : pageOf(t.list->index()));
        ui::focus(*t.list);
        EXPECT_NE(form->RTHinweis.text().find(t.keyLine), std::string::npos)
            << form->RTHinweis.text();
    }
}

TEST_F(DisplaySelectionTest, TabSelectionExplainsABoundOutputAndRestartsMonitoring) {
    auto device = session().CurrentDevice;
    const auto& nvo = session().catalogue.NvoTable;
    auto variables = device->Interface().NetworkVariables();
    variables.Item(nvo[4 + 4 * 1].NvoIndex)->Connect();  // nvoMultiOut_2 of channel 1

    std::vector<bool> monitorCalls;
    setMonitorAn([&](fMain&, Session&, bool on) { monitorCalls.push_back(on); });

    form->RTHinweis.setText("before");
    ui::selectTab(form->tabData, 2);  // channel 0: both outputs unbound
    EXPECT_EQ(form->RTHinweis.text(), "before");
    ui::selectTab(form->tabData, 3);  // channel 1
    EXPECT_NE(form->RTHinweis.text().find("nvoMultiOut is binded!"), std::string::npos);
    EXPECT_TRUE(monitorCalls.empty()) << "monitoring is not ticked";

    form->chkMonitor.setValue(ui::vbChecked);
    monitorCalls.clear();
    form->RTHinweis.setText("before");
    ui::selectTab(form->tabData, 1);
    EXPECT_EQ(form->RTHinweis.text(), "before") << "no help on the first two pages";
    ui::selectTab(form->tabData, 4);
    EXPECT_EQ(monitorCalls, (std::vector<bool>{true, true}));
}

TEST_F(DisplaySelectionTest, AFailingConnectionQueryIsLoggedAndEndsTheTabSelection) {
    std::vector<bool> monitorCalls;
    setMonitorAn([&](fMain&, Session&, bool on) { monitorCalls.push_back(on); });
    form->chkMonitor.setValue(ui::vbChecked);
    monitorCalls.clear();  // the tick itself starts monitoring
    session().CurrentDevice.reset();
    ui::selectTab(form->tabData, 5);  // no device is open: the query fails
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "No device is open tabData(fMain)");
    EXPECT_TRUE(monitorCalls.empty());
}

// Fails the n-th connection query of the device's database from now on (counted from 1), as
// SQLite fails a statement that is interrupted: a real failure of the real database.
class FailingConnectionQuery {
  public:
    FailingConnectionQuery(sqlite3* db, int n) : db_(db), failAt_(n) {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &FailingConnectionQuery::traced, this);
        sqlite3_progress_handler(db_, 1, &FailingConnectionQuery::progress, this);
    }
    ~FailingConnectionQuery() {
        sqlite3_trace_v2(db_, 0, nullptr, nullptr);
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    }
    int queries() const { return queries_; }

  private:
    static int traced(unsigned, void* self, void* stmt, void*) {
        auto& f = *static_cast<FailingConnectionQuery*>(self);
        const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        f.failing_ = sql.starts_with("SELECT id FROM connection") && ++f.queries_ == f.failAt_;
        return 0;
    }
    static int progress(void* self) { return static_cast<FailingConnectionQuery*>(self)->failing_; }

    sqlite3* db_;
    int failAt_;
    int queries_ = 0;
    bool failing_ = false;
};

TEST_F(DisplaySelectionTest, TabSelectionAsksBothMultiOutputsAndLogsAFailureOfEither) {
    const auto& nvo = session().catalogue.NvoTable;
    auto variables = session().CurrentDevice->Interface().NetworkVariables();
    // nvoMultiOut_1 of channel 1 bound: its second output is asked all the same.
    variables.Item(nvo[model::channelNvoRow(1, model::kChannelMultiOut1)].NvoIndex)->Connect();
    std::vector<bool> monitorCalls;
    setMonitorAn([&](fMain&, Session&, bool on) { monitorCalls.push_back(on); });
    form->chkMonitor.setValue(ui::vbChecked);
    for (int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        ui::selectTab(form->tabData, 0);
        monitorCalls.clear();
        form->RTHinweis.setText("before");
        const auto logged = logLines().size();
        {
            FailingConnectionQuery fail(home.server().store()->db().handle(), failing);
            ui::selectTab(form->tabData, 3);
            EXPECT_EQ(fail.queries(), 2);
        }
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), logged + 1);
        EXPECT_NE(lines.back().find("tabData(fMain)"), std::string::npos) << lines.back();
        EXPECT_EQ(form->RTHinweis.text(), "before");
        EXPECT_TRUE(monitorCalls.empty());
    }
}

}  // namespace
}  // namespace editor
