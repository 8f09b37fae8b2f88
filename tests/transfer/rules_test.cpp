// The model and the write rules used with no toolkit at all, as a command line uses them: the
// catalogue of a device, every row's property looked up, two devices compared, rows written by
// their kind and read back, and a failing device answering an error instead of a box.

#include <gtest/gtest.h>

#include <map>

#include "model/cp_lookup.h"
#include "model/device_reads.h"
#include "model/display_tables.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/sim_settings.h"
#include "tests/support/test_home.h"
#include "text/texts.h"
#include "transfer/rules/apply_retry.h"
#include "transfer/rules/log_lines.h"
#include "transfer/rules/row_kinds.h"
#include "transfer/rules/write_rules.h"

namespace transfer::rules {
namespace {

using netdb::testing::TestHome;

// Two devices of the same variant 9 in one subsystem, served by a simulator on the fixture's loop.
// The catalogue is built from device a only, so every row index used with b relies on b sharing
// a's template.
class RulesWithoutToolkit : public ::testing::Test {
  protected:
    // `loop` is the first member, so it is bound before `home`, `sim` and the catalogue that use
    // it.
    RulesWithoutToolkit() : loop(platform::EventLoop::reset(true)) {
        text::applyLanguage("english");
        a = home.addVariantDevice("Net", "Ground floor", "Office A", 9);
        b = home.addVariantDevice("Net", "Ground floor", "Office B", 9);
        // Started after both devices exist, on the server that `home` owns.
        sim = netdb::sim::DeviceSimulator::start(home.server(), loop);
        model::fillCatalogueConstants(catalogue, "");
        model::BuildCatalogue(catalogue, a);
    }
    // Stops the simulator before the members it uses are destroyed.
    ~RulesWithoutToolkit() override { sim->stop(); }

    // Reads the device's whole simulator record and replaces only its faults, so its other
    // settings are kept.
    void faults(const std::shared_ptr<netdb::AppDevice>& d, const netdb::sim::Faults& f) {
        netdb::sim::SimSettings settings(home.server().store()->db());
        auto s = settings.device(d->id());
        s.faults = f;
        settings.setDevice(d->id(), s);
    }
    std::shared_ptr<netdb::ConfigProperty> property(const std::shared_ptr<netdb::AppDevice>& d,
                                                    int row) {
        // Looks the row up on `d` by the catalogue's reference, not by its position; failures go
        // through `fail`, which raises a `platform::Error`.
        return model::GetCpByTypeIndex(catalogue.CpTable[row].CpRef, d, transfer, fail);
    }
    // Rules writing the texts of `fields` (the chosen types of channel 0 in `types`) to `d`.
    WriteRules rules(const std::shared_ptr<netdb::AppDevice>& d) {
        // `fieldText` uses `at`, so writing a row that `fields` lacks throws `std::out_of_range`.
        // `typeName` ignores the channel, and `buttonElement` repeats every four elements: element
        // 6 gives "2,0,0,0".
        RowSource source{
            .fieldText = [this](int row) { return fields.at(row); },
            .typeName = [this](int, bool second) { return second ? type2 : type1; },
            .buttonElement = [](int element) { return std::to_string(element % 4) + ",0,0,0"; }};
        // `waitForTypeChange` only counts, so a type change costs no time and the tests can check
        // how many waits happened.
        WriteHooks hooks{
            .property =
                [this, d](const std::string& ref) {
                    return model::GetCpByTypeIndex(ref, d, transfer, fail);
                },
            .snvtIndex = [](const std::string& name) { return model::nvType(name).value().index; },
            .waitForTypeChange = [this] { ++waits; }};
        return WriteRules(catalogue, source, hooks, retry);
    }

    platform::EventLoop& loop;
    TestHome home;
    std::shared_ptr<netdb::AppDevice> a, b;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    model::Catalogue catalogue;
    model::TransferState transfer;
    platform::FailWithError fail;
    std::vector<std::string> commands, errors;
    // Command lines and error lines land in separate vectors, so a test can tell retries apart
    // from normal output.
    TransferLog log{.command = [this](const std::string& l) { commands.push_back(l); },
                    .error = [this](const std::string& l) { errors.push_back(l); }};
    // The callback given as the policy always answers true.
    ApplyRetry retry{log, [] { return true; }, fail};
    std::map<int, std::string> fields;
    std::string type1 = "SNVT_switch", type2 = "SNVT_setting";
    int waits = 0;
};

TEST_F(RulesWithoutToolkit, EveryRowResolvesAndTwoDevicesCompareByValue) {
    // Rows 0 to 97 are all looked up below, so the count bounds the loop.
    ASSERT_EQ(catalogue.CpCount, 98);
    // Values use a decimal comma, as the device formats them.
    property(b, 0)->SetValue("-2,5");
    property(b, 19)->SetValue("1,5");  // SCPTtempOffset of channel 0
    std::vector<int> differing;
    for (int row = 0; row < catalogue.CpCount; ++row) {
        auto mine = property(a, row);
        auto theirs = property(b, row);
        ASSERT_TRUE(mine && theirs) << row;
        EXPECT_EQ(mine->Name(), catalogue.CpTable[row].CpName) << row;
        // Values compare as strings, so only rows 0 and 19, which were set on b, may differ; a and
        // b start equal.
        if (mine->Value() != theirs->Value()) differing.push_back(row);
    }
    EXPECT_EQ(differing, (std::vector<int>{0, 19}));
}

TEST_F(RulesWithoutToolkit, AFailingLookUpOrDeviceAnswersWithTheError) {
    try {
        // With no device, the look-up fails before any reference is parsed.
        model::GetCpByTypeIndex("F:0/C:3:40", nullptr, transfer, fail);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.description, "No device is open");
    }
    // From now on b answers nothing, so even a read raises a device error with that text.
    faults(b, {.noAnswer = true});
    try {
        property(b, 0)->Value();
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number, platform::errc::kDevice);
        EXPECT_NE(e.description.find("the device does not answer"), std::string::npos);
    }
}

