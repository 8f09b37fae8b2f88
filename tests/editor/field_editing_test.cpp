// Editing the property fields: keys through the row's filter, the row handling of a changed
// text with its marks and the apply/cancel state, the device value as the fallback, clamping when
// a field is left, spinner steps and their repeat while held, and the element fields of the
// long-press times and the sun-blind telegrams.

#include "editor/field_editing.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace editor {
namespace {

constexpr const char* kSwitch =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 95, NVT_CAT_STRUCT, 2 bytes, A=1, B=0, C=0";
constexpr const char* kSetting =
    "PID 0:0:0:0:0:0:0:0, Scope 0, Index 117, NVT_CAT_STRUCT, 4 bytes, A=1, B=0, C=0";

class FieldEditingTest : public testing::EditorTest {
  protected:
    void setSeparator(const char* separator) {
        session().view.environment.DecimalSeparator = separator;
    }
};

TEST_F(FieldEditingTest, KeysGoThroughTheFilterOfTheirRow) {
    struct Case {
        int row, page;
        const char* separator;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, ",", "-1.5", "-15"},  // the other separator is discarded
        {0, 0, ",", "-1,5", "-1,5"},      {0, 0, ".", "1,5", "15"},
        {0, 0, ".", "1.5", "1.5"},        {1, 0, ";", "2,3.4", "234"},  // no separator key at all
        {17, 2, ",", "-25", "25"},         // a minimum range is typed without a sign
        {3, 0, ",", "12,5x", "125"},       // whole minutes only
        {3, 0, ",", "1234567", "123456"},  // six characters at most
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " into row " + std::to_string(c.row));
        setSeparator(c.separator);
        ui::selectTab(form->tabData, c.page);
        load(c.row, "0");
        typeOver(form->txtnci[c.row], c.keys);
        EXPECT_EQ(form->txtnci[c.row].text(), c.text);
    }
    // Enter types nothing and moves on to the device selection.
    setSeparator(",");
    load(3, "3");
    typeAtEnd(form->txtnci[3], "5{ENTER}");
    EXPECT_EQ(form->txtnci[3].text(), "35");
    EXPECT_EQ(form->activeControl(), &form->cmdGerAuswahl);
}

