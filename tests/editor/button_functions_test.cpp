// The push-button functions of a channel: choosing a mode and a function writes the code into
// the channel's element, an element shows its codes in the lists without changing them, and the
// element, the lists and txtnci(10) are marked against the device's element.

#include "editor/button_functions.h"

#include <gtest/gtest.h>

#include "model/button_codes.h"
#include "platform/netdb/config_property.h"
#include "tests/editor/editor_fixture.h"

namespace editor {
namespace {

using model::functionListIndex;
using model::modeListIndex;

class ButtonFunctionsTest : public testing::EditorTest {
  protected:
    // The device's element of a channel; the field shows it unmarked, as after reading.
    void deviceElement(int channel, const std::string& element) {
        session()
            .GetCpByTypeIndex(session().catalogue.CpTable[10].CpRef)
            ->SetElement(channel, element);
        form->txtNcielement[channel].setText(element);
    }
    ui::ComboBox& modes(int c, int b) { return form->cmb_display[modeListIndex(c, b)]; }
    ui::ComboBox& functions(int c, int b) { return form->cmb_display[functionListIndex(c, b)]; }
    std::string element(int c) { return form->txtNcielement[c].text(); }
    static std::vector<const ui::Control*> controls(std::initializer_list<const ui::Control*> l) {
        return l;
    }
};

TEST_F(ButtonFunctionsTest, AnElementShowsItsCodesInTheListsWithoutChangingThem) {
    struct Case {
        const char* element;
        int modes[4];      // mode list positions afterwards
        int functions[4];  // function list positions; -1 none
        int entries[4];    // function list entries
    };
    const Case cases[] = {
        {"1,3,0,0", {1, 1, 0, 0}, {0, 2, 0, 0}, {8, 8, 1, 1}},
        {"61,0,0,0", {7, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 1, 1}},
        {"23,4a,5f,19", {3, 5, 6, 2}, {3, 10, 15, 9}, {4, 16, 16, 10}},
        // 100 or more: no function and the mode list as it was (here from the case before)
        {"64,0,0,0", {3, 0, 0, 0}, {-1, 0, 0, 0}, {0, 1, 1, 1}},
    };
    showChannel(0);
    modes(0, 0).setListIndex(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        deviceElement(0, c.element);
        EXPECT_EQ(element(0), c.element) << "decoding changes no code";
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(modes(0, b).listIndex(), c.modes[b]) << b;
            EXPECT_EQ(functions(0, b).listIndex(), c.functions[b]) << b;
            EXPECT_EQ(functions(0, b).listCount(), c.entries[b]) << b;
        }
        EXPECT_FALSE(marked(form->txtNcielement[0]));
        EXPECT_FALSE(applyEnabled());
    }
    deviceElement(0, "23,4a,5f,19");
    EXPECT_EQ(functions(0, 1).text(), "0x4A scene 10 / nvoMultiOut_1");

    // A code beyond its mode's functions stops the decoding there: the later buttons keep theirs.
    deviceElement(1, "1,1,1,1");
    form->txtNcielement[1].setText("1c,2,0,0");
    EXPECT_EQ(element(1), "1c,2,0,0");
    EXPECT_EQ(modes(1, 0).listIndex(), 2);
    EXPECT_EQ(functions(1, 0).listIndex(), -1);
    EXPECT_EQ(functions(1, 1).listIndex(), 0);
    EXPECT_EQ(modes(1, 1).listIndex(), 1);
}

TEST_F(ButtonFunctionsTest, ChoosingAModeAndAFunctionWritesTheCodeAndMarks) {
    showChannel(0);
    deviceElement(0, "1,3,0,0");
    // Dimming for button 1: its functions, the first one chosen, written as "10".
    ui::focus(modes(0, 0));
    ui::selectItem(modes(0, 0), 2);
    EXPECT_EQ(functions(0, 0).listCount(), 10);
    EXPECT_EQ(functions(0, 0).text(), "0x10 toggle max-value / nvoMultiOut_1");
    EXPECT_EQ(element(0), "10,3,0,0");
    for (const ui::Control* c :
         controls({&form->txtNcielement[0], &modes(0, 0), &functions(0, 0), &form->txtnci[10]}))
        EXPECT_TRUE(marked(*c)) << c->path();
    EXPECT_TRUE(applyEnabled());

    ui::selectItem(functions(0, 0), 9);
    EXPECT_EQ(element(0), "19,3,0,0");
    ui::focus(modes(0, 2));
    ui::selectItem(modes(0, 2), 5);
    ui::selectItem(functions(0, 2), 10);
    EXPECT_EQ(element(0), "19,3,4a,0");
    EXPECT_EQ(functions(0, 2).text(), "0x4A scene 10 / nvoMultiOut_1");

    // Every button back to the device's codes: nothing is marked, apply and cancel go off.
    ui::selectItem(modes(0, 2), 0);
    ui::focus(modes(0, 0));
    ui::selectItem(modes(0, 0), 1);
    EXPECT_EQ(element(0), "1,3,0,0");
    for (const ui::Control* c : controls({&form->txtNcielement[0], &modes(0, 0), &functions(0, 0),
                                          &modes(0, 2), &form->txtnci[10]}))
        EXPECT_FALSE(marked(*c)) << c->path();
    EXPECT_FALSE(applyEnabled());
}

TEST_F(ButtonFunctionsTest, AnElementSetByTheProgramGivesItsMarkToEveryButtonsLists) {
    showChannel(0);
    deviceElement(0, "1,3,0,0");
    ui::focus(modes(0, 0));
    ui::selectItem(modes(0, 0), 2);
    ASSERT_TRUE(marked(modes(0, 0)));

    // Cancel or the refresh after opening: the device's element again, nothing stays red.
    form->txtNcielement[0].setText("1,3,0,0");
    for (int b = 0; b < 4; ++b) {
        EXPECT_FALSE(marked(modes(0, b))) << b;
        EXPECT_FALSE(marked(functions(0, b))) << b;
    }
    EXPECT_FALSE(marked(form->txtNcielement[0]));

    // A loaded file: an element other than the device's marks the lists with it.
    form->txtNcielement[0].setText("1,3,4a,0");
    EXPECT_TRUE(marked(form->txtNcielement[0]));
    for (int b = 0; b < 4; ++b) {
        EXPECT_TRUE(marked(modes(0, b))) << b;
        EXPECT_TRUE(marked(functions(0, b))) << b;
    }
}

}  // namespace
}  // namespace editor
