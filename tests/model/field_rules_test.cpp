/*
 * Checks the per-row field rules and the spinner arithmetic built on them. The first two tests
 * compare every listed NCI row and element index against a table of key group, optional
 * Spinner{step, min, max}, row kind, text limit and whether an empty field becomes zero. The last
 * three tests step and clamp texts with spinners fetched from the same nciSpinner and
 * elementSpinner lookups, so changing a row's limits is seen in both places. SCOPED_TRACE names
 * the row or index of any failing expectation.
 */
#include "model/field_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/catalogue.h"
#include "model/spinner_step.h"

namespace model {
namespace {

using K = KeyGroup;
using R = RowKind;

// Fixed rows come first; the three channel blocks are appended below, so each row appears once and
// all four lookups are checked on it.
TEST(FieldRules, EveryRowHasItsKeyGroupSpinnerAndHandling) {
    struct Case {
        int row;
        KeyGroup keys;
        std::optional<Spinner> spinner;
        RowKind kind;
    };
    // Spinner fields are step, minimum, maximum: with {0.5, 0, 6500} the stepping test expects
    // "12" down to give "11,5".
    std::vector<Case> cases = {
        {0, K::SignedDecimal, Spinner{0.1, -10, 10}, R::Plain},
        {1, K::SignedDecimal, Spinner{0.1, -10, 10}, R::Plain},
        {2, K::Digits, std::nullopt, R::FanStages},
        {3, K::Digits, Spinner{1, 0, 6500}, R::Plain},
        {4, K::Digits, Spinner{1, 0, 6500}, R::Plain},
        {5, K::Digits, Spinner{1, 0, 6500}, R::Plain},
        {6, K::Digits, std::nullopt, R::LongPress},
        {7, K::Decimal, Spinner{0.1, 0, 6500}, R::Plain},
        {8, K::Decimal, Spinner{0.5, 0, 6500}, R::Plain},
        {9, K::Decimal, Spinner{1, 0, 6500}, R::Plain},
        {10, K::Digits, std::nullopt, R::DiConfig},
        {11, K::Digits, std::nullopt, R::ReceiveLed},
        {12, K::Digits, std::nullopt, R::Sunblind},
        {15, K::Digits, std::nullopt, R::Sunblind},
        {16, K::Digits, Spinner{1, 0, 6500}, R::Plain},
    };
    // Each of the channel values 0, 4 and 8 adds nine rows through channelCpRow, giving 27 more
    // cases with the same pattern per block.
    for (int c : {0, 4, 8}) {
        const auto row = [c](int j) { return channelCpRow(c, j); };
        cases.push_back({row(0), K::Digits, Spinner{1, -100, 100}, R::Plain});
        cases.push_back({row(1), K::Digits, Spinner{1, -100, 100}, R::Plain});
        cases.push_back({row(2), K::SignedDecimal, Spinner{0.1, -10, 10}, R::Plain});
        // The four rows without a spinner each have their own special kind, and being non-Plain
        // none of them turns empty into zero.
        cases.push_back({row(3), K::Digits, std::nullopt, R::NvType1});
        cases.push_back({row(4), K::Digits, std::nullopt, R::NvType2});
        cases.push_back({row(5), K::Digits, std::nullopt, R::SensorId});
        cases.push_back({row(6), K::Digits, std::nullopt, R::DeviceType});
        cases.push_back({row(7), K::Decimal, Spinner{1, 0, 100}, R::Plain});
        cases.push_back({row(8), K::Digits, Spinner{1, 0, 6500}, R::Plain});
    }
    for (const Case& t : cases) {
        SCOPED_TRACE(t.row);
        EXPECT_EQ(nciKeyGroup(t.row), t.keys);
        EXPECT_EQ(nciSpinner(t.row), t.spinner);
        EXPECT_EQ(rowKind(t.row), t.kind);
        // The empty-becomes-zero rule is derived, not listed: it holds exactly for Plain rows, so
        // a new special kind automatically expects false.
        EXPECT_EQ(nciEmptyBecomesZero(t.row), t.kind == R::Plain);
    }
}

// Ranges are inclusive first..last. Element 19 has no spinner yet still keeps a 4-character limit
// and turns empty into zero.
TEST(FieldRules, ElementFieldsHaveTheirSpinnersAndTextLimits) {
    struct Case {
        int first, last;
        std::optional<Spinner> spinner;
        int maxLength;
        bool emptyBecomesZero;
    } cases[] = {
        {0, 8, std::nullopt, 0, false},  // button-function elements
        {12, 15, Spinner{0.5, 0, 100}, 5, true}, {16, 18, Spinner{0.1, 0, 100}, 4, true},
        {19, 19, std::nullopt, 4, true},         {20, 23, Spinner{1, 0, 100}, 5, true},
    };
    for (const Case& t : cases)
        for (int i = t.first; i <= t.last; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(elementSpinner(i), t.spinner);
            EXPECT_EQ(elementMaxLength(i), t.maxLength);
            EXPECT_EQ(elementEmptyBecomesZero(i), t.emptyBecomesZero);
            // Every element, whatever its spinner, accepts any key; filtering is left to the
            // length limit.
            EXPECT_EQ(elementKeyGroup(i), K::AnyKey);
        }
}

// value() throws std::bad_optional_access for a row without a spinner, so these helpers are only
// used on rows the first test proves have one.
Spinner nci(int row) { return nciSpinner(row).value(); }
Spinner element(int i) { return elementSpinner(i).value(); }

// Results on a limit are written without decimals ("10", not "10,0"), and off-grid inputs still
// land on the limit: "6499,6" up on a 0.5 step would pass 6500 and stops there. Text already
// beyond a limit ("7000") is pulled back to it. The output uses the separator passed in.
TEST(SpinnerStep, StepsAndStopsAtTheLimits) {
    constexpr auto Up = StepDirection::Up;
    constexpr auto Down = StepDirection::Down;
    struct Case {
        Spinner spinner;
        const char* separator;
        const char* text;
        StepDirection direction;
        std::optional<std::string> expected;
    } cases[] = {
        {nci(0), ",", "-9,95", Down, "-10"},
        {nci(0), ",", "-9,9", Down, "-10"},
        {nci(0), ",", "9,9", Up, "10"},
        {nci(0), ".", "9.95", Up, "10"},
        {nci(0), ",", "0,2", Up, "0,3"},
        {nci(0), ".", "-0.1", Up, "0"},
        {nci(8), ",", "6499,6", Up, "6500"},
        {nci(8), ",", "6499,5", Up, "6500"},
        {nci(8), ",", "12", Down, "11,5"},
        {nci(7), ",", "0,1", Down, "0"},
        {nci(7), ",", "0,05", Down, "0"},
        {nci(9), ",", "6500", Up, "6500"},
        {nci(9), ",", "7000", Up, "6500"},  // beyond the limit: to the limit
        {nci(9), ",", "-3", Down, "0"},
        {nci(17), ",", "0", Down, "-1"},  // negative through the spinner only
        {nci(17), ",", "-100", Down, "-100"},
        {element(12), ",", "99,8", Up, "100"},
        {element(16), ",", "0,05", Down, "0"},
        {element(16), ",", "1", Up, "1,1"},
        {element(20), ",", "5", Down, "4"},
        {nci(3), ",", "", Up, std::nullopt},  // no number: left as it is
        {nci(3), ",", "1.5", Up, std::nullopt},
    };
    // The failure message names the text and the direction, since several cases share one spinner.
    for (const Case& t : cases)
        EXPECT_EQ(stepText(t.text, t.spinner, t.direction, t.separator), t.expected)
            << "\"" << t.text << "\" " << (t.direction == Up ? "up" : "down");
}

// Three steps of 0.1 from "0" must read "0,3" with no floating-point tail. 250 steps down would
// reach -24.7 but stop at -10 and stay there.
TEST(SpinnerStep, RepeatedStepsKeepShortTexts) {
    std::string text = "0";
    for (int i = 0; i < 3; ++i) text = *stepText(text, nci(7), StepDirection::Up, ",");
    EXPECT_EQ(text, "0,3");
    for (int i = 0; i < 250; ++i) text = *stepText(text, nci(0), StepDirection::Down, ",");
    EXPECT_EQ(text, "-10");
}

// clampText answers only when the text is a number outside the limits; in range, non-numeric or
// empty text gives nullopt and the field is left unchanged.
TEST(SpinnerStep, LeavingAFieldClampsToTheLimits) {
    struct Case {
        Spinner spinner;
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {nci(5), "7000", "6500"},      {nci(5), "6500", std::nullopt}, {nci(0), "-11", "-10"},
        {nci(0), "-10", std::nullopt}, {nci(19), "10,5", "10"},        {nci(24), "100,5", "100"},
        {nci(17), "-101", "-100"},     {nci(7), "0", std::nullopt},    {nci(5), "x", std::nullopt},
        {nci(5), "", std::nullopt},
    };
    for (const Case& t : cases) EXPECT_EQ(clampText(t.text, t.spinner, ","), t.expected) << t.text;
    // Row 2 is the FanStages row, which the first test also shows without a spinner.
    EXPECT_FALSE(nciSpinner(2).has_value());  // a hidden row has no limits and is never clamped
}

}  // namespace
}  // namespace model
