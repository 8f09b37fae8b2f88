/*
 * Checks ChangeSet, which compares field texts with the device values held in a Catalogue and
 * keeps a red mark per field. Numeric rows compare numbers using the Environment's decimal
 * separator, while other rows and inputs compare texts exactly. Marking a row also marks the
 * controls that show it, and the observer is called only when a field's mark actually changes.
 * Apply and cancel are enabled while any row within the catalogue counts is marked. They write the
 * text into the catalogue or return the stored device value, and clear the marks as they go.
 */
#include "model/change_set.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/button_codes.h"
#include "platform/core/error.h"

namespace model {
namespace {

// The array is indexed by the enumerator's value, so its order must follow Control's enumerators.
std::string name(const Field& f) {
    static const char* names[] = {"txtnci",      "txtNvi",        "txtNcielement",
                                  "cmb_display", "cmb_basic_nci", "lbl_sensorID"};
    return std::string(names[static_cast<int>(f.control)]) + "(" + std::to_string(f.index) + ")";
}

// A catalogue with its constants and a change set whose observer records the mark of each field it
// paints.
class ChangeSetTest : public ::testing::Test {
  protected:
    // The constants are filled before any check so that rows outside the device reads have names
    // and fixed values.
    ChangeSetTest() {
        fillCatalogueConstants(catalogue, "9FFF3C4600860408");
        // Numeric comparisons read "," as the decimal point, so "12,5" and "12,50" are the same
        // number.
        environment.DecimalSeparator = ",";
        changes.setObserver([this](const Field& f, bool marked) {
            // Only the latest mark per field is kept, while paints counts every call, which lets
            // tests tell a repaint from a new mark.
            painted[f] = marked;
            ++paints;
        });
    }

    // The fields painted red, by name.
    std::vector<std::string> red() const {
        std::vector<std::string> names;
        for (const auto& [f, marked] : painted)
            if (marked) names.push_back(name(f));
        // The names come out in the map's Field order, not in painting order, which the expected
        // lists rely on.
        return names;
    }

