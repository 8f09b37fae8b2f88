/*
 * Checks the member table that turns name-based get, put and call into typed C++ accessors. Sample
 * declares one member of each kind through the chained builder of Members<Sample>. The tests cover
 * case-insensitive lookup, coercion of Value arguments to the accessor's parameter type, and the
 * automation error numbers with the class name as source. They also cover object references, which
 * exist only inside a CallScope. errorOf turns a thrown platform::Error into its number, and
 * optionally its source, for table comparisons.
 */
#include "platform/automation/members.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

using automation::Kind;
using automation::Value;

namespace {
class Sample : public automation::Automatable<Sample> {
  public:
    static const automation::Members<Sample>& members() {
        // Built once in a function-local static and returned by reference. Properties take
        // member-function pointers or lambdas, and the lambda parameter types (int16_t, bool,
        // std::string) decide how a put value is coerced. rawMethod gets the whole argument array.
        static const auto table =
            automation::Members<Sample>("Test.Sample")
                .property("Number", &Sample::number, &Sample::setNumber)
                .property(
                    "Small", [](Sample& s) { return s.small; },
                    [](Sample& s, int16_t v) { s.small = v; })
                .property(
                    "Flag", [](Sample& s) { return s.flag; }, [](Sample& s, bool v) { s.flag = v; })
                .property(
                    "Text", [](Sample& s) { return s.text; },
                    [](Sample& s, const std::string& v) { s.text = v; })
                .readOnly("Name", [](Sample&) { return "Sample"; })
                .writeOnly("LogLine", [](Sample& s, std::string v) { s.text += v; })
                .method("Add", [](Sample&, int32_t a, double b) { return a + b; })
                .method("Clear", [](Sample& s) { s.text.clear(); })
                .rawMethod("Count", [](Sample&, const Value& args) { return args.size(); });
        return table;
    }
    int32_t number() const { return number_; }
    void setNumber(int32_t v) { number_ = v; }

    int32_t number_ = 0;
    int16_t small = 0;
    bool flag = false;
    std::string text;
};

// Returns 0 when fn completes. Exceptions other than platform::Error are not caught and fail the
// test.
int errorOf(const std::function<void()>& fn, std::string* source = nullptr) {
    try {
        fn();
    } catch (const platform::Error& e) {
        if (source) *source = e.source;
        return e.number;
    }
    return 0;
}
}  // namespace

// LogLine appends, so the two writes give "ab". Add mixes int32_t and double, so 2 + 0.5 gives
// 2.5. Count is a raw method and sees all three arguments.
TEST(Members, NamesMatchWithoutRegardToCaseAndKindsMapToTheirAccessors) {
    Sample s;
    s.put("number", 5);
    EXPECT_EQ(s.get("NUMBER"), 5);
    EXPECT_EQ(s.get("name"), "Sample");
    s.put("LOGLINE", "a");
    s.put("logline", "b");
    EXPECT_EQ(s.text, "ab");
    EXPECT_EQ(s.call("add", 2, 0.5), 2.5);
    EXPECT_TRUE(s.call("Clear").is_null());
    EXPECT_EQ(s.text, "");
    EXPECT_EQ(s.call("Count", 1, "x", true), 3);
    // Automation callers read a method without arguments like a property and the reverse.
    EXPECT_TRUE(s.get("Clear").is_null());
    EXPECT_EQ(s.call("Name"), "Sample");
}

// For an error case, expected holds the error number; otherwise it is the value read back. Strings
// that parse as numbers or as "True" are accepted. true becomes -1. 3e9 exceeds int32_t and 40000
// exceeds int16_t, so both overflow, while -32768 fits exactly. A null value cannot become text.
TEST(Members, ArgumentsAreCoercedOrRejectedWithTheAutomationErrorNumbers) {
    struct Case {
        const char* member;
        Value value;
        Value expected;  // read back; a number alone is the expected error number
        bool error;
    };
    const Case cases[] = {
        {"Number", 7, 7, false},
        {"Number", "12", 12, false},
        {"Number", 2.5, 2, false},  // halves round to even
        {"Number", 3.5, 4, false},
        {"Number", true, -1, false},
        {"Number", "12x", automation::errc::kTypeMismatch, true},
        {"Number", Value::array({1}), automation::errc::kTypeMismatch, true},
        {"Number", 3e9, automation::errc::kOverflow, true},
        {"Small", 40000, automation::errc::kOverflow, true},
        {"Small", -32768, -32768, false},
        {"Flag", "True", true, false},
        {"Flag", 0, false, false},
        {"Flag", "yes", automation::errc::kTypeMismatch, true},
        {"Text", 12, "12", false},
        {"Text", false, "False", false},
        {"Text", nullptr, automation::errc::kTypeMismatch, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value.dump());
        // A fresh Sample per case, so a successful put cannot affect the next read-back.
        Sample s;
        std::string source;
        int number = errorOf([&] { s.put(c.member, c.value); }, &source);
        if (c.error) {
            // The source is the name passed to Members, not the C++ class name.
            EXPECT_EQ(number, c.expected.get<int>());
            EXPECT_EQ(source, "Test.Sample");
        } else {
            EXPECT_EQ(number, 0);
            EXPECT_EQ(s.get(c.member), c.expected);
        }
    }
}

