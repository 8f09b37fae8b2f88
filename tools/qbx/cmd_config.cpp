// qbx config export|diff|check|apply: parameter sets of many devices (features/fleet).
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "features/fleet/apply_set.h"
#include "features/fleet/set_files.h"
#include "platform/core/error.h"
#include "platform/netdb/sim/device_simulator.h"
#include "text/apply_language.h"
#include "text/texts.h"
#include "tools/qbx/cli.h"

namespace qbx {
namespace {

// The plug-in's wait between a variable's type index and its type name.
constexpr auto kTypeChangeWait = std::chrono::seconds(5);

// The simulated devices answer in this process as they do in the plug-in's.
void startSimulator(Context& ctx) {
    // A function-local static, so the simulator is started once per process and kept until exit.
    // Later calls reuse it even when given another Context.
    static std::shared_ptr<netdb::sim::DeviceSimulator> sim;
    if (!sim) sim = netdb::sim::DeviceSimulator::start(ctx.server());
}

// An absent record prints as (none), so it cannot be confused with an empty value, which prints as
// "".
std::string shown(const parfile::Record& r) { return r ? "\"" + *r + "\"" : "(none)"; }

// A device's set, read as the simulated devices answer in this process.
fleet::Set deviceSet(Context& ctx, const std::string& path) {
    // Started first so that the read below is answered by the simulated devices.
    startSimulator(ctx);
    platform::FailWithError fail;
    return fleet::readDevice(ctx.device(path), fail);
}

// A set from a device path or a file; a parameter file of the other decimal separator converted.
fleet::Set setOf(Context& ctx, const std::string& word) {
    // A word that does not look like a set file is taken as a device path. A file's values are
    // converted to the database's decimal separator, so they compare equal to values read from
    // devices. Because this calls server(), even two files need the network database to exist.
    if (!fleet::looksLikeSetFile(word)) return deviceSet(ctx, word);
    return fleet::withSeparator(fleet::readSetFile(word),
                                std::string(1, ctx.server().store()->decimalSeparator()));
}

// --format, else the file name's extension.
fleet::Format formatOf(const Args& args, const std::filesystem::path& file) {
    const std::string* name = args.option("format");
    if (!name) return fleet::formatOfPath(file);
    // An explicit --format wins over the extension. An unknown name is rethrown as UsageError, so
    // it exits as a command-line error.
    try {
        return fleet::formatNamed(*name);
    } catch (const platform::Error& e) {
        throw UsageError(e.description);
    }
}

int exportSet(Context& ctx, const Args& args) {
    const std::string& source = args.at(1, "the device");
    const std::filesystem::path file = args.at(2, "the file");
    // A file is converted as it is, separators included.
    const fleet::Set set =
        fleet::looksLikeSetFile(source) ? fleet::readSetFile(source) : deviceSet(ctx, source);
    fleet::writeSetFile(file, set, formatOf(args, file));
    std::cout << source << " written to " << file.string() << "\n";
    return 0;
}

// The help texts' short names in the language the plug-in was registered with (else English).
void applyUserLanguage() {
    const std::string language = text::readLanguageSetting();
    // An empty setting falls back to English. Any other text is passed as it stands.
    text::applyLanguage(language.empty() ? "english" : language);
}

// A difference with its two values named `first` and `second` ("a" and "b", "set" and "device").
nlohmann::json differenceJson(const fleet::Difference& d, const char* first, const char* second) {
    // Missing values become JSON null rather than "", so consumers can tell an absent value from
    // an empty one.
    const auto& info = fleet::rowInfo(d.row);
    nlohmann::json j = {{"row", d.row},
                        {"name", info.name},
                        {"owner", info.owner},
                        {"reference", info.reference},
                        {first, d.first ? nlohmann::json(*d.first) : nullptr},
                        {second, d.second ? nlohmann::json(*d.second) : nullptr},
                        {"help", fleet::shortName(d.row)},
                        {"general", info.general}};
    // Only array elements carry an index (element >= 0); a negative value marks a whole row, and
    // the key is then omitted.
    if (d.element >= 0) j["element"] = d.element;
    return j;
}

std::string rowName(const fleet::Difference& d) {
    // Example: element 3 of row X owned by Y gives "X[3] (Y)"; a negative element gives "X (Y)".
    const auto& info = fleet::rowInfo(d.row);
    return info.name + (d.element >= 0 ? "[" + std::to_string(d.element) + "]" : "") + " (" +
           info.owner + ")";
}

int diff(Context& ctx, const Args& args) {
    const auto a = setOf(ctx, args.at(1, "A"));
    const auto b = setOf(ctx, args.at(2, "B"));
    const auto differences = fleet::compare(a, b, fleet::Rows::All);
    if (args.json()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& d : differences) out.push_back(differenceJson(d, "a", "b"));
        printJson(out);
    } else {
        for (const auto& d : differences)
            std::cout << "row " << d.row << "  " << rowName(d) << ": " << shown(d.first) << " / "
                      << shown(d.second) << "  " << fleet::shortName(d.row) << "\n";
        std::cout << differences.size() << " row(s) differ\n";
    }
    // Status 1 means at least one row differs and 0 that the sets match.
    return differences.empty() ? 0 : 1;
}

std::optional<std::string> templateOf(const Args& args) {
    if (auto* t = args.option("template")) return *t;
    return std::nullopt;
}

int check(Context& ctx, const Args& args) {
    const std::string* against = args.option("against");
    // --against is parsed as an option but is required.
    if (!against) throw UsageError("missing --against FILE");
    const auto approved = setOf(ctx, *against);
    startSimulator(ctx);
    const auto checks =
        fleet::check(ctx.server(), args.at(1, "the network"), templateOf(args), approved);
    bool anyDeviates = false;
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : checks) {
        // An unreadable device counts like a deviating one, so either one makes the exit status 1.
        anyDeviates = anyDeviates || !c.deviating.empty() || !c.error.empty();
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& d : c.deviating) rows.push_back(differenceJson(d, "set", "device"));
        out.push_back({{"device", c.path},
                       {"deviating", c.deviating.size()},
                       {"rows", rows},
                       {"error", c.error}});
        // The JSON array is built in both modes but printed only with --json, after the loop. The
        // text mode prints one padded line per device.
        if (!args.json())
            std::cout << std::left << std::setw(40) << c.path << " "
                      << (c.error.empty() ? std::to_string(c.deviating.size()) + " deviating"
                                          : "not read: " + c.error)
                      << "\n";
    }
    if (args.json()) printJson(out);
    return anyDeviates ? 1 : 0;
}

