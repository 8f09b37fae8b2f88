// The network-variable fields: the input fields' key filter, marks against NviValue, Enter, the
// monitoring hold while typing, upper-casing when left, and output fields that are never marked.

#include "editor/nv_fields.h"

#include <gtest/gtest.h>

#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"
#include "tests/editor/editor_fixture.h"

namespace editor {
namespace {

class NvFieldsTest : public testing::EditorTest {
  protected:
    NvFieldsTest() { showChannel(1); }  // txtNvi(3) and (4), txtNvo(5) to (8)
    // The variable of an input row; the service keeps its monitoring settings while someone
    // (here the test, in the plug-in the monitoring) holds the object.
    std::shared_ptr<netdb::NetworkVariable> variable(int nviRow) {
        return session().CurrentDevice->Interface().NetworkVariables().Item(
            session().catalogue.NviTable[nviRow].NviIndex);
    }
};

TEST_F(NvFieldsTest, TypingMarksAgainstTheDeviceValueAndFiltersKeys) {
    loadNvi(3, "21,5");
    typeAtEnd(form->txtNvi[3], "7");
    EXPECT_EQ(form->txtNvi[3].text(), "21,57");
    EXPECT_TRUE(marked(form->txtNvi[3]));
    EXPECT_TRUE(applyEnabled());
    typeAtEnd(form->txtNvi[3], "{BS}");
    EXPECT_FALSE(marked(form->txtNvi[3]));
    EXPECT_FALSE(applyEnabled());

    // A second separator, the other separator and letters are discarded; blanks and "-" pass.
    typeAtEnd(form->txtNvi[3], ",.aZ- 1");
    EXPECT_EQ(form->txtNvi[3].text(), "21,5- 1");

    // Enter in a marked field goes to Apply and stays Enter; in an unmarked one it becomes a
    // Tab. A handler wired after the field's own sees the key as the text box will get it.
    std::vector<int> keys;
    form->txtNvi.on(&ui::Control::onKeyPress, [&](int, int& key) { keys.push_back(key); });
    typeAtEnd(form->txtNvi[3], "{ENTER}");
    EXPECT_EQ(form->activeControl(), &form->cmdApply);
    loadNvi(4, "0");
    typeAtEnd(form->txtNvi[4], "{ENTER}");
    EXPECT_EQ(keys, (std::vector<int>{ui::vbKeyReturn, ui::vbKeyTab}));
    EXPECT_EQ(form->activeControl(), &form->txtNvi[4]);
    EXPECT_FALSE(marked(form->txtNvi[4]));
}

TEST_F(NvFieldsTest, TypingHoldsTheVariablesMonitoringOnlyWhileMonitoringIsTicked) {
    loadNvi(3, "0");
    ASSERT_EQ(session().catalogue.NviTable[3].NviIndex, 42);  // nviMultiOut_1_Fb_2
    const auto first = variable(3), second = variable(4);
    typeAtEnd(form->txtNvi[3], "1");
    EXPECT_FALSE(first->monitor.hold);
    form->chkMonitor.setValue(ui::vbChecked);
    typeAtEnd(form->txtNvi[3], "2");
    EXPECT_TRUE(first->monitor.hold);
    EXPECT_FALSE(second->monitor.hold);
}

TEST_F(NvFieldsTest, LeavingUpperCasesAndOutputsAreNeverMarked) {
    loadNvi(4, "ON");
    form->txtNvi[4].setText("on");  // pasted, not typed
    EXPECT_TRUE(marked(form->txtNvi[4]));
    ui::focus(form->txtNvi[4]);
    ui::focus(form->txtNvi[3]);
    EXPECT_EQ(form->txtNvi[4].text(), "ON");
    EXPECT_FALSE(marked(form->txtNvi[4]));

    form->txtNvo[5].setText("21,50");
    typeAtEnd(form->txtNvo[5], "9x");
    EXPECT_FALSE(marked(form->txtNvo[5]));
    EXPECT_FALSE(applyEnabled());
    EXPECT_EQ(form->txtNvo[5].backColor(), ui::vbScrollBars);
}

TEST_F(NvFieldsTest, AFailingChangeIsLoggedAndTheDeviceValueComesBack) {
    loadNvi(3, "5");
    form->chkMonitor.setValue(ui::vbChecked);
    session().CurrentDevice.reset();  // the hold cannot reach the variable
    form->txtNvi[3].setText("6");
    EXPECT_EQ(form->txtNvi[3].text(), "5");
    auto& log = form->controlAs<ui::ListView>("lstLog");
    ASSERT_GT(log.itemCount(), 0);
    EXPECT_EQ(log.item(log.itemCount()).text, "No device is open txtNvi_Change(fMain) ");
}

}  // namespace
}  // namespace editor
