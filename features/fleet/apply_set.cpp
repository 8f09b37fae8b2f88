/*
 * Writes one parameter set to a list of devices, using a fresh DeviceWrite for each device.
 * changes() reads the device and compares it with the set. An empty difference list means
 * Unchanged, and a dry run stops at the list. Otherwise write() passes each differing row to the
 * transfer's WriteRules in the several-devices pass. DeviceWrite draws field texts, types and
 * button elements from the set, resolves properties on the target device with no transfer state,
 * and retries failing statements without asking anyone. A Stop ends the current device, and every
 * later device stays NotReached.
 */
#include "features/fleet/apply_set.h"

#include <sstream>

#include "model/cp_lookup.h"
#include "model/display_tables.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "transfer/rules/apply_retry.h"
#include "transfer/rules/write_rules.h"

namespace fleet {
namespace rules = transfer::rules;

namespace {

// The stop came: ends the device after the value written last.
struct Stop {};

class DeviceWrite {
  public:
    // The retry decision always answers yes, so nobody is asked. rules_ is declared after log_,
    // fail_ and retry_, so these exist when rules_ is built.
    DeviceWrite(const Set& set, const Device& target, ApplyHooks& hooks)
        : set_(set),
          target_(target),
          hooks_(hooks),
          retry_(
              log_, [] { return true; }, fail_),
          rules_(constantCatalogue(), source(), writeHooks(), retry_) {}

    // Reads the device and the rows in which it differs from the set.
    std::vector<Difference> changes(Rows rows) {
        // device_ is kept because buttonElement falls back to the device's element values wherever
        // the set leaves an element out.
        device_ = readDevice(target_.device, retry_);
        return compare(set_, device_, rows, true);
    }

    void write(const std::vector<int>& rows, DeviceResult& result) {
        std::optional<rules::Target> target;
        // The target is resolved once per device inside a retried statement, and every row is then
        // written against it.
        rules::statement(retry_, [&] { target = rules::targetOf(target_.device); });
        for (size_t i = 0; i < rows.size(); ++i) {
            // The stop is checked before each row, so the row in progress always completes and the
            // device ends after the value written last.
            if (hooks_.stopRequested()) throw Stop{};
            if (hooks_.row) hooks_.row(static_cast<int>(i), static_cast<int>(rows.size()));
            const rules::RowWrite w =
                rules_.writeRow(*target, rows[i], rules::Pass::SeveralDevices);
            // A bound row is named in refused and not counted: with 5 rows, one of them bound,
            // rowsWritten ends at 4.
            if (w.bound)
                result.refused.push_back(rowInfo(rows[i]).name);
            else
                ++result.rowsWritten;
        }
    }

  private:
    // The set's values; a button function the set leaves out keeps the device's.
    rules::RowSource source() {
        return {.fieldText = [this](int row) { return set_.rows[row].value_or(""); },
                .typeName =
                    [this](int channel, bool second) {
                        const int row = model::channelCpRow(
                            channel, second ? model::kChannelNvType2 : model::kChannelNvType1);
                        const std::string descriptor = set_.rows[row].value_or("");
                        // The descriptor is looked up in the first or second type's entry table;
                        // an unknown descriptor throws an invalid-value error that names the row
                        // and its owner.
                        const auto name = model::nvTypeOfDescriptor(
                            descriptor, second ? model::kNvType2Entries : model::kNvType1Entries);
                        if (!name)
                            throw platform::Error(platform::errc::kInvalidValue, "fleet",
                                                  rowInfo(row).name + " \"" + descriptor +
                                                      "\" is not a type of " + rowInfo(row).owner);
                        return std::string(*name);
                    },
                .buttonElement =
                    [this](int j) {
                        return set_.elements[j] ? *set_.elements[j]
                                                : device_.elements[j].value_or("");
                    }};
    }
    rules::WriteHooks writeHooks() {
        return {.property =
                    [this](const std::string& reference) {
                        // A default TransferState is passed, so the reference is resolved on
                        // target_.device itself.
                        return model::GetCpByTypeIndex(reference, target_.device, noTransfer_,
                                                       fail_);
                    },
                .snvtIndex =
                    [](const std::string& name) {
                        // value() throws std::bad_optional_access when the name is no known type.
                        return static_cast<int>(model::nvType(name).value().index);
                    },
                .waitForTypeChange = [this] { hooks_.waitForTypeChange(); }};
    }

