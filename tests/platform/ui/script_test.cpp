// The ui lines of scripts: the requests they become and what they do to the model in-process.

#include <string>
#include <vector>

#include "main_form.h"
#include "ui_fixture.h"

namespace {

using ui::Value;

// Each line is parsed into a request object and compared with Value::parse of the expected text,
// so key order and spacing do not matter. The leading "ui" is optional. "name(N)" splits into
// control and index, and the index key is left out when no index is given. A quoted value stays a
// string ("25"), a bare number becomes a number, and the remaining bare words are joined with
// single spaces ("Room 12", "COM 1", "/tmp/my params.par"). CANCEL becomes cancel:true, and mouse
// coordinates may be negative.
TEST(ScriptParse, UiLinesBecomeTheirRequests) {
    struct Case {
        const char* line;
        const char* request;
    };
    const Case cases[] = {
        {"ui forms", R"({"op":"forms"})"},
        {"boxes", R"({"op":"boxes"})"},
        {"get fMain txtnci(3) Text",
         R"({"op":"get","form":"fMain","control":"txtnci","index":3,"property":"Text"})"},
        {"get fMain cmdApply", R"({"op":"get","form":"fMain","control":"cmdApply"})"},
        {"get fMain Me Caption",
         R"({"op":"get","form":"fMain","control":"Me","property":"Caption"})"},
        {"set fMain txtnci(0) Text \"25\"",
         R"({"op":"set","form":"fMain","control":"txtnci","index":0,"property":"Text","value":"25"})"},
        {"set fMain chkMonitor Value 1",
         R"({"op":"set","form":"fMain","control":"chkMonitor","property":"Value","value":1})"},
        {"set fMain txtName Text Room 12",
         R"({"op":"set","form":"fMain","control":"txtName","property":"Text","value":"Room 12"})"},
        {"key fMain txtnci(17) 2{BACKSPACE}5{ENTER}",
         R"({"op":"key","form":"fMain","control":"txtnci","index":17,"text":"2{BACKSPACE}5{ENTER}"})"},
        {"click fMain cmd_display(2)",
         R"({"op":"click","form":"fMain","control":"cmd_display","index":2})"},
        {"dblclick fMain lvwLog", R"({"op":"dblclick","form":"fMain","control":"lvwLog"})"},
        {"focus Einlernen txtID", R"({"op":"focus","form":"Einlernen","control":"txtID"})"},
        {"select fMain cmb_display(99) 3",
         R"({"op":"select","form":"fMain","control":"cmb_display","index":99,"entry":3})"},
        {"select fMain cmb_display(99) \"3\"",
         R"({"op":"select","form":"fMain","control":"cmb_display","index":99,"entry":"3"})"},
        {"select fMain cmbPort COM 1",
         R"({"op":"select","form":"fMain","control":"cmbPort","entry":"COM 1"})"},
        {"tab fMain tabData 2", R"({"op":"tab","form":"fMain","control":"tabData","tab":2})"},
        {"tab fMain tabData Switch settings",
         R"({"op":"tab","form":"fMain","control":"tabData","tab":"Switch settings"})"},
        {"check fDevices tvwDevices Floor 1/MBX 1",
         R"({"op":"check","form":"fDevices","control":"tvwDevices","node":"Floor 1/MBX 1"})"},
        {"uncheck fDevices tvwDevices dev1",
         R"({"op":"uncheck","form":"fDevices","control":"tvwDevices","node":"dev1"})"},
        {"menu fMain mnuExit", R"({"op":"menu","form":"fMain","control":"mnuExit"})"},
        {"close Einlernen", R"({"op":"close","form":"Einlernen"})"},
        {"mouse down fMain UpD_nci(9) up",
         R"({"op":"mouse","action":"down","form":"fMain","control":"UpD_nci","index":9,"half":"up"})"},
        {"mouse move fMain UpD_nci(9) 100 -50",
         R"({"op":"mouse","action":"move","form":"fMain","control":"UpD_nci","index":9,"x":100,"y":-50})"},
        {"answer Yes", R"({"op":"answer","button":"Yes"})"},
        {"answer-file /tmp/my params.par", R"({"op":"answer-file","path":"/tmp/my params.par"})"},
        {"answer-file CANCEL", R"({"op":"answer-file","cancel":true})"},
        {"answer-print /tmp/report 1.pdf", R"({"op":"answer-print","path":"/tmp/report 1.pdf"})"},
        {"answer-print CANCEL", R"({"op":"answer-print","cancel":true})"},
        {"advance 5000", R"({"op":"advance","ms":5000})"},
        {"screenshot /tmp/shots", R"({"op":"screenshot","dir":"/tmp/shots"})"},
        {"widget fMain txtnci(3)",
         R"({"op":"widget","form":"fMain","control":"txtnci","index":3})"},
        {"widget box yes", R"({"op":"widget","box":"yes"})"},
    };
    for (const auto& c : cases) {
        // Names the script line in any failure message, since all cases share one loop.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ui::parseScriptLine(c.line), Value::parse(c.request));
    }
}

// Every malformed line fails with kInvalidValue from source "ui". The expected text is only a
// fragment of the description and is matched with find, so the rest of the message may carry more
// detail.
TEST(ScriptParse, BadUiLinesNameWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;  // part of the description
    };
    const Case cases[] = {
        {"ui frobnicate", "Unknown ui request \"frobnicate\"; use forms, boxes, get, set"},
        {"ui", "Missing VERB"},
        {"get fMain", "Missing CONTROL"},
        {"get fMain txtnci(x) Text", "Bad control \"txtnci(x)\""},
        {"get fMain txtnci() Text", "Bad control \"txtnci()\""},
        {"get fMain txtnci(3 Text", "Bad control"},
        {"get fMain a( Text", "Bad control \"a(\""},
        {"get fMain (3) Text", "Bad control \"(3)\""},
        {"get fMain a b c", "Unexpected \"c\"; usage: ui get FORM CONTROL[(INDEX)] [PROPERTY]"},
        {"set fMain txtA Text", "Missing VALUE"},
        {"click fMain", "Missing CONTROL"},
        {"click fMain cmdOK extra", "Unexpected \"extra\""},
        {"key fMain txtA", "Missing TEXT"},
        {"select fMain cmbPort", "Missing POSITION or TEXT"},
        {"check fMain tvw", "Missing NODE-KEY"},
        {"close", "Missing FORM"},
        {"mouse press fMain UpD", "Bad mouse action \"press\""},
        {"mouse down fMain UpD left", "Bad X \"left\", not a number"},
        {"mouse down fMain UpD 10", "Missing Y"},
        {"advance -5", "below 0"},
        {"advance soon", "Bad MS \"soon\""},
        {"answer", "Missing BUTTON"},
        {"answer-print", "Missing PATH; usage: ui answer-print PDF-PATH|CANCEL"},
        {"forms now", "Unexpected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        platform::Error e = errorOf([&] { ui::parseScriptLine(c.line); });
        EXPECT_EQ(e.number, platform::errc::kInvalidValue);
        // The full description is printed on a mismatch so the actual wording can be compared with
        // the fragment.
        EXPECT_NE(e.description.find(c.message), std::string::npos) << e.description;
        EXPECT_EQ(e.source, "ui");
    }
}

using Main = MainForm;

// runScriptLine accepts the full "ui ..." line, runs it against the live model and returns the
// result value. Without a property name, get returns the whole control as an object that holds its
// properties and its kind. The control name "Me" addresses the form.
TEST_F(UiTest, ScriptLinesDriveTheModel) {
    Main f;
    f.show();
    using ui::runScriptLine;
    runScriptLine("ui set fMain txtnci(5) Text \"21,5\"");
    EXPECT_EQ(runScriptLine("ui get fMain txtnci(5) Text"), "21,5");
    runScriptLine("ui set fMain txtnci(4) Text bare words");
    EXPECT_EQ(f.txtnci[4].text(), "bare words");
    runScriptLine("ui set fMain Me Caption \"Main\"");
    EXPECT_EQ(runScriptLine("ui get fMain Me Caption"), "Main");
    EXPECT_EQ(runScriptLine("ui get fMain Me").at("Caption"), "Main");
    EXPECT_EQ(runScriptLine("ui get fMain cmdApply").at("kind"), "CommandButton");
    // The keys run in order: "12" is typed, Backspace removes the 2 before the caret, and 7 is
    // typed, which leaves "17".
    runScriptLine("ui key fMain txtnci(3) 12{BACKSPACE}7");
    EXPECT_EQ(f.txtnci[3].text(), "17");
    runScriptLine("ui focus fMain txtnci(1)");
    EXPECT_EQ(f.activeControl(), &f.txtnci[1]);

    // Combo entries chosen by number count from 0, so "Auto,0,1,2" and 2 give ListIndex 1 and 2.
    // ListView items count from 1, so "second" gives SelectedItem 2. Tab numbers map straight to
    // tab(), and "General settings" is tab 0.
    runScriptLine("ui select fMain cmb_display(99) \"Auto,0,1,2\"");
    EXPECT_EQ(f.cmb_display[99].listIndex(), 1);
    runScriptLine("ui select fMain cmb_display(99) 2");
    EXPECT_EQ(f.cmb_display[99].listIndex(), 2);
    runScriptLine("ui select fMain lvwLog second");
    EXPECT_EQ(f.lvwLog.selectedItem(), 2);
    runScriptLine("ui select fMain lvwLog 1");
    EXPECT_EQ(f.lvwLog.selectedItem(), 1);
    runScriptLine("ui tab fMain tabData 1");
    EXPECT_EQ(f.tabData.tab(), 1);
    runScriptLine("ui tab fMain tabData General settings");
    EXPECT_EQ(f.tabData.tab(), 0);

    // The expected log shows that a double click runs Click before DblClick, hence two "click"
    // entries. A mouse down on a half runs that half's click handler. Mouse down at 10,160 runs
    // the down click, because 160 lies in the lower half of the 300-high spinner; only mouse up
    // reaches onMouseUp. Releasing on "down" uses the centre of the lower half: 240/2 = 120 and
    // (150+300)/2 = 225.
    runScriptLine("ui click fMain cmdApply");
    runScriptLine("ui dblclick fMain cmdApply");
    runScriptLine("ui menu fMain mnuClearLog");
    runScriptLine("ui check fMain tvwDevices Floor 1/MBX 1");
    runScriptLine("ui uncheck fMain tvwDevices Floor 1/MBX 1");
    runScriptLine("ui mouse down fMain UpD_nci(9) up");
    runScriptLine("ui mouse down fMain UpD_nci(9) down");
    runScriptLine("ui mouse down fMain UpD_nci(9) 10 160");
    runScriptLine("ui mouse up fMain UpD_nci(9) 10 160");
    runScriptLine("ui mouse up fMain UpD_nci(9) down");
    // QueryUnload runs with mode 0, and cancel = 1 keeps the form shown, so the first close leaves
    // it visible.
    f.refuse = 1;
    runScriptLine("ui close fMain");
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.log, (std::vector<std::string>{"click", "click", "dblclick", "menu",
                                               "checked Floor 1/MBX 1", "unchecked Floor 1/MBX 1",
                                               "up", "down", "down", "release 10 160",
                                               "release 120 225", "QueryUnload0"}));