TEST_F(FieldEditingTest, HiddenRowsDriveTheirControlsAndMarkThemWithTheRow) {
    load(2, "3");
    form->txtnci[2].setText("12");
    EXPECT_EQ(form->cmb_display[99].listIndex(), 4);
    EXPECT_TRUE(marked(form->txtnci[2]) && marked(form->cmb_display[99]));
    EXPECT_TRUE(applyEnabled());
    form->txtnci[2].setText("3");
    EXPECT_EQ(form->cmb_display[99].listIndex(), 2);
    EXPECT_FALSE(marked(form->txtnci[2]) || marked(form->cmb_display[99]));
    EXPECT_FALSE(applyEnabled());
    form->txtnci[2].setText("4");  // no position: the list stays, the row is marked
    EXPECT_EQ(form->cmb_display[99].listIndex(), 2);

    load(11, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    form->txtnci[11].setText("0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    EXPECT_EQ(form->cmb_display[100].listIndex(), 2);
    EXPECT_TRUE(marked(form->cmb_display[100]));

    load(6, "1,0;2,0;2,0;2,0;");
    form->txtnci[6].setText("1,0;3,0;2,5;2,0;");
    EXPECT_EQ(form->txtNcielement[17].text(), "3,0");
    EXPECT_EQ(form->txtNcielement[18].text(), "2,5");
    EXPECT_TRUE(marked(form->txtNcielement[16]) && marked(form->txtNcielement[19]));

    load(12, "SET_DOWN 100,0 0,00");
    form->txtnci[12].setText("SET_UP 50,0 10,00");
    EXPECT_EQ(form->cmb_basic_nci[12].text(), "SET_UP");
    EXPECT_EQ(form->txtNcielement[12].text(), "50,0");
    EXPECT_EQ(form->txtNcielement[20].text(), "10,00");
    EXPECT_TRUE(marked(form->cmb_basic_nci[12]) && marked(form->txtNcielement[20]));
    // A first part that is no function name fills the elements and leaves the list; the
    // elements then compose the row again with the list's function and their separator forms.
    form->txtnci[12].setText("SET_up 10 20");
    EXPECT_EQ(form->txtNcielement[12].text(), "10,0");
    EXPECT_EQ(form->txtNcielement[20].text(), "20,00");
    EXPECT_EQ(form->cmb_basic_nci[12].text(), "SET_UP");
    EXPECT_EQ(form->txtnci[12].text(), "SET_UP 10,0 20,00");

    const int c = 3;
    load(20 + 9 * c, kSwitch);
    form->txtnci[20 + 9 * c].setText(kSetting);
    EXPECT_EQ(form->cmb_display[81 + c].text(), "SNVT_setting");
    load(22 + 9 * c, "00,00,00,00");
    form->txtnci[22 + 9 * c].setText("01,8a,03,04");
    EXPECT_EQ(form->lbl_sensorID[22 + 9 * c].caption(), "01,8a,03,04");
    EXPECT_TRUE(marked(form->lbl_sensorID[22 + 9 * c]));
    load(23 + 9 * c, "7");
    form->txtnci[23 + 9 * c].setText("5");
    EXPECT_EQ(form->cmb_display[72 + c].listIndex(), 7);
    EXPECT_TRUE(form->frm_button[c].visible());
    EXPECT_TRUE(marked(form->cmb_display[72 + c]));
}

TEST_F(FieldEditingTest, PlainRowsCompareNumbersAndFallBackToTheDeviceValue) {
    load(7, "12,50");
    form->txtnci[7].setText("12,5");
    EXPECT_FALSE(marked(form->txtnci[7]));
    form->txtnci[7].setText("13");
    EXPECT_TRUE(marked(form->txtnci[7]));
    EXPECT_TRUE(applyEnabled());
    form->txtnci[7].setText("");
    EXPECT_EQ(form->txtnci[7].text(), "0");
    form->txtnci[7].setText("abc");
    EXPECT_EQ(form->txtnci[7].text(), "12,50");
    EXPECT_FALSE(marked(form->txtnci[7]));
    EXPECT_FALSE(applyEnabled());

    // A device value that is no number is restored once, not in a loop.
    load(5, "x");
    form->txtnci[5].setText("7");
    EXPECT_EQ(form->txtnci[5].text(), "x");

    // While the window is hidden, texts change without marks; the apply state stays derived.
    load(8, "5");
    form->txtnci[8].setText("9");
    ASSERT_TRUE(applyEnabled());
    form->hide();
    form->txtnci[7].setText("99");
    EXPECT_FALSE(marked(form->txtnci[7]));
    EXPECT_TRUE(applyEnabled());
}

TEST_F(FieldEditingTest, LeavingAFieldClampsToItsSpinner) {
    load(5, "0");
    typeOver(form->txtnci[5], "7000");
    ui::focus(form->txtnci[4]);
    EXPECT_EQ(form->txtnci[5].text(), "6500");
    load(0, "0");
    form->txtnci[0].setText("-11");
    ui::focus(form->txtnci[0]);
    ui::focus(form->txtnci[1]);
    EXPECT_EQ(form->txtnci[0].text(), "-10");
}

TEST_F(FieldEditingTest, SpinnerClicksStepWithinTheLimits) {
    load(0, "-9,95");
    ui::mouseDown(form->UpD_nci[0], 100, form->UpD_nci[0].height() * 0.75);
    ui::mouseUp(form->UpD_nci[0], 100, form->UpD_nci[0].height() * 0.75);
    EXPECT_EQ(form->txtnci[0].text(), "-10");
    showSwitches();
    load(8, "6499,6");
    ui::click(form->UpD_nci[8]);
    EXPECT_EQ(form->txtnci[8].text(), "6500");
    load(7, "0");
    for (int i = 0; i < 3; ++i) ui::click(form->UpD_nci[7]);
    EXPECT_EQ(form->txtnci[7].text(), "0,3");
    EXPECT_TRUE(marked(form->txtnci[7]));
}

TEST_F(FieldEditingTest, AHeldSpinnerRepeatsEveryQuarterSecondUntilLeftOrReleased) {
    showSwitches();
    load(9, "500");
    auto& spinner = form->UpD_nci[9];
    const double w = spinner.width(), h = spinner.height();
    ui::mouseDown(spinner, w / 2, h / 4);  // the upper half: up, one step at once
    EXPECT_EQ(form->txtnci[9].text(), "501");
    ui::advance(249);
    EXPECT_EQ(form->txtnci[9].text(), "501");
    ui::advance(1);
    EXPECT_EQ(form->txtnci[9].text(), "502");
    ui::mouseMove(spinner, w * 1.1, h / 4);  // within a fifth of the spinner: still held
    ui::advance(500);
    EXPECT_EQ(form->txtnci[9].text(), "504");
    ui::mouseMove(spinner, w * 1.3, h / 4);
    ui::advance(1000);
    EXPECT_EQ(form->txtnci[9].text(), "504");
    ui::mouseUp(spinner, w * 1.3, h / 4);

    ui::mouseDown(spinner, w / 2, h * 0.75);  // the lower half: down
    ui::advance(250);
    EXPECT_EQ(form->txtnci[9].text(), "502");
    ui::mouseUp(spinner, w / 2, h * 0.75);
    ui::advance(1000);
    EXPECT_EQ(form->txtnci[9].text(), "502");

    // The element spinners repeat with their own timer and step.
    load(6, "1,0;2,0;2,0;2,0;");
    auto& times = form->UpD_basic_nci[16];
    ui::mouseDown(times, times.width() / 2, times.height() / 4);
    ui::advance(500);
    ui::mouseUp(times, times.width() / 2, times.height() / 4);
    EXPECT_EQ(form->txtNcielement[16].text(), "1,3");
    EXPECT_EQ(form->txtnci[6].text(), "1,3;2,0;2,0;2,0;");
}

TEST_F(FieldEditingTest, LongPressTimesAreLimitedAndCarryTheSeparator) {
    showSwitches();
    load(6, "1,0;2,0;2,0;2,0");  // as the service formats the list
    form->txtNcielement[16].setText("12");
    EXPECT_EQ(form->txtNcielement[16].text(), "10,0");
    form->txtNcielement[17].setText("3");
    EXPECT_EQ(form->txtNcielement[17].text(), "3,0");
    form->txtNcielement[18].setText("");
    EXPECT_EQ(form->txtNcielement[18].text(), "0,0");
    EXPECT_EQ(form->txtnci[6].text(), "10,0;3,0;0,0;2,0;");
    EXPECT_TRUE(marked(form->txtnci[6]) && marked(form->txtNcielement[17]));
    form->txtnci[6].setText("1,0;2,0;2,0;2,0;");  // the device's times again, as composed
    EXPECT_FALSE(marked(form->txtNcielement[17]) || marked(form->txtnci[6]));
    EXPECT_FALSE(applyEnabled());

    // Typed, a time gets its separator when the field is left, not under the caret.
    typeOver(form->txtNcielement[17], "25");
    EXPECT_EQ(form->txtNcielement[17].text(), "10") << "more than 10 seconds";
    typeOver(form->txtNcielement[18], "4");
    EXPECT_EQ(form->txtNcielement[17].text(), "10,0");
    ui::focus(form->txtNcielement[16]);
    EXPECT_EQ(form->txtNcielement[18].text(), "4,0");
    EXPECT_EQ(form->txtnci[6].text(), "1,0;10,0;4,0;2,0;");
}

TEST_F(FieldEditingTest, SunblindElementsAndListComposeTheRow) {
    showSwitches();
    load(12, "SET_UP 0,0 0,0");  // as the service formats it
    typeOver(form->txtNcielement[12], "100");
    // The setting lacks the separator in the composite only; the element gets it when left.
    EXPECT_EQ(form->txtnci[12].text(), "SET_UP 100,0 0,0");
    EXPECT_EQ(form->txtNcielement[12].text(), "100");
    ui::focus(form->txtNcielement[20]);
    EXPECT_EQ(form->txtNcielement[12].text(), "100,0");
    EXPECT_EQ(form->txtNcielement[20].text(), "0,0");
    EXPECT_TRUE(marked(form->txtnci[12]) && marked(form->cmb_basic_nci[12]));

    typeOver(form->txtNcielement[20], "5");
    EXPECT_EQ(form->txtnci[12].text(), "SET_UP 100,0 5,00");
    ui::focus(form->txtNcielement[12]);
    EXPECT_EQ(form->txtNcielement[20].text(), "5,00");

    ui::selectItem(form->cmb_basic_nci[12], "SET_STOP");
    EXPECT_EQ(form->txtnci[12].text(), "SET_STOP 100,0 5,00");

    // Back to the device's value: nothing is marked any more.
    form->txtnci[12].setText("SET_UP 0,0 0,0");
    EXPECT_FALSE(marked(form->txtNcielement[12]) || marked(form->cmb_basic_nci[12]));
    EXPECT_FALSE(applyEnabled());
}

}  // namespace
}  // namespace editor
