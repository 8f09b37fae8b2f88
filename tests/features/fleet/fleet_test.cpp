// Parameter sets of many devices with no window and no command line: the files, comparing,
// checking a network and writing a set to several simulated devices on the virtual clock.

#include <gtest/gtest.h>

#include "features/fleet/apply_set.h"
#include "features/fleet/set_files.h"
#include "model/cp_lookup.h"
#include "model/display_tables.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/sim_settings.h"
#include "tests/support/test_home.h"
#include "text/texts.h"

namespace fleet {
namespace {

using netdb::testing::TestHome;

constexpr int kMinSetpoint = 0;  // UCPTspMinValue, general
constexpr int kMaxSetpoint = 1;  // UCPTspMaxValue, general
constexpr int kOffset0 = 19;     // SCPTtempOffset of channel 0, device-specific
constexpr int kSensorId0 = 22;   // UCPTenoceanID of channel 0, device-specific
constexpr int kNvType1Of0 = 20;  // SCPTnvType of nvoMultiOut_1_1, general
constexpr int kDi = model::kCpDiConfigRow;

class Fleet : public ::testing::Test {
  protected:
    // The loop is the first member, so it is reset before the home, the devices and the simulator
    // that use it are built.
    Fleet() : loop(platform::EventLoop::reset(true)) {
        text::applyLanguage("english");
        // Five devices, Room 0 to Room 4, each added with variant 9. The index in `devices` is the
        // d the helpers take, and the path stored with it is the path that results and checks
        // report, e.g. "Net/Floor/Room 3".
        for (int i = 0; i < 5; ++i) {
            const std::string name = "Room " + std::to_string(i);
            devices.push_back(
                {"Net/Floor/" + name, home.addVariantDevice("Net", "Floor", name, 9)});
        }
        // Started only after all five devices exist, so the simulator serves each of them. The
        // destructor stops it before the members are destroyed.
        sim = netdb::sim::DeviceSimulator::start(home.server(), loop);
    }
    ~Fleet() override { sim->stop(); }

    // Reads device d's whole set from the device, reporting errors through `fail`.
    Set read(int d) { return readDevice(devices[static_cast<size_t>(d)].device, fail); }
    // Writes one row straight to device d through the catalogue lookup, not through applySet. The
    // tests use it to make a device deviate from the others.
    void set(int d, int row, const std::string& value) {
        model::GetCpByTypeIndex(rowInfo(row).reference, devices[static_cast<size_t>(d)].device,
                                noTransfer, fail)
            ->SetValue(value);
    }
    // Replaces device d's fault settings in the simulator's database. Passing {} clears them, as
    // the retry below does.
    void faults(int d, const netdb::sim::Faults& f) {
        netdb::sim::SimSettings settings(home.server().store()->db());
        const auto id = devices[static_cast<size_t>(d)].device->id();
        auto s = settings.device(id);
        s.faults = f;
        settings.setDevice(id, s);
    }
    // Device 0's set with new setpoint limits and nvoMultiOut_1_1 as a switch.
    Set changedSet() {
        // The three rows changed here are general and differ from every device's presets, which is
        // why a full write reports rowsWritten 3.
        Set s = read(0);
        s.rows[kMinSetpoint] = "-2,50";
        s.rows[kMaxSetpoint] = "2,50";
        s.rows[kNvType1Of0] = std::string(model::nvType("SNVT_switch")->descriptor);
        return s;
    }
    std::vector<DeviceResult> apply(const Set& s, const std::vector<Device>& to,
                                    ApplyOptions options = {}) {
        // The hook is set again on each apply, so `waits` adds up over all applies in one test.
        hooks.waitForTypeChange = [this] { ++waits; };
        return applySet(s, to, options, hooks);
    }

