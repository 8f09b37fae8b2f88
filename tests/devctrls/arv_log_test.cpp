/*
 * Tests ArvLog against the headless toolkit, which answers file dialogs from a queue and records
 * every message box. It covers the six header lines and the fixed column layout of saved entries,
 * saving through the dialog and reusing the remembered name, and the error box for an unwritable
 * path. It also covers column widths, double-click, and the focus rule. It checks the buffer
 * limits of `CRegistry::GetKeyValue`, and how the control is created and driven by identifier, by
 * member name and from a director script.
 */
#include "devctrls/arv_log.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "devctrls/log_file.h"
#include "devctrls/registry_reader.h"
#include "fixture.h"
#include "platform/automation/script_runner.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/registry/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"

namespace fs = std::filesystem;
using devctrls::ArvLog;
using devctrls_test::ControlsTest;

namespace {

// The save dialog takes its initial folder from this key's "Personal" value when it is set (see
// SaveDialogSettingsAndDocumentsFolder).
constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The lines of a saved log, each of which must end with CR LF.
std::vector<std::string> fileLines(const fs::path& file) {
    // Splitting on CR LF: for "a\r\nb\r\n" the first find gives end 1 and line "a", then start 3
    // gives end 4 and line "b", and start 6 equals the size, so the loop stops with two lines. A
    // trailing piece without CR LF fails the test and is dropped, and a bare LF inside a line
    // fails the inner check.
    std::string bytes = platform::readFile(file);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "last line without CR LF";
        if (end == std::string::npos) break;
        std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

const std::vector<std::string> kRuleAndHeads = {std::string(46, '_'), "Time Stamp    Command",
                                                std::string(46, '_')};

class ArvLogTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The log is built on the fixture's visible host form, so the host must already exist.
        log = std::make_unique<ArvLog>(*host);
        file = home / "session.txt";
    }
    void TearDown() override {
        // The control is destroyed before the base TearDown destroys its host form.
        log.reset();
        ControlsTest::TearDown();
    }
    // Saves through the dialog, which chooses `path`.
    void saveAs(const fs::path& path) {
        // The answer is queued for the next file dialog, so it must be set before SaveAsLog opens
        // one.
        ui::headless().answerFile(path.string());
        log->SaveAsLog();
    }
    std::unique_ptr<ArvLog> log;
    fs::path file;
};

TEST_F(ArvLogTest, EmptyLogSavesExactlyTheSixHeaderLines) {
    // The date line is the day of saving (either side of a midnight during the save).
    const std::string before = devctrls::longDate(devctrls::localNow());
    saveAs(file);
    const std::string after = devctrls::longDate(devctrls::localNow());
    auto lines = fileLines(file);
    // An empty list writes only the header: title, date, blank line, rule, heads, rule.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "QBX Device Plugin Log File");
    EXPECT_TRUE(lines[1] == before || lines[1] == after) << lines[1];
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), kRuleAndHeads);
    EXPECT_EQ(log->LogFileName(), file.string());
    EXPECT_TRUE(boxes().empty());
}

TEST(LogFileDate, LongDateOfFixedDays) {
    struct Case {
        int year, month, day;
        const char* text;
    } cases[] = {{2026, 12, 10, "Thursday, December 10, 2026"},
                 {2027, 1, 5, "Tuesday, January 5, 2027"},
                 {2028, 2, 29, "Tuesday, February 29, 2028"}};
    for (const auto& c : cases) {
        std::tm local{};
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        // Noon together with tm_isdst of -1 lets mktime settle daylight saving without moving the
        // date to another day.
        local.tm_hour = 12;
        local.tm_isdst = -1;
        std::mktime(&local);  // fills in the weekday
        EXPECT_EQ(devctrls::longDate(local), c.text);
    }
}