    // The answer is queued before the box appears, so msgBox returns vbRetry without waiting. "ui
    // boxes" then reports each box's text and the answer it got.
    runScriptLine("ui answer retry");
    EXPECT_EQ(ui::msgBox("again?", ui::vbAbortRetryIgnore), ui::vbRetry);
    auto boxes = runScriptLine("ui boxes");
    EXPECT_EQ(boxes.at(0).at("text"), "again?");
    EXPECT_EQ(boxes.at(0).at("answer"), ui::vbRetry);
    auto forms = runScriptLine("ui forms");
    EXPECT_EQ(forms.at(0).at("name"), "fMain");
    EXPECT_EQ(forms.at(0).at("visible"), true);

    // File answers are taken in the order they were queued: the first dialog gets the path and the
    // second is cancelled.
    runScriptLine("ui answer-file /tmp/my params.par");
    runScriptLine("ui answer-file CANCEL");
    EXPECT_EQ(ui::showFileDialog({}).fileName, "/tmp/my params.par");
    EXPECT_TRUE(ui::showFileDialog({}).cancelled);
    runScriptLine("ui answer-print /tmp/report 1.pdf");
    runScriptLine("ui answer-print CANCEL");
    // The queued answer supplies only the PDF path; the printer name and copy count of the request
    // come back unchanged.
    auto printed =
        ui::showPrinterDialog({.title = "", .flags = 0, .copies = 2, .printerName = "Office"});
    EXPECT_FALSE(printed.cancelled);
    EXPECT_EQ(printed.pdfPath, "/tmp/report 1.pdf");
    EXPECT_EQ(printed.printerName, "Office");  // the current printer stays chosen
    EXPECT_EQ(printed.copies, 2);
    EXPECT_TRUE(ui::showPrinterDialog({}).cancelled);
    // The headless toolkit records each printer dialog together with the result it returned.
    EXPECT_EQ(ui::headless().printerDialogs().at(0).result.pdfPath, "/tmp/report 1.pdf");

