/*
 * Checks how button modes, function codes, list indices and element texts map onto each other.
 * Each mode in kButtonModes covers the codes from its baseCode up to baseCode + count - 1.
 * buttonCode turns a mode and a position into one of those codes, and encodeButton writes that
 * code as one hex byte into a comma-separated element. decodeCode and decodeElement turn codes
 * back into a mode and a position. functionListTexts gives the texts of a mode's codes in whatever
 * language was applied last.
 */
#include "model/button_codes.h"

#include <gtest/gtest.h>

#include <set>

#include "model/catalogue.h"
#include "platform/core/error.h"
#include "text/button_function_texts.h"
#include "text/texts.h"

namespace model {
namespace {

using Kind = ButtonDecoding::Kind;

// The codes that the mode ranges offer must be exactly the codes that have a function text, so a
// gap or overlap in either table fails here.
TEST(ButtonFunctions, ModesOfferExactlyTheDefinedCodes) {
    std::set<int> offered;
    for (const ButtonMode& m : kButtonModes)
        for (int code = m.baseCode; code < m.baseCode + m.count; ++code) offered.insert(code);
    std::set<int> defined;
    for (const auto& f : text::buttonFunctions()) defined.insert(f.code);
    EXPECT_EQ(offered, defined);
    // The fixed total of 61 also catches a code added to both tables at once.
    EXPECT_EQ(offered.size(), 61u);
}

TEST(ButtonFunctions, ListIndicesNameChannelAndButton) {
    for (int b = 0; b < kButtonCount; ++b)
        for (int c = 0; c < kChannelCount; ++c) {
            // Every channel and button pair owns one mode list and one function list, and
            // buttonListOf must name both of them back.
            EXPECT_EQ(buttonListOf(modeListIndex(c, b)), (ButtonList{c, b, false}));
            EXPECT_EQ(buttonListOf(functionListIndex(c, b)), (ButtonList{c, b, true}));
        }
    // Worked layout: button 0 channel 0 is index 0, button 0 channel 8's function list is 17, and
    // button 1 starts at 18, so each button takes a block of 18 indices.
    EXPECT_EQ(modeListIndex(0, 0), 0);
    EXPECT_EQ(functionListIndex(8, 0), 17);
    EXPECT_EQ(modeListIndex(0, 1), 18);
    // Button 3 channel 8 gives 3 * 18 + 17 = 71, the last valid index, so 72 and above (and
    // negatives) give no list.
    EXPECT_EQ(functionListIndex(8, 3), 71);
    for (int other : {-1, 72, 99, 100}) EXPECT_EQ(buttonListOf(other), std::nullopt) << other;
}

// Mode 1 starts at 0x01 with eight positions, so position 7 gives 0x08 and position 8 gives
// nothing. Mode 5 starts at 0x40, so position 10 gives 0x4A. A function of -1, or a mode outside
// 0..7, also gives nothing.
TEST(ButtonFunctions, AChoiceIsTheModesBaseCodePlusThePosition) {
    struct Case {
        int mode, function;
        std::optional<int> code;
    } cases[] = {
        {0, 0, 0x00},         {1, 0, 0x01},          {1, 7, 0x08},          {1, 8, std::nullopt},
        {2, 0, 0x10},         {2, 9, 0x19},          {2, 10, std::nullopt}, {3, 3, 0x23},
        {4, 0, 0x30},         {5, 10, 0x4A},         {6, 15, 0x5F},         {7, 1, 0x61},
        {7, 2, std::nullopt}, {2, -1, std::nullopt},  // no function selected
        {8, 0, std::nullopt}, {-1, 0, std::nullopt},
    };
    for (const Case& t : cases)
        EXPECT_EQ(buttonCode(t.mode, t.function), t.code) << t.mode << "/" << t.function;
}

// Only the field at the button's index is replaced. The code is written in lower-case hex without
// a leading zero, so 0x01 becomes "1" and 0x4A becomes "4a".
TEST(ButtonFunctions, EncodingWritesOneByteInLowerCaseHex) {
    struct Case {
        const char* element;
        int button, mode, function;
        std::optional<std::string> expected;
    } cases[] = {
        {"1,3,0,0", 0, 2, 0, "10,3,0,0"},  // dimming, first function
        {"1,3,0,0", 1, 2, 9, "1,19,0,0"},      {"1,3,0,0", 1, 5, 10, "1,4a,0,0"},
        {"1,3,0,0", 3, 7, 1, "1,3,0,61"},      {"1,3,0,0", 2, 0, 0, "1,3,0,0"},
        {"1, 20,3,0,7", 0, 1, 0, "1, 20,3,0"},  // other bytes kept as they are, extra ones dropped
        {"1,3,0,0", 0, 2, -1, std::nullopt},    // nothing to write
        {"1,3,0,0", 0, 9, 0, std::nullopt},
    };
    // Worked case: button 1, mode 5, function 10 gives 0x40 + 10 = 0x4A, so the second field "3"
    // becomes "4a".
    for (const Case& t : cases)
        EXPECT_EQ(encodeButton(t.element, t.button, t.mode, t.function), t.expected)
            << t.element << " button " << t.button;
    // An element with fewer than four fields has no byte for every button and throws.
    EXPECT_THROW(encodeButton("1,3,0", 0, 1, 0), platform::Error);
}

// A code inside a mode's range decodes as Function with its position. A code below 100 that runs
// past a mode's count is OutsideMode, measured from the highest base at or below it. For example,
// 0x0A is mode 1 at position 9, and 99 (0x63) is mode 7 at position 3. Codes from 100 up are
// Unassigned and carry only the code.
TEST(ButtonFunctions, ACodeDecodesIntoModeAndPosition) {
    struct Case {
        int64_t code;
        ButtonDecoding expected;
    } cases[] = {
        {0x00, {Kind::Function, 0x00, 0, 0}},     {0x01, {Kind::Function, 0x01, 1, 0}},
        {0x08, {Kind::Function, 0x08, 1, 7}},     {0x0A, {Kind::OutsideMode, 0x0A, 1, 9}},
        {0x10, {Kind::Function, 0x10, 2, 0}},     {0x19, {Kind::Function, 0x19, 2, 9}},
        {0x1C, {Kind::OutsideMode, 0x1C, 2, 12}}, {0x23, {Kind::Function, 0x23, 3, 3}},
        {0x24, {Kind::OutsideMode, 0x24, 3, 4}},  {0x33, {Kind::Function, 0x33, 4, 3}},
        {0x4A, {Kind::Function, 0x4A, 5, 10}},    {0x5F, {Kind::Function, 0x5F, 6, 15}},
        {0x61, {Kind::Function, 0x61, 7, 1}},     {0x62, {Kind::OutsideMode, 0x62, 7, 2}},
        {99, {Kind::OutsideMode, 99, 7, 3}},      {100, {Kind::Unassigned, 100}},
        {0xFF, {Kind::Unassigned, 0xFF}},         {0xFFF, {Kind::Unassigned, 0xFFF}},
    };
    for (const Case& t : cases) EXPECT_EQ(decodeCode(t.code), t.expected) << t.code;
}

// Fields are read as hex, so "64" is 100 and Unassigned, and leading blanks are allowed. An
// unreadable field like "x1" compares equal to the decoding of code 0. Decoding stops after the
// first OutsideMode field, so "1,a,3,0" yields two entries, and "" still yields one.
TEST(ButtonFunctions, DecodingAnElementStopsWhereTheListsCannotFollow) {
    const ButtonDecoding unused{Kind::Function, 0, 0, 0};
    struct Case {
        const char* element;
        std::vector<ButtonDecoding> expected;
    } cases[] = {
        {"61,0,0,0", {{Kind::Function, 0x61, 7, 1}, unused, unused, unused}},
        {"1,3,0,0", {{Kind::Function, 1, 1, 0}, {Kind::Function, 3, 1, 2}, unused, unused}},
        {"64,1,0,0", {{Kind::Unassigned, 100}, {Kind::Function, 1, 1, 0}, unused, unused}},
        {"1,a,3,0", {{Kind::Function, 1, 1, 0}, {Kind::OutsideMode, 0x0A, 1, 9}}},
        {"1,3", {{Kind::Function, 1, 1, 0}, {Kind::Function, 3, 1, 2}}},
        {"x1, 20,4A,0",
         {unused, {Kind::Function, 0x20, 3, 0}, {Kind::Function, 0x4A, 5, 10}, unused}},
        {"", {unused}},
    };
    for (const Case& t : cases) EXPECT_EQ(decodeElement(t.element), t.expected) << t.element;
}

// Each text is the code in hex followed by the function text of the language applied last; mode 5
// has at least eleven positions, so at(10) exists.
TEST(ButtonFunctions, FunctionListsShowTheTextsOfTheModesCodes) {
    text::applyLanguage("english");
    const auto dimming = functionListTexts(2);
    ASSERT_EQ(dimming.size(), 10u);
    EXPECT_EQ(dimming.front(), "0x10 toggle max-value / nvoMultiOut_1");
    EXPECT_EQ(dimming.back(), "0x19 darker / nvoMultiOut_2");
    EXPECT_EQ(functionListTexts(5).at(10), "0x4A scene 10 / nvoMultiOut_1");
    // Mode 8 is past the last mode, so it has no list at all.
    EXPECT_TRUE(functionListTexts(8).empty());
    text::applyLanguage("german");
    EXPECT_EQ(functionListTexts(0), std::vector<std::string>{"0x00 nicht belegt"});
    // The language is process-wide, so the test switches it away from german before it ends.
    text::applyLanguage("");
}

}  // namespace
}  // namespace model
