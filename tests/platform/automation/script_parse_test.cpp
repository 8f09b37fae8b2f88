// Words and JSON arguments of script lines (ui lines: tests/platform/ui/script_test.cpp).

#include "platform/automation/script_parse.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

using automation::Value;
namespace script = automation::script;

// parseValues splits on blanks into a JSON array. Quoted strings may contain blanks and escaped
// quotes, and blank-only input gives an empty array. Bare words, trailing characters after a
// number or value, unterminated values and single quotes all throw.
TEST(ScriptParse, ArgumentsAreBlankSeparatedJsonValues) {
    EXPECT_EQ(script::parseValues(R"(13 7 "/Sub 1/Dev 2" [1, "a b"] {"k": [2]} true null -1.5)"),
              Value::parse(R"([13, 7, "/Sub 1/Dev 2", [1, "a b"], {"k": [2]}, true, null, -1.5])"));
    EXPECT_EQ(script::parseValues("   "), Value::array());
    EXPECT_EQ(script::parseValues(R"("say \"hi\"")"), Value::array({"say \"hi\""}));
    for (const char* bad : {"12x", "abc", "\"open", "[1,2", "[1]2", "'single'"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(script::parseValues(bad), platform::Error);
    }
}
