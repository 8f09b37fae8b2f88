// An apply to 20 devices over a flaky bus: every write fails with a probability of 5 %, and one
// device stops answering halfway through its rows. The write rules run as the apply of several
// devices runs them, the user answering the box after the automatic retries with Retry, and
// with Ignore for the device that no longer answers. Afterwards every value is on its device
// and in the log, or its failure is in the log; no device got another device's value or a
// value twice; and every failure was retried five times automatically before the box was asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/cp_lookup.h"
#include "model/device_reads.h"
#include "model/display_tables.h"
#include "platform/core/event_loop.h"
#include "platform/netdb/netdb.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/netdb/sim/sim_settings.h"
#include "platform/netdb/values/value_types.h"
#include "tests/support/test_home.h"
#include "text/texts.h"
#include "transfer/rules/apply_retry.h"
#include "transfer/rules/log_lines.h"
#include "transfer/rules/write_rules.h"

namespace transfer::rules {
namespace {

constexpr int kDevices = 20;
constexpr int kDeadDevice = 11;  // stops answering halfway through its rows

// The simulator, with every stored write and every refused access counted.
class RecordingBus : public netdb::DeviceBehaviour {
  public:
    explicit RecordingBus(std::shared_ptr<netdb::sim::DeviceSimulator> sim)
        : sim_(std::move(sim)) {}
    void beforeAccess(const netdb::ValueAccess& a) override {
        try {
            sim_->beforeAccess(a);
        } catch (...) {
            ++failures;
            throw;
        }
    }
    void afterWrite(const netdb::ValueAccess& a, const std::string& canonical) override {
        stored.push_back({a.device.Name(), a.reference, canonical});
        sim_->afterWrite(a, canonical);
    }
    struct Write {
        std::string device, reference, canonical;
    };
    std::vector<Write> stored;
    int failures = 0;

  private:
    std::shared_ptr<netdb::sim::DeviceSimulator> sim_;
};

// The user at the box: Retry while the device answers, Ignore once it does not. Records how
// many automatic retries came before each question.
class User : public platform::FailurePolicy {
  public:
    explicit User(const std::vector<std::string>& errors) : errors_(errors) {}
    platform::StepAnswer decide(const platform::Error& failure) override {
        int repeats = 0;
        for (size_t i = seen_; i < errors_.size(); ++i)
            if (errors_[i].ends_with("  repeating...")) ++repeats;
        seen_ = errors_.size();
        retriesBeforeAsking.push_back(repeats);
        const bool dead = failure.description.find("does not answer") != std::string::npos;
        return dead ? platform::StepAnswer::Ignore : platform::StepAnswer::Retry;
    }
    std::vector<int> retriesBeforeAsking;

  private:
    const std::vector<std::string>& errors_;
    size_t seen_ = 0;
};

TEST(BusFaults, AnApplyToTwentyDevicesOverAFlakyBusLosesNothingAndWritesNothingTwice) {
    platform::EventLoop& loop = platform::EventLoop::reset(true);
    text::applyLanguage("english");
    netdb::testing::TestHome home;
    std::vector<std::shared_ptr<netdb::AppDevice>> devices;
    for (int d = 0; d < kDevices; ++d)
        devices.push_back(home.addVariantDevice("Net", "Floor", "Room " + std::to_string(d), 9));
    auto sim = netdb::sim::DeviceSimulator::start(home.server(), loop);
    auto bus = std::make_shared<RecordingBus>(sim);
    home.server().SetDeviceBehaviour(bus);
    netdb::sim::SimSettings settings(home.server().store()->db());
    const auto setFaults = [&](int d, const netdb::sim::Faults& f) {
        auto s = settings.device(devices[d]->id());
        s.faults = f;
        settings.setDevice(devices[d]->id(), s);
    };
    for (int d = 0; d < kDevices; ++d) setFaults(d, {.writeProbability = 0.05});

    model::Catalogue catalogue;
    model::fillCatalogueConstants(catalogue, "");
    model::BuildCatalogue(catalogue, devices[0]);
    model::TransferState transfer;
    platform::FailWithError lookUpFails;

    // The rows applied: the two general set points and each channel's temperature offset, with
    // values that differ from device to device.
    std::vector<int> rows = {0, 1};
    for (int k = 0; k < model::kChannelCount; ++k) rows.push_back(19 + 9 * k);
    int device = 0;
    const auto text = [&](int d, int row) {
        return (row == 0 ? "-" : "") + std::to_string(d % 10) + "," + std::to_string(row % 10);
    };

    std::vector<std::string> commands, errors;
    TransferLog log{.command = [&](const std::string& l) { commands.push_back(l); },
                    .error = [&](const std::string& l) { errors.push_back(l); }};
    User user(errors);
    ApplyRetry retry(
        log, [] { return true; }, user);
    std::shared_ptr<netdb::AppDevice> written;
    WriteRules writer(catalogue,
                      RowSource{.fieldText = [&](int row) { return text(device, row); },
                                .typeName = nullptr,
                                .buttonElement = nullptr},
                      WriteHooks{.property =
                                     [&](const std::string& ref) {
                                         return model::GetCpByTypeIndex(ref, written, transfer,
                                                                        lookUpFails);
                                     },
                                 .snvtIndex = nullptr,
                                 .waitForTypeChange = nullptr},
                      retry);

    std::map<std::pair<int, int>, std::string> logged;  // (device, row) -> log line
    for (device = 0; device < kDevices; ++device) {
        written = devices[device];
        const Target target = targetOf(written);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (device == kDeadDevice && i == rows.size() / 2)
                setFaults(device, {.noAnswer = true});
            const RowWrite w = writer.writeRow(target, rows[i], Pass::SeveralDevices);
            if (!w.logLine.empty()) logged[{device, rows[i]}] = w.logLine;
        }
    }

