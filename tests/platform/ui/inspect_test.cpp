// Properties by name and change notifications (script lines: script_test.cpp).

#include <string>
#include <vector>

#include "main_form.h"
#include "ui_fixture.h"

namespace {

using Main = MainForm;

// Each case writes one property through the name-based setter on form fMain, then reads it back by
// name. An index of -1 addresses a control that is not in an array, such as cmdApply or tabData.
// The streamed property name labels whichever case fails.
TEST_F(UiTest, PropertiesByNameReadAndWriteTheControls) {
    Main f;
    struct Case {
        const char* control;
        int index;
        const char* property;
        ui::Value value;
    } cases[] = {
        {"txtnci", 5, "Text", "21,5"},
        {"txtnci", 5, "ForeColor", 255},
        {"txtnci", 5, "forecolor", 0x80000012u},  // names are case-insensitive
        {"txtnci", 0, "MaxLength", 6},
        {"txtnci", 0, "Visible", false},
        {"cmb_display", 99, "ListIndex", 2},
        {"cmdApply", -1, "Enabled", false},
        {"tabData", -1, "Tab", 1},
        {"lbl_desc", -1, "Caption", "Button 4"},
        {"mnuClearLog", -1, "Checked", true},
    };
    for (const auto& c : cases) {
        ui::setProperty("fMain", c.control, c.index, c.property, c.value);
        EXPECT_EQ(ui::getProperty("fMain", c.control, c.index, c.property), c.value) << c.property;
    }
    // The name-based write reached the same TextBox object that the form holds as txtnci[5].
    EXPECT_EQ(f.txtnci[5].text(), "21,5");
    // Of all the writes to txtnci elements, only Text raised Change, so the list holds index 5
    // once; ForeColor, MaxLength and Visible add nothing.
    EXPECT_EQ(f.changes, std::vector<int>{5});
    // ListIndex 2 picks the third item added in MainForm ("Auto,0,1", "Auto,0,1,2", "0,1"), and
    // that item becomes the combo's text.
    EXPECT_EQ(f.cmb_display[99].text(), "0,1");
    EXPECT_EQ(ui::getProperty("fMain", "cmb_display", 99, "ListCount"), 3);
    // An empty control name with index -1 addresses the form itself, whose caption reads "fMain"
    // here.
    EXPECT_EQ(ui::getProperty("fMain", "", -1, "Caption"), "fMain");

    // An unknown name gives 438 and a write to Name gives 383. A string for the numeric Left gives
    // 13. ListIndex 3 is one past the last entry (2) of three and gives 380.
    EXPECT_EQ(errorNumber([] { ui::getProperty("fMain", "txtnci", 5, "Bogus"); }), 438);
    EXPECT_EQ(errorNumber([] { ui::setProperty("fMain", "txtnci", 5, "Name", "x"); }), 383);
    EXPECT_EQ(errorNumber([] { ui::setProperty("fMain", "txtnci", 5, "Left", "wide"); }), 13);
    EXPECT_EQ(errorNumber([] { ui::setProperty("fMain", "cmb_display", 99, "ListIndex", 3); }),
              380);
}

// properties() lists the names each kind offers at design time; get still reads some names missing
// from that list. Writes to read-only names fail with 383 and unknown names with 438, on controls
// and on the form alike.
TEST_F(UiTest, EachKindListsItsPropertiesAndReadOnlyNamesRefuseWrites) {
    struct Dialog : ui::Form {
        Dialog() : ui::Form("fDialog") {}
        ui::CommandButton cmdOk{this, "cmdOk"};
        ui::ComboBox cmbPort{this, "cmbPort"};
        ui::Timer tmrPoll{this, "tmrPoll"};
    } f;
    // Collects the keys in the order items() yields them, so the timer comparison below checks
    // order as well as content.
    auto keys = [](const ui::Value& object) {
        std::vector<std::string> out;
        for (const auto& [key, value] : object.items()) out.push_back(key);
        return out;
    };
    auto button = f.cmdOk.properties();
    EXPECT_EQ(button.size(), 25u);  // 22 of every control, then Caption, Default, Cancel
    EXPECT_TRUE(button.contains("Container") && button.contains("Cancel"));
    EXPECT_FALSE(button.contains("Value"));  // readable, but no property of the design
    // A lower-case name still reads Value, and a button that was never pressed reads false.
    EXPECT_EQ(f.cmdOk.get("value"), false);
    EXPECT_EQ(keys(f.tmrPoll.properties()),
              (std::vector<std::string>{"Enabled", "Index", "Interval", "Name", "Tag"}));
    EXPECT_EQ(f.tmrPoll.get("Left"), 0);  // readable though not listed

    EXPECT_EQ(errorNumber([&] { f.cmbPort.set("ListCount", 1); }), 383);
    EXPECT_EQ(errorNumber([&] { f.cmbPort.set("Container", nullptr); }), 383);
    EXPECT_EQ(errorNumber([&] { f.cmbPort.set("Bogus", 1); }), 438);
    // The form refuses writes to its read-only names just as controls do.
    EXPECT_EQ(errorNumber([&] { f.set("ScaleWidth", 1); }), 383);
    EXPECT_EQ(errorNumber([&] { f.set("Bogus", 1); }), 438);
    EXPECT_EQ(f.properties().size(), 20u);
}

// Frame3 sits on tab page 1 and lbl_desc sits in Frame3. The label counts as shown only while page
// 1 is selected and every container above it is visible.
TEST_F(UiTest, ControlsOnAnUnselectedTabPageAreNotShown) {
    Main f;
    f.show();
    EXPECT_FALSE(f.lbl_desc.isShown());
    ui::selectTab(f.tabData, 1);
    EXPECT_TRUE(f.lbl_desc.isShown());
    // Page 1 is still selected, yet the hidden frame hides the label again.
    f.Frame3.setVisible(false);
    EXPECT_FALSE(f.lbl_desc.isShown());
}

// The observer is added after the form is built, so it hears nothing from MainForm's constructor.
// It is removed before the last caption change, so that change is never recorded.
TEST_F(UiTest, ObserversHearOfEveryChangeAndNothingForTheSameValue) {
    Main f;
    std::vector<std::string> seen;
    auto id = ui::addObserver([&](const ui::Change& c) {
        using K = ui::Change::Kind;
        switch (c.kind) {
            case K::Property:
                // A property change on the form itself carries no control, so the form's name
                // stands in the control's place.
                seen.push_back((c.control ? c.control->path() : c.form->name()) + " " + c.property +
                               "=" + c.value.dump());
                break;
            case K::FormShown:
                seen.push_back("shown " + c.form->name());
                break;
            case K::FormHidden:
                seen.push_back("hidden " + c.form->name());
                break;
            case K::ControlCreated:
                seen.push_back("created " + c.value.get<std::string>());
                break;
            case K::MessageBox:
                seen.push_back("box " + c.value.at("text").get<std::string>());
                break;
            default:
                break;
        }
    });
    f.show();
    f.txtnci[1].setForeColor(ui::vbRed);
    // Setting the same colour a second time produces no entry; the expected list has one ForeColor
    // line, where vbRed dumps as 255.
    f.txtnci[1].setForeColor(ui::vbRed);
    f.cmb_display[99].setListIndex(0);
    // Loading a new array element reports its path, fMain.txtnci(50), as the change value.
    f.txtnci.load(50);
    ui::msgBox("hello");
    f.hide();
    ui::removeObserver(id);
    f.setCaption("not seen");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"shown fMain", "fMain.txtnci(1) ForeColor=255",
                                        "fMain.cmb_display(99) ListIndex=0",
                                        "created fMain.txtnci(50)", "box hello", "hidden fMain"}));
}

}  // namespace
