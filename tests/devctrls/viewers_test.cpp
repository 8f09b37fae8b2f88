/*
 * Tests the status and alarm viewer windows, the code-to-text tables and the parsing of status
 * text. Each window loads its list rows, then parses a reading taken from a callback. A timer
 * refreshes every 5000 ms through that same callback, so the tests change the captured value and
 * advance the event loop to drive refreshes. A failed parse shows a critical box naming the window
 * and its repeat routine. The box comes back on each refresh until the window is closed.
 */
#include <gtest/gtest.h>

#include "devctrls/frm_alarms.h"
#include "devctrls/frm_status.h"
#include "devctrls/library_texts.h"
#include "fixture.h"
#include "platform/core/error.h"
#include "platform/core/event_loop.h"
#include "platform/ui/input.h"

using devctrls::AlarmFields;
using devctrls::frmAlarms;
using devctrls::frmStatus;
using devctrls_test::ControlsTest;
using devctrls_test::statusWith;

namespace {

// Items are 1-based, so out[0] holds the icon of row 1.
std::vector<std::string> icons(const ui::ListView& list) {
    std::vector<std::string> out;
    for (int i = 1; i <= list.itemCount(); ++i) out.push_back(list.item(i).smallIcon);
    return out;
}

using ViewersTest = ControlsTest;

TEST_F(ViewersTest, StatusRowsShowTheFlagsAndFollowChangesWithinFiveSeconds) {
    frmStatus f;
    f.load();
    ASSERT_EQ(f.lstStatus.itemCount(), 23);
    EXPECT_EQ(f.lstStatus.item(5).text, "open circuit");
    EXPECT_EQ(f.lstStatus.item(5).key, "open circuit");
    EXPECT_EQ(f.lstStatus.item(23).text, "alarm notify disabled");
    EXPECT_EQ(f.lstStatus.column(1).width, f.lstStatus.width() - 90);
    EXPECT_EQ(icons(f.lstStatus), std::vector<std::string>(23, "LEDOFF"));

    std::string text = statusWith({devctrls::in_alarm}, 7);
    // The lambda captures text by reference, so the reassignment below is what the timer's refresh
    // reads.
    ASSERT_TRUE(f.ParseStatus(devctrls::statusFromText([&] { return text; })));
    std::vector<std::string> expected(23, "LEDOFF");
    expected[17] = "LEDON";  // row 18, "in alarm"
    EXPECT_EQ(icons(f.lstStatus), expected);

    text = statusWith({devctrls::open_circuit, devctrls::reset_complete});
    // At 4999 ms no refresh has run yet; the 1 ms step that follows reaches 5000 and applies the
    // new text.
    platform::EventLoop::instance().advance(4999);
    EXPECT_EQ(f.lstStatus.item(18).smallIcon, "LEDON");
    platform::EventLoop::instance().advance(1);
    EXPECT_EQ(f.lstStatus.item(5).smallIcon, "LEDON");
    EXPECT_EQ(f.lstStatus.item(18).smallIcon, "LEDOFF");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ViewersTest, UnreadableStatusShowsTheBoxAtEveryRefreshUntilClosed) {
    frmStatus f;
    // Three numbers cannot hold an object id and twenty-four flags, so parsing fails.
    std::string text = "7 0 1";
    EXPECT_FALSE(f.ParseStatus(devctrls::statusFromText([&] { return text; })));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.icon, ui::vbCritical);
    const std::string& msg = boxes()[0].request.text;
    EXPECT_NE(msg.find("7 0 1"), std::string::npos);
    // The library's line break is CR LF.
    EXPECT_EQ(msg.substr(msg.find('\r')), "\r\nfrmStatus RepeatParseStatus");
    // 10000 ms is two refreshes, each adding a box: 1 + 2 = 3.
    platform::EventLoop::instance().advance(10000);
    EXPECT_EQ(boxes().size(), 3u);

