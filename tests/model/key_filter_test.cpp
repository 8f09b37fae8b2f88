/*
 * Runs table-driven checks of filterKey and marksEarly. For a key group, separator and the field
 * text before the key, they check whether the key passes, limits the field, is replaced or
 * discarded, and where focus moves. check() runs both functions on the same Case. filterKey gets
 * the field's mark as input; marksEarly is asked for its own answer, which the mark does not
 * affect. The first test covers the value-field groups and the element group AnyKey, the second
 * the NvInput group of input variables.
 */
#include "model/key_filter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/value.h"

namespace model {
namespace {

// Key codes from the ui layer; printable keys are given as characters.
constexpr int kEnter = ui::vbKeyReturn;
constexpr int kBack = ui::vbKeyBack;
constexpr int kTab = ui::vbKeyTab;

// One row of a table: marked is the mark passed to filterKey, expected is filterKey's result and
// marksEarly is what marksEarly must return.
struct Case {
    const char* what;
    KeyGroup group;
    const char* separator;
    const char* textBefore;
    int key;
    bool marked;  // the field's mark after the early mark
    KeyOutcome expected;
    bool marksEarly;
};

// Builds the failure text from the case's label, key code, text and separator so a row can be
// found in the table.
std::string describe(const Case& t) {
    return std::string(t.what) + ": key " + std::to_string(t.key) + " into \"" + t.textBefore +
           "\" with \"" + t.separator + "\"";
}

void check(const Case& t) {
    EXPECT_EQ(filterKey(t.group, t.key, t.textBefore, t.separator, t.marked), t.expected)
        << describe(t);
    EXPECT_EQ(marksEarly(t.group, t.key, t.textBefore, t.separator), t.marksEarly) << describe(t);
}

// An accepted key that limits the field and marks early; one that passes without either.
constexpr KeyOutcome limited(int key) { return {key, true, FocusMove::Stay}; }
// An accepted key that neither limits nor marks early.
constexpr KeyOutcome passes(int key) { return {key, false, FocusMove::Stay}; }
// A default-constructed outcome, which is what filterKey must return for a rejected key.
constexpr KeyOutcome kDiscarded{};

// Once the text holds a separator ("1,5"), digits and backspace still pass but no longer limit or
// mark early. With ";" as separator neither ',' nor '.' is accepted. Decimal drops the minus, and
// Digits drops both minus and separator. Enter in a value field becomes key 0 and moves focus to
// device selection whether or not the field is marked, while AnyKey lets even Enter through.
TEST(KeyFilter, ValueFieldsAcceptTheKeysOfTheirGroup) {
    const auto S = KeyGroup::SignedDecimal, D = KeyGroup::Decimal, G = KeyGroup::Digits;
    const Case cases[] = {
        {"digit", S, ",", "12", '7', false, limited('7'), true},
        {"minus", S, ",", "12", '-', false, limited('-'), true},
        {"own separator", S, ",", "12", ',', false, limited(','), true},
        {"other separator", S, ",", "12", '.', false, kDiscarded, false},
        {"own separator", S, ".", "12", '.', false, limited('.'), true},
        {"other separator", S, ".", "12", ',', false, kDiscarded, false},
        {"no separator key", S, ";", "12", ';', false, kDiscarded, false},
        {"no separator key", D, ";", "12", ',', false, kDiscarded, false},
        {"no separator key", D, ";", "12", '.', false, kDiscarded, false},
        {"letter", S, ",", "12", 'a', false, kDiscarded, false},
        {"blank", S, ",", "12", ' ', false, kDiscarded, false},
        {"backspace", S, ",", "12", kBack, false, limited(kBack), true},
        {"after a separator", S, ",", "1,5", '7', false, passes('7'), false},
        {"backspace after a separator", S, ",", "1,5", kBack, false, passes(kBack), false},
        {"minus", D, ",", "5", '-', false, kDiscarded, false},
        {"separator", D, ",", "5", ',', false, limited(','), true},
        {"minus in a measuring range", G, ",", "5", '-', false, kDiscarded, false},
        {"separator", G, ",", "5", ',', false, kDiscarded, false},
        {"digit", G, ",", "", '0', false, limited('0'), true},
        {"enter", S, ",", "12", kEnter, false, {0, false, FocusMove::ToDeviceSelection}, false},
        {"enter", G, ",", "12", kEnter, true, {0, false, FocusMove::ToDeviceSelection}, false},
        {"element", KeyGroup::AnyKey, ",", "1,0", 'x', false, passes('x'), false},
        {"element", KeyGroup::AnyKey, ",", "", kEnter, false, passes(kEnter), false},
    };
    for (const Case& t : cases) check(t);
    // Cross-checks that rows in these tables really use the groups tested here.
    EXPECT_EQ(nciKeyGroup(0), KeyGroup::SignedDecimal);
    EXPECT_EQ(nciKeyGroup(17), KeyGroup::Digits);
}

// Every NvInput case marks early, and accepted keys never limit the field. A repeated minus is
// allowed, but a second separator is not. Enter depends on the mark: in a marked field it stays
// Enter and moves focus to apply, in an unmarked one it turns into Tab.
TEST(KeyFilter, InputVariablesTakeNumbersBlanksAndOneSeparator) {
    const auto N = KeyGroup::NvInput;
    const Case cases[] = {
        {"digit", N, ",", "1", '5', false, passes('5'), true},
        {"blank", N, ",", "1 ", ' ', false, passes(' '), true},
        {"minus again", N, ",", "--", '-', false, passes('-'), true},
        {"backspace", N, ",", "1", kBack, false, passes(kBack), true},
        {"first separator", N, ",", "15", ',', false, passes(','), true},
        {"second separator", N, ",", "1,5", ',', false, kDiscarded, true},
        {"other separator", N, ",", "15", '.', false, kDiscarded, true},
        {"first separator", N, ".", "15", '.', false, passes('.'), true},
        {"no separator key", N, ";", "15", ';', false, kDiscarded, true},
        {"letter", N, ",", "1", 'A', false, kDiscarded, true},
        {"other character", N, ",", "1", '+', false, kDiscarded, true},
        {"enter in a marked field",
         N,
         ",",
         "1",
         kEnter,
         true,
         {kEnter, false, FocusMove::ToApply},
         true},
        {"enter in an unmarked field", N, ",", "1", kEnter, false, passes(kTab), true},
    };
    for (const Case& t : cases) check(t);
    EXPECT_EQ(nviKeyGroup(3), N);
}

}  // namespace
}  // namespace model
