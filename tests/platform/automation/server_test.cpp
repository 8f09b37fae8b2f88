// The component system through the real socket and the real test server executable.

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <thread>

#include "automation_home.h"
#include "platform/automation/connection.h"
#include "platform/core/error.h"

// Passed to posix_spawn so the server inherits the test's environment, including the QBX_HOME the
// fixture set.
extern char** environ;

using automation::Value;

namespace {
// Returns the server's exit code, or -1 when it cannot be spawned or does not exit normally.
int runServer(const char* arg) {
    pid_t pid;
    char* argv[] = {const_cast<char*>(AUTOMATION_TEST_SERVER), const_cast<char*>(arg), nullptr};
    if (posix_spawn(&pid, AUTOMATION_TEST_SERVER, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns the id the server gives the new Test.Counter object, which later requests name.
int64_t create(automation::Connection& c) {
    return c.request(Value{{"op", "create"}, {"class", "Test.Counter"}}).get<int64_t>();
}

Value get(automation::Connection& c, int64_t object, const char* member) {
    return c.request(Value{{"op", "get"}, {"object", object}, {"member", member}});
}

// Reads replies until the one with this id; the others are kept for later calls.
Value replyTo(automation::Connection& c, int id, std::vector<Value>& seen) {
    for (auto it = seen.begin(); it != seen.end(); ++it)
        if ((*it)["id"] == id) {
            Value r = *it;
            seen.erase(it);
            return r;
        }
    // There is no limit here: the loop reads until the wanted id arrives, keeping every other
    // reply in seen.
    for (;;) {
        Value r = Value::parse(c.receiveLine());
        if (r["id"] == id) return r;
        seen.push_back(r);
    }
}

// Polls the ui state up to 1000 times, 5 ms apart (about 5 seconds), before failing.
void waitUntilNested(automation::Connection& c) {
    for (int i = 0; i < 1000; ++i) {
        if (c.ui(Value{{"op", "state"}})["nested"] == true) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    FAIL() << "the server never entered its nested loop";
}
}  // namespace

using ServerRegistration = AutomationHome;

// Unregistering first makes the lookup depend only on the server run. Both the class name and the
// switch match without regard to case, and the entry records the canonical path of the executable
// with no in-process library. Any other argument makes the server exit with 2.
TEST_F(ServerRegistration, RegserverWritesTheClassEntryAndUnregserverRemovesIt) {
    automation::unregisterServer(kClass);
    EXPECT_FALSE(automation::lookupClass(kClass));
    ASSERT_EQ(runServer("/RegServer"), 0);
    auto entry = automation::lookupClass("test.counter");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->localServer, std::filesystem::canonical(AUTOMATION_TEST_SERVER).string());
    EXPECT_EQ(entry->inprocServer, "");
    ASSERT_EQ(runServer("/unregserver"), 0);
    EXPECT_FALSE(automation::lookupClass(kClass));
    EXPECT_EQ(runServer("--help"), 2) << "other command lines are left to the program";
}

using Activation = AutomationHome;

// Two threads activate at the same moment. Both objects report the same Pid and a Count of 2, so
// one server serves both, and the start log has a single line. The run folder is private to the
// user, with mode 0700.
TEST_F(Activation, ConcurrentDirectorsStartOneServerInAPrivateRunFolder) {
    std::shared_ptr<automation::Connection> a, b;
    std::string errA, errB;
    auto activate = [&](std::shared_ptr<automation::Connection>& c, std::string& err) {
        try {
            c = connect();
        } catch (const platform::Error& e) {
            err = e.description;
        }
    };
    std::thread ta(activate, std::ref(a), std::ref(errA));
    std::thread tb(activate, std::ref(b), std::ref(errB));
    ta.join();
    tb.join();
    ASSERT_TRUE(a && b) << errA << errB;
    int64_t oa = create(*a), ob = create(*b);
    EXPECT_EQ(get(*a, oa, "Pid"), get(*b, ob, "Pid"));
    EXPECT_EQ(get(*a, oa, "Count"), 2);
    EXPECT_EQ(serverStarts(), 1);
    struct stat st {};
    ASSERT_EQ(::stat((home / "run").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700);
}

// A missing executable and an unknown class both fail with kCannotCreate naming the culprit. A
// server that exits at once (/bin/false) is reported as having ended during start-up.
TEST_F(Activation, UnstartableOrUnregisteredServersFailWithAClearError) {
    automation::registerLocalServer("Test.Missing", home / "no-such-server");
    try {
        automation::createObject("Test.Missing", options);
        ADD_FAILURE() << "created";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number, automation::errc::kCannotCreate);
        EXPECT_NE(e.description.find("no-such-server"), std::string::npos) << e.description;
    }
    automation::registerLocalServer("Test.Quitter", "/bin/false");
    try {
        automation::createObject("Test.Quitter", options);
        ADD_FAILURE() << "created";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.description.find("ended during start-up"), std::string::npos) << e.description;
    }
    try {
        automation::createObject("Test.Unknown", options);
        ADD_FAILURE() << "created";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number, automation::errc::kCannotCreate);
        EXPECT_NE(e.description.find("Test.Unknown"), std::string::npos) << e.description;
    }
}

using Objects = AutomationHome;

// Count covers objects of all connections: two from a and one from b make 3. After a drops, its
// objects are released asynchronously, so the loop polls up to 1000 times, 5 ms apart, until only
// b's remains.
TEST_F(Objects, ADroppedConnectionReleasesItsObjects) {
    auto a = connect();
    auto b = connect();
    create(*a);
    create(*a);
    int64_t mine = create(*b);
    EXPECT_EQ(get(*b, mine, "Count"), 3);
    a.reset();  // the director goes away without releasing
    Value count;
    for (int i = 0; i < 1000 && (count = get(*b, mine, "Count")) != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(count, 1);
    // An explicit release counts down too; the last one ends the server like the plug-in.
    b->request(Value{{"op", "release"}, {"object", mine}});
    // After the release the object is gone, so reading it fails.
    EXPECT_THROW(get(*b, mine, "Count"), platform::Error);
}

// Errors cross the connection with number, source and description intact. Fail carries the source
// set by the server, while member errors carry the class name and a description naming the member.
TEST_F(Objects, ProxiesCallByNameAndErrorsKeepNumberSourceAndDescription) {
    auto obj = automation::createObject(kClass, options);
    ASSERT_TRUE(automation::connectionOf(obj));
    obj->put("value", 41);
    EXPECT_EQ(obj->get("VALUE"), 41);
    EXPECT_EQ(obj->call("Add", 40, 2), 42);
    struct Case {
        std::function<void()> fn;
        int number;
        const char* source;
        const char* description;
    };
    const Case cases[] = {
        {[&] { obj->call("Fail"); }, 20003, "Korvane_MBX-440", "Command not supported"},
        {[&] { obj->get("Nothing"); }, automation::errc::kNoSuchMember, "Test.Counter",
         "Object doesn't support this property or method: Nothing (get)"},
        {[&] { obj->put("Value", "many"); }, automation::errc::kTypeMismatch, "Test.Counter",
         "Type mismatch: Value expects a number, got \"many\""},
        {[&] { obj->call("Add", 1); }, automation::errc::kWrongArguments, "Test.Counter",
         "Wrong number of arguments or invalid property assignment: Add takes 2, got 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            c.fn();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_EQ(e.source, c.source);
            EXPECT_EQ(e.description, c.description);
        }
    }
    // A second object of the same class shares the connection; both are served.
    auto other = automation::createObject(kClass, options);
    EXPECT_EQ(automation::connectionOf(other), automation::connectionOf(obj));
    EXPECT_EQ(other->get("Count"), 2);
}

// Each malformed line is answered with an error reply on the connection that sent it. After each
// one, the other connection's object still reads Count 1.
TEST_F(Objects, MalformedRequestsGetAnErrorReplyAndDisturbNobody) {
    auto bad = connect();
    auto good = connect();
    int64_t object = create(*good);
    const char* lines[] = {
        "this is not json",
        "[1,2,3]",
        R"({"id":5,"op":"frobnicate"})",
        R"({"id":6})",
        R"({"id":7,"op":"get","object":999,"member":"Value"})",
        R"({"id":8,"op":"create","class":"Other.Class"})",
        R"({"id":9,"op":"call","object":1,"member":"Add","args":"notalist"})",
        R"({"id":10,"op":"get","object":1})",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        bad->sendRaw(line);
        Value reply = Value::parse(bad->receiveLine());
        ASSERT_TRUE(reply.contains("error")) << reply.dump();
        EXPECT_TRUE(reply["error"]["number"].is_number_integer());
        EXPECT_FALSE(reply["error"]["description"].get<std::string>().empty());
        EXPECT_EQ(get(*good, object, "Count"), 1) << "the other director goes on";
    }
    EXPECT_EQ(create(*bad), 1) << "the connection that sent them goes on too";
}

using TopLevel = AutomationHome;

// a's RunNested call puts the server into a nested loop. On b, the get sent before the ui request
// is held until the top level while the ui request is answered at once, so 201 is read first.
// Ending the nested loop lets a's call finish and b's get run. replyTo sorts the replies by id,
// and Depth is compared with a fresh read at the top level.
TEST_F(TopLevel, CallsWaitWhileTheServerIsInANestedLoopButUiRequestsAreServed) {
    auto a = connect();
    auto b = connect();
    int64_t oa = create(*a), ob = create(*b);
    a->sendRaw(R"({"id":100,"op":"call","object":)" + std::to_string(oa) +
               R"(,"member":"RunNested","args":[]})");
    waitUntilNested(*b);
    // Behind a call, a ui request on the same connection overtakes it: the call waits for the
    // top level, the input is served inside the nested loop.
    b->sendRaw(R"({"id":200,"op":"get","object":)" + std::to_string(ob) + R"(,"member":"Depth"})");
    b->sendRaw(R"({"id":201,"op":"ui","request":{"op":"state"}})");
    Value first = Value::parse(b->receiveLine());
    EXPECT_EQ(first["id"], 201);
    EXPECT_EQ(first["value"]["nested"], true);
    b->sendRaw(R"({"id":202,"op":"ui","request":{"op":"end-nested"}})");
    std::vector<Value> seen;
    EXPECT_EQ(replyTo(*a, 100, seen)["value"], "nested done");
    Value depth = replyTo(*b, 200, seen);
    EXPECT_EQ(replyTo(*b, 202, seen)["value"], nullptr);
    EXPECT_EQ(depth["value"], get(*b, ob, "Depth")) << "served at the top level";
}

TEST_F(TopLevel, UiInputThatOpensAModalLoopIsAnsweredWhenThatLoopIsIdle) {
    ::setenv("QBX_VIRTUAL_CLOCK", "1", 1);  // passed on to the server it starts
    auto c = connect();
    create(*c);
    EXPECT_EQ(c->ui(Value{{"op", "state"}})["virtual"], true);
    // The modal request gets its null reply only once the modal loop it opened is idle. The server
    // stays nested until end-nested.
    EXPECT_EQ(c->ui(Value{{"op", "modal"}}), nullptr) << "answered from inside the modal loop";
    EXPECT_EQ(c->ui(Value{{"op", "state"}})["nested"], true);
    c->ui(Value{{"op", "end-nested"}});
    EXPECT_EQ(c->ui(Value{{"op", "state"}})["nested"], false);
    try {
        c->ui(Value{{"op", "unknown"}});
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        // Errors raised by the server's own ui handling carry its source, "test server".
        EXPECT_EQ(e.source, "test server");
    }
}
