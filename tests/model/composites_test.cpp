// Composite values of the sun-blind rows and the long-press times: splitting, composing with the
// decimal separator, and texts with too few parts.

#include "model/composites.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace model {
namespace {

TEST(Composites, TheChangedSunblindPartGetsTheSeparatorOnlyWhereItLacksIt) {
    constexpr auto S = SunblindPart::Setting;
    constexpr auto R = SunblindPart::Rotation;
    struct Case {
        const char *setting, *rotation, *sep;
        SunblindPart changed;
        const char* composite;
    };
    const Case cases[] = {
        {"100", "0", ",", S, "SET_UP 100,0 0"},
        {"100", "0", ",", R, "SET_UP 100 0,00"},
        {"100,0", "0,00", ",", S, "SET_UP 100,0 0,00"},
        {"2.5", "1", ".", S, "SET_UP 2.5 1"},
        {"2.5", "1", ".", R, "SET_UP 2.5 1.00"},
        {"2.5", "1", ",", S, "SET_UP 2.5,0 1"},  // "." is no separator for a "," user
        {",5", "0", ",", S, "SET_UP ,5,0 0"},  // a separator at the first character does not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(sunblindComposite("SET_UP", c.setting, c.rotation, c.sep, c.changed), c.composite)
            << c.setting << " " << c.rotation << " with " << c.sep;
}

TEST(Composites, SunblindTextsSplitAtEveryBlankAndNeedThreeParts) {
    const auto p = splitSunblind("SET_STOP 100,0 5,00");
    EXPECT_EQ(p.function, "SET_STOP");
    EXPECT_EQ(p.setting, "100,0");
    EXPECT_EQ(p.rotation, "5,00");
    EXPECT_EQ(sunblindFunctionPosition(p.function), 5);

    // No function name first: the values still split, the list has no position for it.
    const auto unknown = splitSunblind("FOO 10 20");
    EXPECT_EQ(unknown.setting, "10");
    EXPECT_EQ(unknown.rotation, "20");
    EXPECT_EQ(sunblindFunctionPosition(unknown.function), -1);
    EXPECT_EQ(sunblindFunctionPosition("set_up"), -1) << "compared exactly";

    EXPECT_EQ(splitSunblind("SET_ON  7").setting, "") << "two blanks give an empty part";
    EXPECT_THROW(splitSunblind("SET_ON 7"), platform::Error);
}

TEST(Composites, LongPressTimesEachEndWithASemicolon) {
    EXPECT_EQ(longPressComposite({"1.0", "3.0", "2.0", "2.0"}), "1.0;3.0;2.0;2.0;");
    const auto times = splitLongPress("1,0;3,0;2,0;2,0;");
    EXPECT_EQ(times[0], "1,0");
    EXPECT_EQ(times[3], "2,0");
    EXPECT_EQ(longPressComposite(times), "1,0;3,0;2,0;2,0;");
    EXPECT_THROW(splitLongPress("1,0;3,0;2,0"), platform::Error);
}

}  // namespace
}  // namespace model