    f.show();
    ui::typeKeys(f.lstStatus, "{ESC}");  // Escape in the list closes the window
    EXPECT_FALSE(f.isLoaded());
    // Closing stops the timer, so the next 10000 ms adds no box.
    EXPECT_FALSE(f.Timer1.running());
    platform::EventLoop::instance().advance(10000);
    EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(ViewersTest, AlarmRowsTurnCodesIntoTexts) {
    frmAlarms f;
    // The column widths follow from this width: 3090 minus column 1's 1000 minus 90 gives 2000 for
    // column 2.
    f.lstAlarms.setWidth(3090);
    f.load();
    EXPECT_EQ(f.lstAlarms.column(1).width, 1000);
    EXPECT_EQ(f.lstAlarms.column(2).width, 2000);
    EXPECT_EQ(f.lstAlarms.column(2).key, "Value");
    ASSERT_EQ(f.lstAlarms.itemCount(), 7);
    EXPECT_EQ(f.lstAlarms.item(5).text, "Priority Level");

    // Type code 9 and priority 2 become texts; the other fields are shown as given.
    AlarmFields alarm{9, "18.00", "Room 12", 3, 2, "2026/12/10 13:05:09", "17.50"};
    ASSERT_TRUE(f.ParseAlarm(devctrls::alarmFrom([&] { return alarm; })));
    std::vector<std::string> values;
    for (int i = 1; i <= 7; ++i) values.push_back(f.lstAlarms.subItem(i, 1));
    EXPECT_EQ(values, (std::vector<std::string>{"Alarm low limit alarm 1", "18.00", "Room 12", "3",
                                                "PR_LEVEL_2", "2026/12/10 13:05:09", "17.50"}));

    // The codes -1 and 11 still have texts, so the refresh after 5000 ms succeeds.
    alarm.alarmType = -1;
    alarm.priorityLevel = 11;
    platform::EventLoop::instance().advance(5000);
    EXPECT_EQ(f.lstAlarms.subItem(1, 1), "********alarm_type*********");
    EXPECT_EQ(f.lstAlarms.subItem(5, 1), "PR_16 HVAC RTN (lowest priority)");
    EXPECT_TRUE(boxes().empty());

    // A priority without text fails after the rows before it were refreshed.
    alarm.objectId = 4;
    alarm.priorityLevel = 12;
    // Called directly rather than by the timer; row 4 already holds the new id when priority 12
    // fails at row 5.
    EXPECT_FALSE(f.RepeatParseAlarm());
    EXPECT_EQ(f.lstAlarms.subItem(4, 1), "4");
    ASSERT_EQ(boxes().size(), 1u);
    const std::string& msg = boxes()[0].request.text;
    EXPECT_EQ(msg.substr(msg.find('\r')), "\r\nfrmAlarms RepeatParseAlarm");
}

TEST(LibraryTexts, CodesOutsideTheTablesHaveNoText) {
    // The codes -2 and 22 fall outside the alarm type table, and -2 and 12 outside the priority
    // table; the edge codes 21 and -1 still have texts.
    for (int type : {-2, 22}) EXPECT_THROW(devctrls::alarmTypeText(type), platform::Error) << type;
    for (int level : {-2, 12})
        EXPECT_THROW(devctrls::priorityLevelText(level), platform::Error) << level;
    EXPECT_EQ(devctrls::alarmTypeText(21), "Maintenance Alert");
    EXPECT_EQ(devctrls::priorityLevelText(-1), "*******priority_level*********");
    EXPECT_EQ(devctrls::libraryText(500), "***** Satus Bar ************");
    EXPECT_THROW(devctrls::libraryText(98), platform::Error);
}

TEST(StatusText, ParsesTheObjectIdAndTwentyFourFlags) {
    auto s = devctrls::StatusFlags::parse(statusWith({devctrls::report_mask}, 7));
    EXPECT_EQ(s.objectId, 7);
    EXPECT_TRUE(s[devctrls::report_mask]);
    // In exception and alarm present are the device's answers, never worked out from flags.
    auto alarm =
        devctrls::StatusFlags::parse(statusWith({devctrls::in_alarm, devctrls::comm_failure}));
    EXPECT_FALSE(alarm.inException);
    EXPECT_FALSE(alarm.alarmPresent);
    // The empty string, a first field of 70000 and a flag value of 2 each throw.
    for (const char* bad : {"", "70000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                            "1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"})
        EXPECT_THROW(devctrls::StatusFlags::parse(bad), platform::Error) << bad;
}

}  // namespace