TEST_F(ArvLogTest, EntryLinesKeepTheirOrderAndLayoutInWindows1252) {
    log->setLogCommand("writing Parameters...");
    log->setLogError("Error: not a number");
    log->LogOk();
    log->setLogCommand("Übertragen");
    const ui::ListView& list = log->lstLog();
    // Four entries at indices 1 to 4: the command, the error, the OK and the second command.
    ASSERT_EQ(list.itemCount(), 4);
    EXPECT_EQ(list.item(1).smallIcon, "REQ");
    EXPECT_EQ(list.item(2).smallIcon, "ERR");
    EXPECT_EQ(list.item(3).smallIcon, "OK");
    EXPECT_EQ(list.item(3).text, "OK");
    EXPECT_EQ(list.subItem(2, 1), "");  // errors and acknowledgements have no time stamp
    EXPECT_EQ(list.selectedItem(), 4);  // the newest entry is selected

    saveAs(file);
    auto lines = fileLines(file);
    // 6 header lines plus 4 entries gives 10 lines.
    ASSERT_EQ(lines.size(), 10u);
    // A stamped entry is an HH:MM:SS time (8 characters) followed by 6 spaces, so its text starts
    // at column 14.
    std::regex stamped(R"(^([01]\d|2[0-3]):[0-5]\d:[0-5]\d {6}writing Parameters\.\.\.$)");
    EXPECT_TRUE(std::regex_match(lines[6], stamped)) << lines[6];
    // Entries without a time stamp are indented by the same 14 spaces, so all entry texts line up.
    EXPECT_EQ(lines[7], std::string(14, ' ') + "Error: not a number");
    EXPECT_EQ(lines[8], std::string(14, ' ') + "OK");
    // The literal is split because "\xDCb" would read the b as a further hex digit. The single
    // byte 0xDC is Ü in Windows-1252, so the file holds one byte for it rather than UTF-8.
    EXPECT_EQ(lines[9].substr(8), std::string(6, ' ') +
                                      "\xDC"
                                      "bertragen");
}

TEST_F(ArvLogTest, SavingAgainReplacesTheFileAndClearThenSaveLogNeedsNoDialog) {
    // The 5000-byte file checks that a save truncates: afterwards only the 6 header lines and 1
    // entry remain.
    platform::writeFileAtomically(file, std::string(5000, 'x'));  // an older, longer file
    log->setLogError("first");
    saveAs(file);  // chosen in the dialog: replaced without a question
    std::string once = platform::readFile(file);
    // SaveLog with a remembered name writes to it directly and produces the same bytes as the
    // dialog save did.
    log->SaveLog();
    EXPECT_EQ(platform::readFile(file), once);
    EXPECT_EQ(fileLines(file).size(), 7u);

    log->Clear();
    EXPECT_EQ(log->lstLog().itemCount(), 0);
    // After Clear, the header alone is written, still to the remembered file.
    log->SaveLog();
    EXPECT_EQ(fileLines(file).size(), 6u);
    EXPECT_EQ(log->LogFileName(), file.string());  // survives Clear
    // Over the whole test only the first save opened a dialog.
    EXPECT_EQ(ui::headless().fileDialogs().size(), 1u);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ArvLogTest, SaveDialogSettingsAndDocumentsFolder) {
    // No answer is queued, so the headless dialog is cancelled; the test then checks the request
    // the control made.
    log->SaveLog();  // no name yet: asks, and the cancelled dialog writes nothing
    ASSERT_EQ(ui::headless().fileDialogs().size(), 1u);
    const ui::FileDialogRequest& r = ui::headless().fileDialogs()[0].request;
    EXPECT_EQ(r.kind, ui::FileDialogKind::Save);
    EXPECT_EQ(r.initDir, platform::documentsFolder().string());
    EXPECT_EQ(r.flags, ui::cdlOFNHideReadOnly);
    EXPECT_EQ(r.defaultExt, ".txt");
    EXPECT_EQ(r.filter, "Text (*.txt)|*.txt");
    EXPECT_EQ(r.fileName, "");
    EXPECT_EQ(log->LogFileName(), "");
    // While no name is remembered, SaveFile reports failure.
    EXPECT_FALSE(log->SaveFile());

    platform::Registry::instance().setString(platform::Hive::User, kShellFolders, "Personal",
                                             "C:\\Users\\ana\\Documents");
    saveAs(home / "named");  // the default extension is added to a name without one
    // The registry path's drive prefix is dropped and its backslashes become slashes, as the
    // expected value shows.
    EXPECT_EQ(ui::headless().fileDialogs()[1].request.initDir, "/Users/ana/Documents");
    EXPECT_EQ(log->LogFileName(), (home / "named.txt").string());
    EXPECT_TRUE(fs::exists(home / "named.txt"));

    // The queued cancel answers the next dialog.
    ui::headless().cancelFile();  // a cancel keeps the remembered name
    log->SaveAsLog();
    EXPECT_EQ(log->LogFileName(), (home / "named.txt").string());
    EXPECT_TRUE(boxes().empty());
}