    Catalogue catalogue;
    Environment environment;
    // Declared after catalogue and environment so that both exist before the change set is built
    // with references to them.
    ChangeSet changes{catalogue, environment};
    // Each entry is the mark the observer received last for that field.
    std::map<Field, bool> painted;
    int paints = 0;
};

TEST_F(ChangeSetTest, ComparesByTheRuleOfTheFieldKind) {
    struct Case {
        Field row;
        const char* device;
        const char* text;
        bool marked;
    } cases[] = {
        // plain numeric rows compare numbers with the user's separator
        {txtnci(7), "12,50", "12,5", false},
        {txtnci(3), "5,0", "5", false},
        {txtnci(0), "-9,9", "-9,95", true},
        {txtnci(24), "100", "100,0", false},
        // rows shown through other controls compare texts exactly, case included
        {txtnci(2), "1", "01", true},
        {txtnci(23), "701", "701", false},
        {txtnci(12), "SET_UP 100,0 0,0", "SET_up 100,0 0,0", true},
        {txtnci(6), "1,0;2,0;2,0;2,0", "1,0;2,0;2,0;2,0", false},
        // the long-press times as composed (each followed by ";") against the service's list
        {txtnci(6), "1,0;2,0;2,0;2,0", "1,0;2,0;2,0;2,0;", false},
        {txtnci(6), "1,0;2,0;2,0;2,0", "1,0;3,0;2,0;2,0;", true},
        {txtnci(10), "1,3,0,0", "1,3,0,00", true},
        {txtnci(22), "0,0,0,1", "0,0,0,1", false},
        // input variables compare texts exactly
        {txtNvi(1), "0,0", "0,00", true},
        {txtNvi(3), "ON 100", "ON 100", false},
        {txtNvi(4), "OC_OCCUPIED", "oc_occupied", true},
    };
    // Each case writes the device value into the table that matches the control kind, then checks
    // both the return value and the stored mark.
    for (const Case& t : cases) {
        SCOPED_TRACE(name(t.row) + " \"" + t.text + "\"");
        // Any control other than txtnci is treated as an input row here, since only txtNvi cases
        // appear.
        if (t.row.control == Control::txtnci)
            catalogue.CpTable[t.row.index].CpValue = t.device;
        else
            catalogue.NviTable[t.row.index].NviValue = t.device;
        EXPECT_EQ(changes.check(t.row, t.text), t.marked);
        EXPECT_EQ(changes.isMarked(t.row), t.marked);
        // The marks are reset between cases so that a mark from the previous row cannot hide a
        // wrong result.
        changes.reset();
    }
}

// Row 5 is numeric: a text that is not a number throws instead of returning a result, and the
// earlier mark stays set.
TEST_F(ChangeSetTest, ANumberRuleWithoutANumberThrowsAndKeepsTheMark) {
    catalogue.CpTable[5].CpValue = "60";
    ASSERT_TRUE(changes.check(txtnci(5), "61"));
    EXPECT_THROW(changes.check(txtnci(5), "6x"), platform::Error);
    catalogue.CpTable[5].CpValue = "";  // never read
    // An empty device value cannot be compared as a number either, so this check throws as well.
    EXPECT_THROW(changes.check(txtnci(5), "60"), platform::Error);
    EXPECT_TRUE(changes.isMarked(txtnci(5)));
    // Element 12 has no device value to compare against, so checking it throws.
    EXPECT_THROW(changes.check(txtNcielement(12), "1"), platform::Error);  // no device value
}

// Each case sets the device value to "1", checks "2" to mark the row, then checks "1" to clear it.
// The red list must hold exactly the row and its companion controls, such as row 13's two elements
// and its basic list.
TEST_F(ChangeSetTest, ARowIsPaintedTogetherWithTheControlsThatShowIt) {
    struct Case {
        int row;
        std::vector<std::string> red;
    } cases[] = {
        {0, {"txtnci(0)"}},
        {2, {"txtnci(2)", "cmb_display(99)"}},
        {6,
         {"txtnci(6)", "txtNcielement(16)", "txtNcielement(17)", "txtNcielement(18)",
          "txtNcielement(19)"}},
        {11, {"txtnci(11)", "cmb_display(100)"}},
        {13, {"txtnci(13)", "txtNcielement(13)", "txtNcielement(21)", "cmb_basic_nci(13)"}},
        {20 + 9 * 3, {"txtnci(47)", "cmb_display(84)"}},
        {21 + 9 * 8, {"txtnci(93)", "cmb_display(98)"}},
        {22 + 9 * 1, {"txtnci(31)", "lbl_sensorID(31)"}},
        {23 + 9 * 2, {"txtnci(41)", "cmb_display(74)"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.row);
        catalogue.CpTable[t.row].CpValue = "1";
        // The rows from 20 onward repeat every 9 rows, and their companion moves with the block:
        // row 47 pairs with cmb_display(84), while row 41 pairs with cmb_display(74).
        changes.check(txtnci(t.row), "2");
        EXPECT_EQ(red(), t.red);
        changes.check(txtnci(t.row), "1");
        EXPECT_EQ(red(), std::vector<std::string>{});
        // The painted map gains one entry per field ever painted, so its size proves no unrelated
        // field was touched.
        EXPECT_EQ(painted.size(), t.red.size());  // nothing else was painted
        // Cleared so that the next case counts only its own fields.
        painted.clear();
    }
}

// setRowMark on row 10 marks only the row itself. Clearing it also clears the element and
// mode-list marks that were set on their own.
TEST_F(ChangeSetTest, ButtonFunctionMarksArePerElementAndTheRowFollowsThem) {
    changes.setRowMark(txtnci(10), true);
    EXPECT_EQ(red(), std::vector<std::string>{"txtnci(10)"});

    changes.setMark(txtNcielement(3), true);
    changes.setMark(cmb_display(modeListIndex(3, 1)), true);
    changes.setRowMark(txtnci(10), false);  // clearing the row clears every control of it
    EXPECT_EQ(red(), std::vector<std::string>{});

    changes.setMark(txtNcielement(8), true);
    // Row 10 is marked from whether any element is marked. Once element 8 is cleared, the row
    // clears too and apply is disabled again.
    changes.markDiConfigFromElements();
    EXPECT_TRUE(changes.isMarked(txtnci(10)));
    EXPECT_TRUE(changes.applyEnabled());
    changes.setMark(txtNcielement(8), false);
    changes.markDiConfigFromElements();
    EXPECT_FALSE(changes.isMarked(txtnci(10)));
    EXPECT_FALSE(changes.applyEnabled());
}

// Every device value is "0", so each step marks or clears by checking a text against it. The steps
// run in order, and each expectation depends on the marks left by the steps before it.
TEST_F(ChangeSetTest, ApplyAndCancelAreEnabledWhileARowIsMarked) {
    for (int r = 0; r < kCpRows; ++r) catalogue.CpTable[r].CpValue = "0";
    for (int n = 0; n < kNviRows; ++n) catalogue.NviTable[n].NviValue = "0";
    struct Step {
        const char* what;
        std::function<void()> act;
        bool enabled;
    } steps[] = {
        {"nothing marked", [] {}, false},
        {"companion alone", [&] { changes.setMark(cmb_display(99), true); }, false},
        {"row 5 differs", [&] { changes.check(txtnci(5), "3"); }, true},
        {"input 2 differs", [&] { changes.check(txtNvi(2), "1"); }, true},
        {"row 5 back", [&] { changes.check(txtnci(5), "0,0"); }, true},
        {"input 2 back", [&] { changes.check(txtNvi(2), "0"); }, false},
        {"last row", [&] { changes.check(txtnci(97), "1"); }, true},
        {"last row back", [&] { changes.check(txtnci(97), "0"); }, false},
        {"input 0 marked by hand", [&] { changes.setRowMark(txtNvi(0), true); }, true},
        {"input 0 cleared by hand", [&] { changes.setRowMark(txtNvi(0), false); }, false},
        {"rows beyond the counts",
         [&] {
             // Row 98 and input 19 lie past kCpRows and kNviRows, so marking them does not enable
             // apply.
             changes.setMark(txtnci(98), true);
             changes.setMark(txtNvi(19), true);
         },
         false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(changes.applyEnabled(), s.enabled) << s.what;
    }

    // The rows are checked out of order on purpose, so the sorted result shows that the order
    // comes from the catalogue.
    changes.check(txtnci(40), "5");
    changes.check(txtnci(3), "5");
    changes.check(txtNvi(7), "5");
    EXPECT_EQ(changes.markedCpRows(), (std::vector<int>{3, 40}));  // catalogue order
    EXPECT_EQ(changes.markedNviRows(), std::vector<int>{7});
}

// Apply stores the text as the new device value and clears the mark, so the same text no longer
// differs.
TEST_F(ChangeSetTest, ApplyStoresTheDeviceValueAndCancelReturnsIt) {
    catalogue.CpTable[12].CpValue = "SET_UP 100,0 0,0";
    changes.check(txtnci(12), "SET_DOWN 100,0 0,0");
    changes.apply(txtnci(12), "SET_DOWN 100,0 0,0");
    EXPECT_EQ(catalogue.CpTable[12].CpValue, "SET_DOWN 100,0 0,0");
    EXPECT_EQ(red(), std::vector<std::string>{});
    EXPECT_FALSE(changes.check(txtnci(12), "SET_DOWN 100,0 0,0"));  // compares with the new value

    catalogue.NviTable[1].NviValue = "50,0";
    changes.check(txtNvi(1), "60,0");
    // Cancel returns the stored device value for the editor to show, leaves the catalogue
    // unchanged and clears the mark.
    EXPECT_EQ(changes.cancel(txtNvi(1)), "50,0");
    EXPECT_EQ(catalogue.NviTable[1].NviValue, "50,0");
    EXPECT_FALSE(changes.applyEnabled());

    // For all rows: property rows first, then inputs; only marked rows are touched.
    catalogue.CpTable[3].CpValue = "10";
    catalogue.CpTable[23].CpValue = "7";
    catalogue.NviTable[2].NviValue = "0";
    std::map<Field, std::string> texts{{txtnci(3), "20"}, {txtnci(23), "5"}, {txtNvi(2), "1"}};
    for (const auto& [f, t] : texts) changes.check(f, t);
    std::vector<std::string> restored;
    changes.cancelAll([&](const Field& f, const std::string& v) {
        restored.push_back(name(f) + "=" + v);
        EXPECT_FALSE(changes.isMarked(f));  // cleared before the text is put back
    });
    EXPECT_EQ(restored, (std::vector<std::string>{"txtnci(3)=10", "txtnci(23)=7", "txtNvi(2)=0"}));
    EXPECT_EQ(red(), std::vector<std::string>{});

    for (const auto& [f, t] : texts) changes.check(f, t);
    // applyAll asks the callback for the text of each marked field and stores it, leaving unmarked
    // rows such as row 4 empty.
    changes.applyAll([&](const Field& f) { return texts.at(f); });
    EXPECT_EQ(catalogue.CpTable[3].CpValue, "20");
    EXPECT_EQ(catalogue.CpTable[23].CpValue, "5");
    EXPECT_EQ(catalogue.NviTable[2].NviValue, "1");
    EXPECT_EQ(catalogue.CpTable[4].CpValue, "");  // not marked, not applied
    EXPECT_FALSE(changes.applyEnabled());
}

// The second check keeps row 0 marked and setMark(true) repeats the same mark, so there is only
// one paint. Reset then paints each marked field once, including cmb_display(99), the companion of
// row 2.
TEST_F(ChangeSetTest, OnlyChangesOfAMarkArePaintedAndResetClearsAll) {
    catalogue.CpTable[0].CpValue = "1";
    changes.check(txtnci(0), "2");
    changes.check(txtnci(0), "3");
    changes.setMark(txtnci(0), true);
    EXPECT_EQ(paints, 1);
    changes.setRowMark(txtnci(2), true);
    changes.setMark(txtNvi(4), true);
    paints = 0;
    changes.reset();
    EXPECT_EQ(paints, 4);  // txtnci(0), txtnci(2), cmb_display(99), txtNvi(4)
    EXPECT_EQ(red(), std::vector<std::string>{});
    EXPECT_FALSE(changes.applyEnabled());
}

}  // namespace
}  // namespace model