    // What each device holds, read with the bus quiet again.
    for (int d = 0; d < kDevices; ++d) setFaults(d, {});
    int writtenAndLogged = 0, reported = 0;
    for (int d = 0; d < kDevices; ++d) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            auto cp = model::GetCpByTypeIndex(catalogue.CpTable[row].CpRef, devices[d], transfer,
                                              lookUpFails);
            const std::string expected = netdb::values::format(
                cp->Type(), netdb::values::parse(cp->Type(), text(d, row), ','), ',');
            const bool dead = d == kDeadDevice && i >= rows.size() / 2;
            if (!dead) {
                EXPECT_EQ(cp->Value(), expected) << "device " << d << ", row " << row;
                const std::string line =
                    formD(targetOf(devices[d]).head, catalogue.CpTable[row].CpName, expected);
                EXPECT_EQ(logged[std::make_pair(d, row)], line)
                    << "device " << d << ", row " << row;
                ++writtenAndLogged;
                continue;
            }
            EXPECT_NE(cp->Value(), expected) << "row " << row << " of the silent device";
            const std::string failure = "Writing configuration property " +
                                        catalogue.CpTable[row].CpRef + " of the device \"Room " +
                                        std::to_string(d) + "\" failed: the device does not answer";
            EXPECT_TRUE(std::count(errors.begin(), errors.end(), failure) == 1)
                << "the failure of row " << row << " is reported once, after its retries";
            ++reported;
        }
    }
    EXPECT_EQ(writtenAndLogged + reported, kDevices * static_cast<int>(rows.size()));

    // Each value was stored once, on its own device.
    std::map<std::pair<std::string, std::string>, int> stores;
    for (const auto& w : bus->stored) {
        const int d = std::stoi(w.device.substr(5));
        const int row = *std::find_if(rows.begin(), rows.end(), [&](int r) {
            return catalogue.CpTable[r].CpRef == w.reference;
        });
        EXPECT_EQ(
            w.canonical,
            netdb::values::parse(
                model::GetCpByTypeIndex(w.reference, devices[d], transfer, lookUpFails)->Type(),
                text(d, row), ','))
            << w.device << " " << w.reference;
        ++stores[{w.device, w.reference}];
    }
    for (const auto& [key, count] : stores)
        EXPECT_EQ(count, 1) << key.first << " " << key.second << " stored more than once";

    // Every failure was either one of the five automatic retries or, after five of them, a
    // question to the user.
    const auto repeats = std::count_if(errors.begin(), errors.end(), [](const std::string& l) {
        return l.ends_with("  repeating...");
    });
    EXPECT_EQ(bus->failures, repeats + static_cast<long>(user.retriesBeforeAsking.size()));
    for (int before : user.retriesBeforeAsking) EXPECT_EQ(before, ApplyRetry::kAutomaticRetries);
    EXPECT_GT(bus->failures, 2 * ApplyRetry::kAutomaticRetries) << "the bus was flaky enough";
    std::printf(
        "bus faults: %d values written and logged, %d reported, %d failures, %ld "
        "automatic retries, %zu questions\n",
        writtenAndLogged, reported, bus->failures, static_cast<long>(repeats),
        user.retriesBeforeAsking.size());
    sim->stop();
}

}  // namespace
}  // namespace transfer::rules
