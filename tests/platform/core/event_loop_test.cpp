/*
 * Tests for platform::EventLoop and platform::ignoreStepByStep. EventLoop(true) runs on a virtual
 * clock that moves only through advance, so timer order and times can be checked exactly, while
 * EventLoop(false) waits on real time. runUntil runs posted work, due timers and idle handlers
 * until its predicate holds, and on the virtual clock it raises an error instead of waiting when
 * nothing can end it. ignoreStepByStep runs a list of steps, goes past the ones that throw, counts
 * them and writes each to the debug log.
 */
#include "platform/core/event_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/steps.h"
#include "tests/support/temp_folder.h"

using platform::EventLoop;

// A repeats every 250 ms, b fires once at 1000 (true marks a one-shot) and c repeats every 500 ms.
// Within advance(1000) timers run in due-time order, ties in the order they were added, so a comes
// before c at 500 and the order at 1000 is a, b, c. nowMs equals the due time inside each
// callback. Then advance(249) reaches 1249, just before a is due again at 1250.
TEST(VirtualClock, AdvanceRunsDueTimersInOrderWithTheClockAtTheirDueTime) {
    EventLoop loop(true);
    std::vector<std::string> fired;
    loop.addTimer(250, [&] { fired.push_back("a@" + std::to_string(loop.nowMs())); });
    loop.addTimer(
        1000, [&] { fired.push_back("b@" + std::to_string(loop.nowMs())); }, true);
    loop.addTimer(500, [&] { fired.push_back("c@" + std::to_string(loop.nowMs())); });
    loop.advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@250", "a@500", "c@500", "a@750", "a@1000",
                                               "b@1000", "c@1000"}));
    EXPECT_EQ(loop.nowMs(), 1000);
    fired.clear();
    loop.advance(249);
    EXPECT_TRUE(fired.empty());
}

// The first timer and second are both due at 100; the first was added earlier, runs first and
// removes second, so second never fires. The first fires at 100, 200 and 300, and the one-shot at
// 50 counts once in b.
TEST(VirtualClock, TimerRemovedByAnotherDoesNotFireAndOneShotFiresOnce) {
    EventLoop loop(true);
    int a = 0, b = 0;
    EventLoop::Id second = 0;
    loop.addTimer(100, [&] {
        ++a;
        loop.removeTimer(second);
    });
    second = loop.addTimer(100, [&] { ++b; });
    auto once = loop.addTimer(
        50, [&] { ++b; }, true);
    loop.advance(300);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);  // the one-shot only
    EXPECT_FALSE(loop.hasTimer(once));
}

// Work runs in the order it is posted, and work posted from inside posted work still runs before
// runUntil sees done and returns.
TEST(EventLoop, PostedWorkRunsInOrderAndNestedLoopEndsWhenDone) {
    EventLoop loop(true);
    std::vector<int> order;
    bool done = false;
    loop.post([&] { order.push_back(1); });
    loop.post([&] {
        order.push_back(2);
        loop.post([&] { done = true; });
    });
    loop.runUntil([&] { return done; });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(done);
}

// The virtual clock never moves by itself and the predicate never holds, so runUntil throws
// platform::Error.
TEST(EventLoop, IdleNestedLoopOnVirtualClockRaisesInsteadOfHanging) {
    EventLoop loop(true);
    loop.addTimer(100, [] {});
    EXPECT_THROW(loop.runUntil([] { return false; }), platform::Error);
}

// The second idle handler advances the clock 10 ms on each idle pass, so the 10 ms timer fires
// once per pass, and the loop ends right after the second tick.
TEST(EventLoop, IdleHandlersDriveANestedLoop) {
    EventLoop loop(true);
    int steps = 0;
    loop.addIdleHandler([&] { return ++steps < 3; });
    loop.addIdleHandler([&] {
        loop.advance(10);
        return true;
    });
    int ticks = 0;
    loop.addTimer(10, [&] { ++ticks; });
    loop.runUntil([&] { return ticks >= 2; });
    EXPECT_EQ(ticks, 2);
}

// On the real clock, runUntil waits until the 5 ms one-shot has fired.
TEST(EventLoop, RealClockTimerFires) {
    EventLoop loop(false);
    bool fired = false;
    loop.addTimer(
        5, [&] { fired = true; }, true);
    loop.runUntil([&] { return fired; });
    EXPECT_TRUE(fired);
}

// A skipped step is counted, the next one runs, and the failure is kept in the debug log with
// where it happened: skipping is silent for the user, not for a developer.
TEST(IgnoreStepByStep, FailingStepsAreSkippedCountedAndKeptInTheDebugLog) {
    // The log goes to a temporary file and is set back with nullptr before the file is read.
    const test_support::TempFolder folder("steps");
    const std::string logPath = folder / "debug.log";
    platform::setLogFile(logPath.c_str());
    std::vector<int> ran;
    int failed = platform::ignoreStepByStep(
        {
            [&] { ran.push_back(1); },
            [&] { throw platform::Error(1005, "netdb", "device does not answer"); },
            [&] { ran.push_back(3); },
            [&] { throw std::runtime_error("plain failure"); },
        },
        "EndPlugIn");
    platform::setLogFile(nullptr);
    // Two of the four steps threw; the steps after each failing one still ran. A platform::Error
    // is logged with its code and source in parentheses, a std::runtime_error with its message
    // only, and both are prefixed with the given step name.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));

    std::ifstream in(logPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(20));  // no stamp
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[skipped] debug: EndPlugIn skipped: device does not answer (1005, netdb)",
                         "[skipped] debug: EndPlugIn skipped: plain failure"}));
}

// The first idle handler records idleWaits: false during the doEvents pass, true while runUntil
// waits for the timer, and false again after runUntil returns.
TEST(EventLoop, IdleHandlersTellAWaitingLoopFromADoEventsPass) {
    EventLoop loop(true);
    std::vector<bool> waits;
    bool done = false;
    loop.addIdleHandler([&] {
        waits.push_back(loop.idleWaits());
        return false;
    });
    loop.doEvents();
    loop.addTimer(
        10, [&] { done = true; }, true);
    loop.addIdleHandler([&] {
        loop.advance(10);
        return true;
    });
    loop.runUntil([&] { return done; });
    EXPECT_EQ(waits, (std::vector<bool>{false, true}));
    EXPECT_FALSE(loop.idleWaits());
}