// --- apply ---

volatile std::sig_atomic_t gStop = 0;
// Only sets the flag, which applySet reads through the stopRequested hook.
extern "C" void onInterrupt(int) { gStop = 1; }

// The progress of an apply: a bar redrawn in place on a terminal, plain lines otherwise (logs,
// CI), nothing beside a JSON document.
class Progress {
  public:
    enum class Shown { Bar, Lines, Nothing };
    explicit Progress(Shown shown)
        : terminal_(shown == Shown::Bar), quiet_(shown == Shown::Nothing), start_(Clock::now()) {}

    // d is zero-based, so d = 0 of 3 prints "device 1/3". On a terminal the bar is redrawn with no
    // row shown yet.
    void device(int d, int devices, const std::string& path) {
        device_ = d;
        devices_ = devices;
        path_ = path;
        if (terminal_)
            draw(0, 0);
        else if (!quiet_)
            std::cout << "device " << d + 1 << "/" << devices << ": " << path << std::endl;
    }
    void row(int row, int rows) {
        if (terminal_) draw(row, rows);
    }
    // A carriage return plus clear-to-end-of-line wipes the bar, so the result lines start on an
    // empty line.
    void done() {
        if (terminal_) std::cout << "\r\033[K" << std::flush;
    }

  private:
    using Clock = std::chrono::steady_clock;
    void draw(int row, int rows) {
        constexpr int kWidth = 20;
        // The bar counts finished devices, because device_ is the zero-based index of the current
        // one. At d = 5 of 10 it fills 20 * 5 / 10 = 10 of 20 marks. A devices_ of 0 leaves the
        // bar empty instead of dividing by zero.
        const int filled = devices_ ? kWidth * device_ / devices_ : 0;
        std::ostringstream line;
        line << "\r[" << std::string(static_cast<size_t>(filled), '#')
             << std::string(static_cast<size_t>(kWidth - filled), '.') << "] " << device_ << "/"
             << devices_ << " devices  " << path_;
        if (rows) line << "  row " << row + 1 << "/" << rows;
        // The estimate needs at least one finished device. Example: 120 s elapsed after 4 of 10
        // devices gives 120 / 4 * 6 = 180 s, shown as "3:00".
        if (device_ > 0) {
            const auto elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
            const int left = static_cast<int>(elapsed / device_ * (devices_ - device_));
            line << "  about " << left / 60 << ":" << std::setw(2) << std::setfill('0') << left % 60
                 << " left";
        }
        std::cout << line.str() << "\033[K" << std::flush;
    }

    // Both flags are false in Lines mode, and they are never both true.
    bool terminal_, quiet_;
    Clock::time_point start_;
    int device_ = 0, devices_ = 0;
    std::string path_;
};

std::string resultLine(const fleet::DeviceResult& r) {
    std::string line = r.path + ": " + fleet::outcomeName(r.outcome);
    using fleet::Outcome;
    // The rows the changes touch, used as the planned total in the Failed and Stopped texts.
    const size_t rows = fleet::rowsOf(r.changes).size();
    switch (r.outcome) {
        case Outcome::Written:
            line += " (" + std::to_string(r.rowsWritten) + " row(s))";
            break;
        case Outcome::WouldChange:
            line += " (" + std::to_string(rows) + " row(s))";
            break;
        case Outcome::Failed:
            line += ": " + r.reason + " (" + std::to_string(r.rowsWritten) + " of " +
                    std::to_string(rows) + " row(s) written)";
            break;
        case Outcome::Stopped:
            line += " after " + std::to_string(r.rowsWritten) + " of " + std::to_string(rows) +
                    " row(s); the others were not written";
            break;
        // Other outcomes, such as Unchanged, get no suffix after their name.
        default:
            break;
    }
    // Each refused variable adds an indented line, whatever the outcome.
    for (const auto& name : r.refused)
        line += "\n    " + name + " not written: the variable is bound";
    return line;
}