// The forms differ only in spacing around the colon and the equals sign, so each is checked
// against an exact string.
TEST_F(RulesWithoutToolkit, LogFormsCharacterForCharacter) {
    const LineHead h{"Ground floor", "Office A"};
    struct Case {
        std::string line, expected;
    } cases[] = {
        {formA(h, "nviSetpoint", "21,50"), "Ground floor : Office A:  nviSetpoint = 21,50"},
        {formB(h, "UCPTspMinValue", "-3,00"), "Ground floor : Office A: UCPTspMinValue = -3,00"},
        {formC(h, "SCPTnvType", "X"), "Ground floor : Office A: SCPTnvType  =  X"},
        {formD(h, "SCPTmaxOut", "80,0"), "Ground floor : Office A :   SCPTmaxOut  =  80,0"},
        {formE(h, "SCPTnvType"),
         "Ground floor : Office A :   SCPTnvType Could not change SNVT-Type, NV is binded."},
        {cannotSynchronize("SCPTtempOffset"), "SCPTtempOffset not possible to synchronize !"},
        {repeating("no answer"), "no answer  repeating..."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST_F(RulesWithoutToolkit, RowsAreWrittenByKindAndReadBack) {
    auto target = targetOf(b);
    auto writer = rules(b);
    // Rows 20, 21 and 23 take empty texts until a step sets them; row 23's text is never written
    // because that row is refused.
    fields = {{0, "-2,5"}, {20, ""}, {21, ""}, {23, "701"}};

    RowWrite plain = writer.writeRow(target, 0, Pass::OneDevice);
    // The logged value is what was read back, not the field's text "-2,5".
    EXPECT_EQ(plain.readBack, property(b, 0)->Value());
    EXPECT_EQ(plain.logLine, "Ground floor : Office B: UCPTspMinValue = " + *plain.readBack);

    // The type of nvoMultiOut_1_1 changes with one wait between index and name.
    fields[20] = property(b, 20)->Value();
    RowWrite type = writer.writeRow(target, 20, Pass::SeveralDevices);
    EXPECT_FALSE(type.bound);
    EXPECT_EQ(waits, 1);
    const int out1 = catalogue.NvoTable[multiOutNvoRow(0, false)].NvoIndex;
    EXPECT_EQ(target.variables->Item(out1)->TypeName(), "SNVT_switch");
    EXPECT_EQ(type.logLine, "Ground floor : Office B :   SCPTnvType  =  " + *type.readBack);

    // A bound second output: its type and the channel's device type are not written.
    const int out2 = catalogue.NvoTable[multiOutNvoRow(0, true)].NvoIndex;
    // Binding the second output makes both its type row (21) and the device-type row (23) refuse.
    target.variables->Item(out2)->Connect();
    const std::string deviceType = property(b, 23)->Value();
    for (int row : {21, 23}) {
        RowWrite refused = writer.writeRow(target, row, Pass::OneDevice);
        EXPECT_TRUE(refused.bound) << row;
        EXPECT_EQ(refused.logLine, "Ground floor : Office B :   " + catalogue.CpTable[row].CpName +
                                       " Could not change SNVT-Type, NV is binded.");
    }
    EXPECT_EQ(property(b, 23)->Value(), deviceType);
    // Refused rows do not wait: the count is still 1 from row 20.
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RulesWithoutToolkit, FiveAutomaticRetriesThenTheCallersPolicy) {
    auto target = targetOf(b);
    auto writer = rules(b);
    fields = {{0, "-2,5"}, {1, "3,5"}};
    // Every second write fails, so row 1's write fails once and its retry succeeds.
    faults(b, {.writeEvery = 2});  // the second write fails once
    writer.writeRow(target, 0, Pass::OneDevice);
    writer.writeRow(target, 1, Pass::OneDevice);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("  repeating..."), std::string::npos);
    // The field "3,5" reads back with two decimals.
    EXPECT_EQ(property(b, 1)->Value(), "3,50");

    // A device that stops answering uses the four retries left, then fails with the error.
    errors.clear();
    faults(b, {.noAnswer = true});
    EXPECT_THROW(writer.writeRow(target, 0, Pass::OneDevice), platform::Error);
    // Four retries are left after the first attempt fails; each logs "repeating...". The fifth
    // error is the final one and has no such suffix, and then the error is thrown.
    ASSERT_EQ(errors.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_NE(errors[i].find("  repeating..."), std::string::npos);
    EXPECT_EQ(errors[4].find("  repeating..."), std::string::npos);
}

}  // namespace
}  // namespace transfer::rules
