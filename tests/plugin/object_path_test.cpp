/*
 * Checks three helpers of object paths: splitting a slash-separated path, reading one component
 * back, and parsing a version text. SplitObjectPath returns the number of components and leaves
 * them in state().PathComponents. PathComponent reads whatever the latest split left there, so it
 * only means something after a split. ParseVersion writes a major and a minor number and throws
 * platform::Error for values that do not fit in sixteen bits.
 */
#include "plugin/api/object_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/error.h"
#include "plugin/plugin_state.h"

namespace plugin {
namespace {

// Splitting ends at the first empty component. A leading slash yields nothing, and "Demo//Floor 1"
// keeps only "Demo". The blank-edged case shows which blanks survive: " Floor 1 " becomes "Floor 1
// " and " MBX 1 " becomes "MBX 1".
TEST(ObjectPath, SplitStopsAtTheFirstEmptyComponent) {
    const struct {
        const char* path;
        std::vector<std::string> components;
    } cases[] = {
        {"Demo/Floor 1/MBX 1", {"Demo", "Floor 1", "MBX 1"}},
        {"/Demo/Floor 1", {}},
        {"Demo//Floor 1/MBX 1", {"Demo"}},
        {"Demo/ Floor 1 / MBX 1 ", {"Demo", "Floor 1 ", "MBX 1"}},
        {"", {}},
        {"Demo/", {"Demo"}},
    };
    for (const auto& c : cases) {
        // Each case checks both the returned count and the stored components, because later
        // PathComponent calls read the stored list.
        EXPECT_EQ(SplitObjectPath(c.path), static_cast<int>(c.components.size())) << c.path;
        EXPECT_EQ(state().PathComponents, c.components) << c.path;
    }
}

TEST(ObjectPath, ComponentsWithAndWithoutPrefix) {
    // Components are numbered from 1, so here 1 is "N:Demo" and 4 is "a:b:c". With the flag set,
    // "X: Dev 1 " gives "Dev 1", "a:b:c" gives "b:c", and "Dev:" stays as it is. Index 0 and index
    // 5 give empty text.
    SplitObjectPath("N:Demo/X: Dev 1 /Dev:/a:b:c");
    EXPECT_EQ(PathComponent(2, true), "Dev 1");
    EXPECT_EQ(PathComponent(2, false), "X: Dev 1 ");
    EXPECT_EQ(PathComponent(3, true), "Dev:");
    EXPECT_EQ(PathComponent(4, true), "b:c");
    EXPECT_EQ(PathComponent(0, true), "");
    EXPECT_EQ(PathComponent(5, false), "");
}

// The minor part counts in hundredths. "1.4" gives 40, while "1.10" gives 10, so 1.4 ranks above
// 1.10. A third part, trailing text or a missing minor part are ignored, and non-numeric text
// gives 0 and 0.
TEST(ObjectPath, ParseVersionCountsTheMinorPartInHundredths) {
    const struct {
        const char* text;
        int16_t major, minor;
    } cases[] = {
        {"1.4", 1, 40}, {"1.10", 1, 10}, {"1.45", 1, 45},     {"2.0", 2, 0},
        {"1.5", 1, 50}, {"3", 3, 0},     {"1.4 beta", 1, 40}, {"1.4.2", 1, 40},
        {"x.y", 0, 0},  {"", 0, 0},      {"1.45x", 1, 45},
    };
    for (const auto& c : cases) {
        // Both outputs start at -1, so the expectations prove that ParseVersion writes them even
        // for "" and "x.y".
        int16_t major = -1, minor = -1;
        ParseVersion(c.text, major, minor);
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
    }
}

// 40000 is over the int16_t limit of 32767, and 99999 hundredths cannot fit either. Both throw
// rather than wrap.
TEST(ObjectPath, ParseVersionRefusesNumbersBeyondSixteenBits) {
    int16_t major = 0, minor = 0;
    EXPECT_THROW(ParseVersion("40000.1", major, minor), platform::Error);
    EXPECT_THROW(ParseVersion("1.99999", major, minor), platform::Error);
}

}  // namespace
}  // namespace plugin