int apply(Context& ctx, const Args& args) {
    const std::string& file = args.at(1, "the set file");
    // The set must come from a file; a device path is rejected here rather than read.
    if (!fleet::looksLikeSetFile(file))
        throw UsageError("the set is a file (.par, .json, .csv), not \"" + file + "\"");
    const auto set = setOf(ctx, file);
    // Positionals from index 2 on are the targets, after the verb and the set file.
    std::vector<std::string> targets(args.positional().begin() + 2, args.positional().end());
    // --retry-failed replaces the targets with the list saved by the last apply that was not a dry
    // run. An empty list ends with status 0.
    if (args.flag("retry-failed")) {
        if (!targets.empty()) throw UsageError("--retry-failed takes no TARGET");
        targets = fleet::loadFailedList(ctx.home());
        if (targets.empty()) {
            std::cout << "No device failed last time\n";
            return 0;
        }
    } else if (targets.empty()) {
        throw UsageError("missing TARGET");
    }
    std::vector<fleet::Device> devices;
    // A target may expand to several devices, with --template passed along. All targets are
    // resolved before the simulator starts and before any write.
    for (const auto& t : targets)
        for (auto& d : fleet::resolveTarget(ctx.server(), t, templateOf(args)))
            devices.push_back(std::move(d));
    startSimulator(ctx);

    const bool json = args.json();
    // With --json there is no progress output, so stdout holds only the document. Otherwise a
    // terminal gets the bar, and a pipe or file gets plain lines.
    Progress progress(json                      ? Progress::Shown::Nothing
                      : ::isatty(STDOUT_FILENO) ? Progress::Shown::Bar
                                                : Progress::Shown::Lines);
    // waitForTypeChange blocks this thread for five seconds each time applySet calls it.
    fleet::ApplyHooks hooks{
        .device = [&](int d, int n, const std::string& path) { progress.device(d, n, path); },
        .row = [&](int row, int rows) { progress.row(row, rows); },
        .stopRequested = [] { return gStop != 0; },
        .waitForTypeChange = [] { std::this_thread::sleep_for(kTypeChangeWait); },
    };
    const fleet::ApplyOptions options{.allRows = args.flag("all"), .dryRun = args.flag("dry-run")};
    // The handler is installed only around applySet, so Ctrl-C during the apply asks it to stop
    // through gStop. Before and after, Ctrl-C keeps its default and ends the process.
    std::signal(SIGINT, onInterrupt);
    const auto results = fleet::applySet(set, devices, options, hooks);
    std::signal(SIGINT, SIG_DFL);
    progress.done();
    // A dry run leaves the saved list untouched, so --retry-failed still refers to the last real
    // apply.
    if (!options.dryRun) fleet::saveFailedList(ctx.home(), results);

    bool allWritten = true;
    nlohmann::json out = nlohmann::json::array();
    for (const auto& r : results) {
        using fleet::Outcome;
        // WouldChange counts as success, so a dry run with pending changes still exits 0. Failed
        // and Stopped make the status 1.
        allWritten =
            allWritten && (r.outcome == Outcome::Written || r.outcome == Outcome::Unchanged ||
                           r.outcome == Outcome::WouldChange);
        if (json) {
            nlohmann::json changes = nlohmann::json::array();
            for (const auto& d : r.changes) changes.push_back(differenceJson(d, "set", "device"));
            out.push_back({{"device", r.path},
                           {"result", fleet::outcomeName(r.outcome)},
                           {"rowsWritten", r.rowsWritten},
                           {"changes", changes},
                           {"refused", r.refused},
                           {"reason", r.reason}});
            continue;
        }
        std::cout << resultLine(r) << "\n";
        // Lists each change as device value -> set value, since second holds the device value and
        // first the set value, as differenceJson names them.
        if (options.dryRun)
            for (const auto& d : r.changes)
                std::cout << "    " << rowName(d) << ": " << shown(d.second) << " -> "
                          << shown(d.first) << "\n";
    }
    if (json) printJson(out);
    return allWritten ? 0 : 1;
}

}  // namespace

int runConfig(Context& ctx, const Args& args) {
    const std::string& verb = args.at(0, "export, diff, check or apply");
    // Applied before every verb so the short help names follow the user's language.
    applyUserLanguage();
    if (verb == "export") return exportSet(ctx, args);
    // export and apply run outside the try, so their platform errors propagate to the caller
    // instead of becoming status 2 here.
    if (verb == "apply") return apply(ctx, args);
    // Status 1 says that sets differ, so a failure to read one exits with 2.
    try {
        return verb == "diff" ? diff(ctx, args) : check(ctx, args);
    } catch (const platform::Error& e) {
        std::cerr << "qbx config " << verb << ": " << e.description << "\n";
        return 2;
    }
}

}  // namespace qbx
