// The scripts' ui requests reach the plug-in's windows through the form model.

#include "platform/ui/ui_requests.h"

#include <gtest/gtest.h>

#include "editor/fmain.h"
#include "editor/forms.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/plugin_state.h"
#include "tests/plugin/plugin_fixture.h"

namespace plugin {
namespace {

using ui::Value;

// Adds a QBXPlugInAPI object to the PlugInTest fixture; its setVisible shows the main window that
// the ui requests act on.
class UiRequestsTest : public testing::PlugInTest {
  protected:
    QBXPlugInAPI api;
};

TEST_F(UiRequestsTest, GetSetAndTypeOnTheMainWindow) {
    // The device's values the fields are compared with.
    auto& rows = plugin::state().session.catalogue.CpTable;
    rows[5].CpValue = "20";
    rows[7].CpValue = "12";
    api.setVisible(true);
    // A request is a JSON object: op names the action, form and control with index select the
    // target, and property names what is read or written.
    EXPECT_EQ(ui::serveUiRequest({{"op", "get"}, {"form", "fMain"}, {"property", "Caption"}}),
              "Korvane Controls Ltd    ");
    ui::serveUiRequest({{"op", "set"},
                        {"form", "fMain"},
                        {"control", "txtnci"},
                        {"index", 5},
                        {"property", "Text"},
                        {"value", "21,5"}});
    // The set went through to the form model itself, not only to the value that a later get
    // reports.
    EXPECT_EQ(editor::mainForm().txtnci[5].text(), "21,5");
    EXPECT_EQ(ui::serveUiRequest({{"op", "get"},
                                  {"form", "fMain"},
                                  {"control", "txtnci"},
                                  {"index", 5},
                                  {"property", "Text"}}),
              "21,5");

    // txtnci(7) is on the switch settings page: typing needs the page shown.
    auto& field = editor::mainForm().txtnci[7];
    // The tab request selects the page holding txtnci(7), so the key request after it reaches the
    // field.
    ui::serveUiRequest({{"op", "tab"}, {"form", "fMain"}, {"control", "tabData"}, {"tab", 1}});
    ui::serveUiRequest({{"op", "key"},
                        {"form", "fMain"},
                        {"control", "txtnci"},
                        {"index", 7},
                        {"text", "12{BS}3"}});
    // The keys 1, 2, backspace and 3 leave 13 in the field.
    EXPECT_EQ(field.text(), "13");

    // With the main window shown, forms answers with a non-empty array.
    const Value forms = ui::serveUiRequest({{"op", "forms"}});
    ASSERT_TRUE(forms.is_array());
    EXPECT_FALSE(forms.empty());
}

TEST_F(UiRequestsTest, AnswersTheNextMessageBox) {
    // An answer is stored for the next msgBox, which returns it without asking; a number works as
    // well, and 6 comes back as vbYes.
    ui::serveUiRequest({{"op", "answer"}, {"button", "No"}});
    EXPECT_EQ(ui::msgBox("Sure?", ui::vbYesNo), ui::vbNo);
    ui::serveUiRequest({{"op", "answer"}, {"button", 6}});
    EXPECT_EQ(ui::msgBox("Sure?", ui::vbYesNo), ui::vbYes);
    // boxes lists the message boxes shown so far, here the two asked above.
    EXPECT_EQ(ui::serveUiRequest({{"op", "boxes"}}).size(), 2u);
}

TEST_F(UiRequestsTest, BadRequestsNameWhatIsWrong) {
    api.setVisible(true);
    const Value txt5 = {{"form", "fMain"}, {"control", "txtnci"}, {"index", 5}};
    // Takes the request by value, so each case gets its own copy; update overwrites keys that
    // already exist, such as txt5's index.
    auto with = [](Value request, const Value& more) {
        request.update(more);
        return request;
    };
    using platform::errc::kInvalidValue;
    // number is the expected error number; message only has to appear somewhere in the error's
    // description.
    struct Case {
        Value request;
        int number;
        const char* message;  // part of the description
    } cases[] = {
        {Value::array(), kInvalidValue, "A ui request is a JSON object, not []"},
        {{{"op", 7}}, kInvalidValue, "needs a text \"op\""},
        {{{"op", "dance"}}, kInvalidValue, "Unknown ui request \"dance\"; use forms, boxes, get"},
        {{{"op", "click"}}, kInvalidValue, "The ui request \"click\" has no \"form\""},
        {{{"op", "get"}, {"form", "fNope"}, {"property", "Caption"}},
         platform::errc::kNotFound,
         "No form fNope"},
        {{{"op", "get"}, {"form", "fMain"}, {"control", "nope"}, {"property", "Text"}},
         platform::errc::kNotFound,
         "No control nope on form fMain"},
        {{{"op", "get"}, {"form", "fMain"}, {"control", "txtnci"}, {"property", "Text"}},
         kInvalidValue,
         "fMain.txtnci is a control array; write txtnci(INDEX)"},
        {with(txt5, {{"op", "get"}, {"index", "5"}, {"property", "Text"}}), kInvalidValue,
         "needs a whole number \"index\", not \"5\""},
        {with(txt5, {{"op", "get"}, {"index", 999}, {"property", "Text"}}), 340,
         "Control array element does not exist: fMain.txtnci(999)"},
        {with(txt5, {{"op", "get"}, {"property", "Bogus"}}), 438, "TextBox.Bogus"},
        {with(txt5, {{"op", "set"}, {"property", "Left"}, {"value", "wide"}}), 13,
         "Type mismatch: \"wide\" (the value \"wide\" for fMain.txtnci(5).Left)"},
        {with(txt5, {{"op", "set"}, {"property", "Width"}, {"value", -1}}), 380,
         "Invalid property value: Width (the value -1 for fMain.txtnci(5).Width)"},
        {with(txt5, {{"op", "set"}, {"property", "Name"}, {"value", "x"}}), 383,
         "Property is read-only: Name"},
        {with(txt5, {{"op", "set"}, {"property", "Text"}}), kInvalidValue,
         "The ui request \"set\" has no \"value\""},
        {with(txt5, {{"op", "key"}}), kInvalidValue, "The ui request \"key\" has no \"text\""},
        {with(txt5, {{"op", "tab"}, {"tab", 1}}), kInvalidValue,
         "works on a TabStrip; fMain.txtnci(5) is a TextBox"},
        {{{"op", "click"}, {"form", "fMain"}, {"control", "Me"}},
         kInvalidValue,
         "needs a control, not the form fMain"},
        {with(txt5, {{"op", "mouse"}, {"action", "down"}, {"half", "left"}}), kInvalidValue,
         "needs the half \"up\" or \"down\", not \"left\""},
        {with(txt5, {{"op", "mouse"}, {"action", "press"}, {"x", 1}, {"y", 1}}), kInvalidValue,
         "the action down, move or up, not \"press\""},
        {{{"op", "answer"}, {"button", "maybe"}},
         kInvalidValue,
         "Bad message box answer \"maybe\""},
        {{{"op", "answer-file"}}, kInvalidValue, "The ui request \"answer-file\" has no \"path\""},
        {{{"op", "advance"}, {"ms", -5}},
         kInvalidValue,
         "needs a number of milliseconds from 0, not -5"},
        {{{"op", "screenshot"}, {"dir", "/tmp"}}, platform::errc::kState, "No renderer"},
    };
    // Each request must throw a platform::Error. One that returns a result is reported with that
    // result, and SCOPED_TRACE shows its JSON in every failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.dump());
        try {
            ADD_FAILURE() << "served: " << ui::serveUiRequest(c.request);
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_NE(e.description.find(c.message), std::string::npos) << e.description;
        }
    }
}

}  // namespace
}  // namespace plugin