    platform::EventLoop& loop;
    TestHome home;
    std::vector<Device> devices;
    std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    platform::FailWithError fail;
    const model::TransferState noTransfer;
    ApplyHooks hooks;
    int waits = 0;
};

TEST_F(Fleet, EveryFormatCarriesTheSetWithoutLoss) {
    Set s = read(0);
    // The row metadata the files carry is the device's own.
    for (int row = 0; row < model::kCpRows; ++row) {
        auto cp =
            model::GetCpByTypeIndex(rowInfo(row).reference, devices[0].device, noTransfer, fail);
        EXPECT_EQ(rowInfo(row).name, cp->Name()) << row;
        EXPECT_EQ(rowInfo(row).type, cp->Type()) << row;
    }
    // A row without value, an empty text, quotes and a non-ASCII text.
    s.rows[3] = std::nullopt;
    s.rows[4] = "";
    s.elements[8] = std::nullopt;
    s.rows[12] = "a \"quoted\", text";
    s.rows[13] = "Büro 1 °C";
    // The Par text is the reference: each format must decode to a set with no differences and must
    // encode back to these same Par bytes.
    const std::string par = encodeSet(s, Format::Par);
    for (Format f : {Format::Par, Format::Json, Format::Csv}) {
        const Set back = decodeSet(encodeSet(s, f), f);
        EXPECT_TRUE(compare(s, back, Rows::All).empty()) << static_cast<int>(f);
        EXPECT_EQ(encodeSet(back, Format::Par), par)
            << "par -> " << static_cast<int>(f) << " -> par";
    }
}

TEST_F(Fleet, UnreadableFilesAreRefusedWhole) {
    const std::string csv = encodeSet(read(0), Format::Csv);
    std::string wrongReference = csv;
    // Ten characters are replaced, exactly the length of "F:0/C:3:40", so the row keeps its place
    // but names a reference that does not match.
    wrongReference.replace(wrongReference.find("F:0/C:3:40"), 10, "F:0/C:3:41");
    struct Case {
        Format format;
        std::string bytes, mentions;
    } cases[] = {
        {Format::Json, "{\"values\": []}", "\"rows\""},
        {Format::Json, "{\"rows\": [{\"row\": 98, \"value\": \"1\"}]}", "no row 98"},
        {Format::Json, "{\"rows\": [{\"row\": 10, \"elements\": [\"1\"]}]}", "nine"},
        {Format::Csv, wrongReference, "F:0/C:3:41"},
        {Format::Csv, csv + "1,,,,,,\"open\n", "quotes"},
        {Format::Par, encodeSet(read(0), Format::Par).substr(0, 100), "cut off"},
    };
    // Every case must throw platform::Error whose description contains `mentions`; a decode that
    // returns counts as a failure.
    for (const auto& c : cases) {
        try {
            decodeSet(c.bytes, c.format);
            ADD_FAILURE() << c.mentions << ": no error";
        } catch (const platform::Error& e) {
            EXPECT_NE(e.description.find(c.mentions), std::string::npos) << e.description;
        }
    }
}

TEST_F(Fleet, DiffNamesTheRowsAndElementsThatDiffer) {
    // All devices start from the same presets, so two fresh devices compare equal.
    EXPECT_TRUE(compare(read(0), read(1), Rows::All).empty());
    set(1, kMinSetpoint, "-1,5");
    set(1, kOffset0, "0,5");
    auto cp = model::GetCpByTypeIndex(rowInfo(kDi).reference, devices[1].device, noTransfer, fail);
    cp->SetElement(3, "2,0,0,0");

    // Three differences are expected: row 0, element 3 of the DI row, and row 19. The "-1,5"
    // written to row 0 reads back as "-1,50".
    const auto all = compare(read(0), read(1), Rows::All);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].row, kMinSetpoint);
    EXPECT_EQ(all[0].second, "-1,50");
    EXPECT_EQ(all[1].row, kDi);
    EXPECT_EQ(all[1].element, 3);
    EXPECT_EQ(all[2].row, kOffset0);
    // Rows::General leaves out the device-specific offset of row 19, so 3 differences become 2.
    EXPECT_EQ(compare(read(0), read(1), Rows::General).size(), 2u) << "the offset is the device's";
    EXPECT_EQ(shortName(kMinSetpoint),
              "The parameter determines the output values of nvoSetpoint...");

    // A set that leaves a row out does not ask for it.
    Set partial;
    partial.rows[kMinSetpoint] = "-1,50";
    // With the last argument true, rows the first set leaves empty are not compared. A set holding
    // only the equal row 0 therefore yields nothing.
    EXPECT_TRUE(compare(partial, read(1), Rows::All, true).empty());
}

TEST_F(Fleet, CheckCountsTheDeviatingGeneralRowsOfEachDevice) {
    const Set approved = read(0);
    set(1, kMaxSetpoint, "4,0");
    set(3, kMinSetpoint, "-1,0");
    set(3, kMaxSetpoint, "1,0");
    set(2, kSensorId0, "1,2,3,4");  // device-specific: no deviation
    set(4, kOffset0, "1,0");
    // Checks come back one per device in device order. Device 1 deviates in 1 row, device 3 in 2,
    // and the sensor ID of device 2 and the offset of device 4 are device-specific, giving {0, 1,
    // 0, 2, 0}.
    const auto checks = check(home.server(), "Net", std::nullopt, approved);
    ASSERT_EQ(checks.size(), 5u);
    std::vector<size_t> counts;
    for (const auto& c : checks) counts.push_back(c.deviating.size());
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 0, 2, 0}));
    EXPECT_EQ(checks[3].path, "Net/Floor/Room 3");

    // An unknown template is an error, not an empty result.
    EXPECT_THROW(check(home.server(), "Net", "No such template", approved), platform::Error);
}