    // With cancel left at 0, QueryUnload lets the close go through and the form is unloaded.
    f.refuse = 0;
    runScriptLine("ui close fMain");
    EXPECT_FALSE(f.isLoaded());
}

// Each refused line throws an error whose number and description fragment are checked. An array
// element that was never loaded (txtnci goes only to 5) gives 340, an unknown node key gives
// 35601, and closing a form without a control box gives kState.
TEST_F(UiTest, ScriptLinesTheModelRefusesSayWhy) {
    Main f;
    f.show();
    struct Dialog : ui::Form {
        // Without a control box the form cannot be closed by script.
        Dialog() : ui::Form("fNoBox") { setControlBox(false); }
    } noBox;
    noBox.show();
    struct Case {
        const char* line;
        int number;
        const char* message;  // part of the description
    } cases[] = {
        {"ui get fMain txtnci(77) Text", 340, "fMain.txtnci(77)"},
        {"ui key fMain txtnci(3) {NOPE}", platform::errc::kInvalidValue, "Unknown key {NOPE}"},
        {"ui key fMain txtnci(3) 1{ENTER", platform::errc::kInvalidValue, "Unclosed {"},
        {"ui tab fMain cmdApply 1", platform::errc::kInvalidValue,
         "works on a TabStrip; fMain.cmdApply is a CommandButton"},
        {"ui select fMain tabData 1", platform::errc::kInvalidValue,
         "works on a ComboBox or a ListView; fMain.tabData is a TabStrip"},
        {"ui select fMain cmb_display(99) nope", platform::errc::kNotFound,
         "No entry \"nope\" in fMain.cmb_display(99)"},
        {"ui select fMain lvwLog nope", platform::errc::kNotFound,
         "No entry \"nope\" in fMain.lvwLog"},
        {"ui tab fMain tabData Nowhere", platform::errc::kNotFound,
         "No tab \"Nowhere\" in fMain.tabData"},
        {"ui check fMain tvwDevices dev9", 35601, "Nodes(\"dev9\")"},
        {"ui click fMain Me", platform::errc::kInvalidValue, "needs a control, not the form fMain"},
        {"ui close fNoBox", platform::errc::kState, "fNoBox has no control box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        platform::Error e = errorOf([&] { ui::runScriptLine(c.line); });
        EXPECT_EQ(e.number, c.number);
        EXPECT_NE(e.description.find(c.message), std::string::npos) << e.description;
    }
    // Once hidden, the form is refused for another reason ("not shown"), and the failed close
    // leaves it loaded.
    noBox.hide();
    EXPECT_NE(errorOf([] { ui::runScriptLine("ui close fNoBox"); }).description.find("not shown"),
              std::string::npos);
    EXPECT_TRUE(noBox.isLoaded());
}

}  // namespace
