/*
 * runScript reads one command per line and writes "ok" with an optional JSON value, or "error
 * number source|description", for each. It returns the count of failed commands, capped at 125.
 * The fixture registers the out-of-process Test.Counter server, while Test.InprocEcho is loaded
 * into the test process. Where a ui line is sent depends on the objects created so far. lines()
 * joins its arguments, ending each with a newline.
 */
#include "platform/automation/script_runner.h"

#include <sstream>

#include "automation_home.h"
#include "platform/core/error.h"

using automation::Value;

namespace {
std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\n";
    return s;
}
}  // namespace

using ScriptRunner = AutomationHome;

// The six errors are Fail (number and source come from the server), the unknown name, ui get
// without a control, the unknown command, put with two values, and get after release. "ui forms"
// is answered because the Counter server exists, while the in-process echo still gives "A B".
TEST_F(ScriptRunner, EachCommandPrintsOneLineAndTheStatusCountsTheFailures) {
    automation::registerInprocServer("Test.InprocEcho", AUTOMATION_TEST_CLASSES);
    std::istringstream in(lines({
        "# a comment and a blank line print nothing",
        "",
        "create c Test.Counter",
        "put c Value 5",
        "get c value",
        "call c Add 2 3",
        "call c Fail",
        "get nobody Value",
        "create e Test.InprocEcho",
        "call e Upper \"a b\"",
        "ui forms",
        "ui get fMain",
        "bogus",
        "put c Value 1 2",
        "release c",
        "get c Value",
    }));
    std::ostringstream out;
    automation::ScriptOptions opts;
    opts.activation = options;
    int status = automation::runScript(in, out, opts);
    EXPECT_EQ(out.str(),
              lines({
                  "ok",
                  "ok",
                  "ok 5",
                  "ok 5",
                  "error 20003 Korvane_MBX-440|Command not supported",
                  "error 1001 qbx|No object named \"nobody\"; create it first",
                  "ok",
                  "ok \"A B\"",
                  "ok [\"fTest\"]",
                  "error 1002 ui|Missing CONTROL; usage: ui get FORM CONTROL[(INDEX)] [PROPERTY]",
                  "error 1002 qbx|Unknown command \"bogus\"; use create, set, get, put, call, "
                  "release or ui",
                  "error 1002 qbx|put takes one JSON value; usage: put NAME MEMBER JSON",
                  "ok",
                  "error 1001 qbx|No object named \"c\"; create it first",
              }));
    EXPECT_EQ(status, 6);
}

// With only an in-process object, ui lines go to opts.localUi as a request object built from the
// words. A newline in a thrown description is printed as a blank, keeping one output line per
// command.
TEST_F(ScriptRunner, UiLinesGoToTheLocalHandlerWhileOnlyInProcessObjectsExist) {
    automation::registerInprocServer("Test.InprocEcho", AUTOMATION_TEST_CLASSES);
    std::vector<Value> requests;
    automation::ScriptOptions opts;
    opts.activation = options;
    opts.localUi = [&](const Value& r) -> Value {
        requests.push_back(r);
        if (r["op"] == "boxes") throw platform::Error(7, "ui", "two\nlines");
        return "local";
    };
    std::istringstream in(
        lines({"create e Test.InprocEcho", "ui click fMain cmdApply", "ui boxes"}));
    std::ostringstream out;
    EXPECT_EQ(automation::runScript(in, out, opts), 1);
    EXPECT_EQ(out.str(), lines({"ok", "ok \"local\"", "error 7 ui|two lines"}));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], Value::parse(R"({"op":"click","form":"fMain","control":"cmdApply"})"));

    // Without a handler a ui line has nowhere to go.
    std::istringstream again("ui forms\n");
    std::ostringstream out2;
    EXPECT_EQ(automation::runScript(again, out2, {}), 1);
    EXPECT_EQ(out2.str().rfind("error 1004 qbx|No process to send ui requests to", 0), 0u)
        << out2.str();
}

// 130 failing lines would give 130, but the status stops at 125. An unreadable script file counts
// as a single failure, reported with 1003.
TEST_F(ScriptRunner, TheStatusIsCappedAt125) {
    std::string script;
    for (int i = 0; i < 130; ++i) script += "nonsense\n";
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(automation::runScript(in, out, {}), 125);
    std::ostringstream missing;
    EXPECT_EQ(automation::runScriptFile((home / "none.qbx").string(), missing, {}), 1);
    EXPECT_EQ(missing.str().rfind("error 1003 qbx|Cannot read the script", 0), 0u) << missing.str();
}