// Writing into a folder that does not exist fails: one critical box titled "Log SaveFile" names
// the file, the list is left as it was, and the failed name is still remembered. A later SaveFile
// fails again with a second box, and the mouse pointer ends at the default.
TEST_F(ArvLogTest, UnwritableFileShowsTheErrorAndKeepsListAndName) {
    platform::writeFileAtomically(file, "old");
    saveAs(file);
    log->setLogCommand("kept");
    fs::path blocked = home / "no such folder" / "log.txt";
    saveAs(blocked);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.title, "Log SaveFile");
    EXPECT_EQ(boxes()[0].request.icon, ui::vbCritical);
    EXPECT_NE(boxes()[0].request.text.find("log.txt"), std::string::npos);
    EXPECT_EQ(log->lstLog().itemCount(), 1);
    EXPECT_EQ(log->LogFileName(), blocked.string());
    EXPECT_FALSE(log->SaveFile());  // a later save tries the same file again
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(ui::screen().mousePointer(), ui::vbDefault);
}

// The columns get 5 and 2 units of (width − 280) / 7. For width 980: 700 / 7 = 100, giving 500 and
// 200. For width 200 the difference is negative, so it is clamped and the column gets 0.
TEST_F(ArvLogTest, ColumnsShareTheWidthFiveToTwo) {
    EXPECT_EQ(log->lstLog().columnCount(), 2);
    EXPECT_EQ(log->lstLog().column(1).key, "Value");
    EXPECT_EQ(log->lstLog().column(2).text, "TimeStamp");
    log->move(0, 4000, 980, 1500);
    EXPECT_EQ(log->widthUnit(), 100);
    EXPECT_EQ(log->lstLog().width(), 980);
    EXPECT_EQ(log->lstLog().height(), 1500);
    EXPECT_EQ(log->lstLog().column(1).width, 500);
    EXPECT_EQ(log->lstLog().column(2).width, 200);
    log->move(0, 4000, 200, 1500);  // narrower than the margin: no negative widths
    EXPECT_EQ(log->lstLog().column(1).width, 0);
    // 9000 − 280 = 8720, and 8720 / 7 = 1245.7, which rounds to 1246.
    EXPECT_EQ(devctrls::logWidthUnit(9000), 1246);  // 8720 / 7 = 1245.7
}

TEST_F(ArvLogTest, DoubleClickShowsTheSelectedEntryWhole) {
    // The 300 characters are longer than the column can show; the box shows the whole text, with
    // the information icon and an empty title.
    std::string longText(300, 'w');
    log->setLogError(longText);
    ui::doubleClick(log->lstLog());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, longText);
    EXPECT_EQ(boxes()[0].request.icon, ui::vbInformation);
    EXPECT_EQ(boxes()[0].request.title, "");
}

TEST_F(ArvLogTest, RequestNeedsAVisibleListAndTakesTheFocus) {
    log->setLogCommand("a");
    // Logging a command gives the list the focus.
    EXPECT_TRUE(log->lstLog().hasFocus());
    host->hide();
    // With the host hidden, the list cannot take the focus, so a command entry throws and is not
    // added. The error entry is still added, which leaves 2 items.
    EXPECT_THROW(log->setLogCommand("b"), platform::Error);
    log->setLogError("errors need no focus");
    EXPECT_EQ(log->lstLog().itemCount(), 2);
}