TEST_F(Fleet, ApplyWritesEveryDeviceAndReportsTheOneThatFailed) {
    const Set s = changedSet();
    // Device 3 never answers. The other four each take the three changed rows.
    faults(3, {.noAnswer = true});
    std::vector<std::string> log;
    hooks.log = [&](const std::string& l) { log.push_back(l); };
    const auto results = apply(s, devices);
    ASSERT_EQ(results.size(), 5u);
    for (int d : {0, 1, 2, 4}) {
        EXPECT_EQ(results[d].outcome, Outcome::Written) << d << " " << results[d].reason;
        EXPECT_EQ(results[d].rowsWritten, 3) << d;
        EXPECT_TRUE(compare(s, read(d), Rows::General, true).empty()) << d;
    }
    // Four waits, one per written device, because changedSet also changes an nvType.
    EXPECT_EQ(waits, 4) << "one type change per device written";
    EXPECT_EQ(results[3].outcome, Outcome::Failed);
    EXPECT_NE(results[3].reason.find("does not answer"), std::string::npos) << results[3].reason;
    // The first log line shows a repeat, so the failure came only after a retry.
    EXPECT_NE(log.at(0).find("  repeating..."), std::string::npos) << "retried before failing";

    // The retry writes only the device that failed, once it answers again.
    saveFailedList(home.path(), results);
    ASSERT_EQ(loadFailedList(home.path()), std::vector<std::string>{"Net/Floor/Room 3"});
    faults(3, {});
    const auto retried = apply(s, resolveTarget(home.server(), "Net/Floor/Room 3", std::nullopt));
    ASSERT_EQ(retried.size(), 1u);
    EXPECT_EQ(retried[0].outcome, Outcome::Written);
    saveFailedList(home.path(), retried);
    EXPECT_TRUE(loadFailedList(home.path()).empty());

    // Now every device holds the set.
    for (const auto& r : apply(s, resolveTarget(home.server(), "Net/Floor/*", std::nullopt)))
        EXPECT_EQ(r.outcome, Outcome::Unchanged) << r.path;
}

TEST_F(Fleet, DryRunWritesNothingAndDeviceSpecificRowsOnlyWithAll) {
    Set s = changedSet();
    s.rows[kOffset0] = "0,50";
    const Set before = read(2);
    // The dry run lists only the three general rows, since the device-specific offset is left out
    // without allRows.
    const auto dry = apply(s, {devices[2]}, {.dryRun = true});
    ASSERT_EQ(dry.size(), 1u);
    EXPECT_EQ(dry[0].outcome, Outcome::WouldChange);
    EXPECT_EQ(rowsOf(dry[0].changes), (std::vector<int>{kMinSetpoint, kMaxSetpoint, kNvType1Of0}));
    EXPECT_TRUE(compare(before, read(2), Rows::All).empty()) << "nothing written";

    // A real write takes the same three rows and leaves the offset as it was.
    EXPECT_EQ(apply(s, {devices[2]})[0].rowsWritten, 3);
    EXPECT_EQ(read(2).rows[kOffset0], before.rows[kOffset0]);
    // With allRows the offset is included, and it is the only row still differing, so exactly 1 is
    // written.
    EXPECT_EQ(apply(s, {devices[2]}, {.allRows = true})[0].rowsWritten, 1);
    EXPECT_EQ(read(2).rows[kOffset0], "0,50");
}

TEST_F(Fleet, AStopEndsAfterTheCurrentValueAndSaysWhatWasNotWritten) {
    const Set s = changedSet();
    int rowsAsked = 0;
    // `row` is called once per row asked, three per device. The fourth call is therefore the first
    // row of device 1.
    hooks.row = [&](int, int) { ++rowsAsked; };
    hooks.stopRequested = [&] { return rowsAsked == 4; };  // during the second device
    const auto results = apply(s, devices);
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].outcome, Outcome::Written);
    EXPECT_EQ(results[1].outcome, Outcome::Stopped);
    // The stop takes effect after the current value: device 1 has its first row written and not
    // its second.
    EXPECT_EQ(results[1].rowsWritten, 1);
    for (int d : {2, 3, 4}) EXPECT_EQ(results[d].outcome, Outcome::NotReached) << d;
    const Set second = read(1);
    EXPECT_EQ(second.rows[kMinSetpoint], "-2,50");
    EXPECT_NE(second.rows[kMaxSetpoint], "2,50");
    saveFailedList(home.path(), results);
    // The failed list holds the stopped device and the three not reached: 4.
    EXPECT_EQ(loadFailedList(home.path()).size(), 4u);
}

}  // namespace
}  // namespace fleet