// Using a member in the wrong direction counts as no such member rather than a bad argument, while
// a wrong count of values for an existing accessor is kWrongArguments.
TEST(Members, UnknownMembersWrongKindsAndArgumentCountsFail) {
    Sample s;
    using automation::errc::kNoSuchMember;
    using automation::errc::kWrongArguments;
    EXPECT_EQ(errorOf([&] { s.get("Missing"); }), kNoSuchMember);
    EXPECT_EQ(errorOf([&] { s.put("Name", "x"); }), kNoSuchMember);  // read-only
    EXPECT_EQ(errorOf([&] { s.get("LogLine"); }), kNoSuchMember);    // write-only
    EXPECT_EQ(errorOf([&] { s.call("Add", 1); }), kWrongArguments);
    EXPECT_EQ(errorOf([&] {
                  s.invoke("Number", Kind::Put, Value::array({1, 2}));
              }),
              kWrongArguments);
    EXPECT_EQ(errorOf([&] { s.call("Name", 1); }), kNoSuchMember);  // a property takes no arguments
}

namespace {
// A member that takes and returns an object of one class.
class Holder : public automation::Automatable<Holder> {
  public:
    // The setter takes std::shared_ptr<Sample>, so only an object value wrapping a Sample can be
    // assigned.
    static const automation::Members<Holder>& members() {
        static const auto table = automation::Members<Holder>("Test.Holder")
                                      .property(
                                          "Held", [](Holder& h) { return h.held; },
                                          [](Holder& h, std::shared_ptr<Sample> s) { h.held = s; });
        return table;
    }
    std::shared_ptr<Sample> held;
};
}  // namespace

// References are made and resolved only inside a CallScope. A Value copied out of the scope fails
// once it ends, and so does making a new reference. The scope also drops what it held, so sample's
// count returns to 1 (holder->held was cleared by the null put). refuseObjectValues rejects an
// argument list containing a reference, with the given wording as context.
TEST(MembersObjects, ObjectsTravelAsReferencesValidInTheirCallScope) {
    auto holder = std::make_shared<Holder>();
    auto sample = std::make_shared<Sample>();
    Value stale;
    {
        automation::CallScope scope;
        holder->put("Held", automation::objectValue(sample));
        EXPECT_EQ(holder->held, sample);
        Value back = holder->get("Held");
        EXPECT_TRUE(automation::isObjectValue(back));
        EXPECT_EQ(automation::objectOfValue(back), sample);
        stale = back;
        // A null Value clears the held pointer rather than being a type mismatch.
        holder->put("Held", Value());
        EXPECT_EQ(holder->held, nullptr);

        // An object of another class, and a plain value, are type mismatches.
        for (const Value& wrong : {automation::objectValue(holder), Value(5)}) {
            try {
                holder->put("Held", wrong);
                ADD_FAILURE() << wrong.dump();
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.number, automation::errc::kTypeMismatch) << e.description;
                EXPECT_EQ(e.source, "Test.Holder");
            }
        }
    }
    // Outside its scope a reference is no longer valid, and none can be made.
    EXPECT_THROW(holder->put("Held", stale), platform::Error);
    EXPECT_THROW(automation::objectValue(sample), platform::Error);
    EXPECT_EQ(sample.use_count(), 1) << "the scope let go of its references";
    EXPECT_THROW(automation::refuseObjectValues(Value::array({stale}), "to another process"),
                 platform::Error);
}