// GetKeyValue reads String values through a 1024-byte buffer that includes the terminating NUL.
// 1023 characters fit, while 1024 and 1500 come back empty. An ExpandString is returned
// unexpanded, an embedded NUL ends the text, and a Number value, a missing value, a missing key or
// the other hive all give an empty string.
TEST(CRegistryTest, GetKeyValueReadsStringsThatFitTheBuffer) {
    // A private home folder keeps the registry writes of this test away from other tests.
    const test_support::TempFolder home("creg");
    ::setenv("QBX_HOME", home.path().c_str(), 1);
    auto& reg = platform::Registry::instance();
    const char* key = "Software\\Test";
    struct Case {
        std::string stored;
        platform::ValueType type;
        std::string expected;
    } cases[] = {
        {std::string(1500, 'a'), platform::ValueType::String, ""},
        {std::string(1024, 'b'), platform::ValueType::String, ""},  // no room for the NUL
        {std::string(1023, 'c'), platform::ValueType::String, std::string(1023, 'c')},
        {"%HOME%\\x", platform::ValueType::ExpandString, "%HOME%\\x"},  // not expanded
        {std::string("cut\0here", 8), platform::ValueType::String, "cut"},
        {"7", platform::ValueType::Number, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string name = "v" + std::to_string(i);
        reg.setString(platform::Hive::User, key, name, cases[i].stored, cases[i].type);
        EXPECT_EQ(devctrls::CRegistry::GetKeyValue(platform::Hive::User, key, name),
                  cases[i].expected)
            << "case " << i;
    }
    EXPECT_EQ(devctrls::CRegistry::GetKeyValue(platform::Hive::User, key, "missing"), "");
    EXPECT_EQ(devctrls::CRegistry::GetKeyValue(platform::Hive::User, "Software\\None", "v0"), "");
    // "v2" was stored only under the User hive, so the Machine lookup finds nothing.
    EXPECT_EQ(devctrls::CRegistry::GetKeyValue(platform::Hive::Machine, key, "v2"), "");
}

// Created through the class registry and driven only by property and method names. Width 980 gives
// the same 500 first column as the direct test, and the saved file has the 6 header lines plus 3
// entries. The test also expects the given error numbers for an unknown member and an unknown
// class.
TEST_F(ControlsTest, ArvLogByIdentifierAndMemberNames) {
    auto log = create("WcxDevCtrs.ArvLog");
    ASSERT_NE(log, nullptr);
    log->put("Container", "fMain");
    log->put("Width", 980);
    log->put("LogCommand", "writing Parameters...");
    log->put("LogError", "Error: not a number");
    log->call("LogOk");
    fs::path file = home / "by_name.txt";
    ui::headless().answerFile(file.string());
    log->call("SaveAsLog");
    EXPECT_EQ(fileLines(file).size(), 9u);
    log->call("Clear");
    log->call("SaveLog");
    EXPECT_EQ(fileLines(file).size(), 6u);
    // The later SaveLog reused the name from SaveAsLog without opening a second dialog.
    EXPECT_EQ(ui::headless().fileDialogs().size(), 1u);

    auto& list = static_cast<ui::ListView&>(host->control("lstLog"));
    EXPECT_EQ(list.column(1).width, 500);
    try {
        log->call("LogLine", "x");
        FAIL() << "unknown member accepted";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number, 438);
    }
    try {
        automation::createObject("WcxDevCtrs.Unknown");
        FAIL() << "unknown class created";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number, 429);
    }
}

// Entries logged while the control sits on its own surface are carried over to the host's list
// when Container is set, and the surface form is removed.
TEST_F(ControlsTest, ArvLogMovesItsEntriesToTheHost) {
    auto log = create("WcxDevCtrs.ArvLog");
    log->put("Visible", true);  // alone on its surface it is its own window
    log->put("LogCommand", "before");
    log->put("Container", "fMain");
    log->put("LogCommand", "after");
    auto& list = static_cast<ui::ListView&>(host->control("lstLog"));
    ASSERT_EQ(list.itemCount(), 2);
    EXPECT_EQ(list.item(1).text, "before");
    EXPECT_EQ(ui::findForm("ArvLog"), nullptr);  // the surface is gone
}

// Each of the six script commands prints "ok" and the script exits with 0. SaveLog reuses the name
// chosen by SaveAsLog, so the file holds 6 header lines plus 2 entries, and the last one is the
// unstamped error.
TEST_F(ControlsTest, DirectorScriptLogsAndSaves) {
    automation::registerInprocServer("WcxDevCtrs.ArvLog", WCXDEVCTRS_LIBRARY);
    fs::path file = home / "script.txt";
    ui::headless().answerFile(file.string());
    std::istringstream script(
        "create log WcxDevCtrs.ArvLog\n"
        "put log Visible true\n"
        "put log LogCommand \"writing Parameters...\"\n"
        "put log LogError \"Error: not a number\"\n"
        "call log SaveAsLog\n"
        "call log SaveLog\n");
    std::ostringstream out;
    EXPECT_EQ(automation::runScript(script, out), 0) << out.str();
    EXPECT_EQ(out.str(), "ok\nok\nok\nok\nok\nok\n");
    auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], std::string(14, ' ') + "Error: not a number");
}

}  // namespace