    const Set& set_;
    const Device& target_;
    ApplyHooks& hooks_;
    Set device_;
    const model::TransferState noTransfer_;
    platform::FailWithError fail_;
    // Command lines are dropped; only error lines reach hooks.log.
    rules::TransferLog log_{.command = [](const std::string&) {},
                            .error = [this](const std::string& l) { hooks_.log(l); }};
    rules::ApplyRetry retry_;
    rules::WriteRules rules_;
};

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Written:
            return "written";
        case Outcome::Unchanged:
            return "unchanged";
        case Outcome::WouldChange:
            return "would change";
        case Outcome::Failed:
            return "failed";
        case Outcome::Stopped:
            return "stopped";
        case Outcome::NotReached:
            break;
    }
    // NotReached, and any value outside the listed ones, gives "not reached".
    return "not reached";
}

std::vector<DeviceResult> applySet(const Set& set, const std::vector<Device>& devices,
                                   const ApplyOptions& options, ApplyHooks hooks) {
    std::vector<DeviceResult> results;
    bool stopped = false;
    for (size_t d = 0; d < devices.size(); ++d) {
        DeviceResult r;
        r.path = devices[d].path;
        // Once a stop has been seen, each later device is pushed with the default outcome
        // NotReached, and no hook is called for it.
        if (stopped || hooks.stopRequested()) {
            stopped = true;
            results.push_back(std::move(r));
            continue;
        }
        if (hooks.device)
            hooks.device(static_cast<int>(d), static_cast<int>(devices.size()), r.path);
        // A new DeviceWrite for each device, so neither device_ nor the retry state carries over
        // to the next device.
        DeviceWrite write(set, devices[d], hooks);
        try {
            r.changes = write.changes(options.allRows ? Rows::All : Rows::General);
            if (r.changes.empty())
                r.outcome = Outcome::Unchanged;
            else if (options.dryRun)
                r.outcome = Outcome::WouldChange;
            else {
                write.write(rowsOf(r.changes), r);
                r.outcome = Outcome::Written;
            }
        } catch (const Stop&) {
            r.outcome = Outcome::Stopped;
            stopped = true;
        } catch (const rules::TransferAborted& e) {
            r.outcome = Outcome::Failed;
            // The description of the aborted transfer's error becomes the device's reason.
            r.reason = e.error.description;
        } catch (const std::exception& e) {
            r.outcome = Outcome::Failed;
            // Any other exception is converted with asError, so the reason is still an error
            // description.
            r.reason = platform::asError(e).description;
        }
        results.push_back(std::move(r));
    }
    return results;
}

std::filesystem::path failedListPath(const std::filesystem::path& home) {
    return home / "fleet" / "apply-failed.txt";
}

void saveFailedList(const std::filesystem::path& home, const std::vector<DeviceResult>& results) {
    std::string text;
    // Written, Unchanged and WouldChange devices are left out, so after a dry run the list holds
    // only failed, stopped and unreached devices.
    for (const auto& r : results)
        if (r.outcome == Outcome::Failed || r.outcome == Outcome::Stopped ||
            r.outcome == Outcome::NotReached)
            text += r.path + "\n";
    // The fleet directory is created first, so the first save in a fresh home has a place to go.
    std::filesystem::create_directories(failedListPath(home).parent_path());
    platform::writeFileAtomically(failedListPath(home), text);
}

std::vector<std::string> loadFailedList(const std::filesystem::path& home) {
    std::vector<std::string> paths;
    // A missing list means there is nothing to retry: the result is an empty vector, not an error.
    if (!std::filesystem::exists(failedListPath(home))) return paths;
    std::istringstream in(platform::readFile(failedListPath(home)));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) paths.push_back(line);
    return paths;
}

}  // namespace fleet
