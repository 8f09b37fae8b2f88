// qbx sim ...: plays the sensors and the field bus of the simulated devices. The settings go to
// the network database, where the simulator of the process that has the network open (the
// plug-in) reads them, so a second terminal can act on a running plug-in's devices.
#include <iostream>
#include <sstream>

#include "platform/core/error.h"
#include "platform/netdb/sim/block_status.h"
#include "platform/netdb/sim/sim_settings.h"
#include "platform/netdb/values/value_types.h"
#include "tools/qbx/cli.h"

namespace qbx {
namespace {
using netdb::sim::DeviceSettings;
using netdb::sim::SimSettings;

// Each call builds a new SimSettings over the network database. The plug-in's simulator reads the
// same database, which is how these commands reach a running plug-in.
SimSettings settingsOf(Context& ctx) { return SimSettings(ctx.server().store()->db()); }

// Channels 0 to 8, the nine bits settingsJson scans in the silenced mask.
int channelArg(const Args& args, size_t i) {
    int c = toInt(args.at(i, "the channel"), "the channel");
    if (c < 0 || c > 8) throw UsageError("the channel is 0 to 8, not " + std::to_string(c));
    return c;
}

// The whole text must parse: "0.5x" stops early and is rejected. An empty string makes stod throw,
// so used stays 0 and equals the size 0, but p stays -1 and fails the range check. The range test
// is written negated so that NaN, for which every comparison is false, is rejected too.
double probabilityArg(const std::string& text, const char* what) {
    size_t used = 0;
    double p = -1;
    try {
        p = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !(p >= 0 && p <= 1))
        throw UsageError(std::string(what) + " is a number from 0 to 1, not \"" + text + "\"");
    return p;
}

// Only the exact words on and off are accepted.
bool onOff(const std::string& text, const char* what) {
    if (text == "on") return true;
    if (text == "off") return false;
    throw UsageError(std::string(what) + " is on or off, not \"" + text + "\"");
}

// silenced is a bit mask with bit k for channel k. For example, 2 (1u << 1, as the demo sets for
// Meeting B) becomes [1].
nlohmann::json settingsJson(const DeviceSettings& s) {
    nlohmann::json silenced = nlohmann::json::array();
    for (int k = 0; k < 9; ++k)
        if (s.silenced >> k & 1) silenced.push_back(k);
    return {{"latencyMs", s.latencyMs},
            {"failReadEvery", s.faults.readEvery},
            {"failWriteEvery", s.faults.writeEvery},
            {"failReadProbability", s.faults.readProbability},
            {"failWriteProbability", s.faults.writeProbability},
            {"noAnswer", s.faults.noAnswer},
            {"autoPressMs", s.autoPressMs},
            {"telegramMs", s.telegramMs},
            {"silencedChannels", silenced}};
}

// Prints the record in JSON mode and the sentence otherwise, never both.
void report(const Args& args, const nlohmann::json& record, const std::string& text) {
    if (args.json())
        printJson(record);
    else
        std::cout << text << "\n";
}

// The sensor ID is normalised as UNVT_str_hex4 with '.' as the separator before it is queued. The
// press is only queued in the database; the device takes it when its simulator picks it up.
int learn(Context& ctx, const Args& args) {
    auto dev = ctx.device(args.at(1, "the device path"));
    int channel = channelArg(args, 2);
    std::string id = netdb::values::parse("UNVT_str_hex4", args.at(3, "the sensor ID"), '.');
    settingsOf(ctx).queuePress(dev->id(), channel, id);
    report(args, {{"device", dev->Name()}, {"channel", channel}, {"sensorId", id}},
           "Learn button of sensor " + id + " pressed for channel " + std::to_string(channel) +
               " of \"" + dev->Name() +
               "\"; the device takes it within a second if it is waiting for a sensor there");
    return 0;
}

// Serves both silence (silent true) and talk (silent false). The report reads the settings back
// through a new SimSettings, so it shows what was stored.
int silence(Context& ctx, const Args& args, bool silent) {
    auto dev = ctx.device(args.at(1, "the device path"));
    int channel = channelArg(args, 2);
    settingsOf(ctx).setSilenced(dev->id(), channel, silent);
    report(args, settingsJson(settingsOf(ctx).device(dev->id())),
           "The sensor of channel " + std::to_string(channel) + " of \"" + dev->Name() +
               (silent ? "\" stopped sending" : "\" sends again"));
    return 0;
}

// The state code is required, while --unavailable and --commissioned change only when given. Each
// setter writes on its own, outside a transaction.
int state(Context& ctx, const Args& args) {
    auto dev = ctx.device(args.at(1, "the device path"));
    dev->SetStateCode(toInt(args.at(2, "the state code"), "the state code"));
    if (auto* u = args.option("unavailable")) dev->SetStateUnavailable(onOff(*u, "--unavailable"));
    if (auto* c = args.option("commissioned")) dev->SetCommissioned(onOff(*c, "--commissioned"));
    report(args,
           {{"device", dev->Name()},
            {"stateCode", dev->StateCode()},
            {"stateUnavailable", dev->StateUnavailable()},
            {"commissioned", dev->Commissioned()}},
           "\"" + dev->Name() + "\": state " + std::to_string(dev->StateCode()) +
               (dev->StateUnavailable() ? ", state unavailable" : "") +
               (dev->Commissioned() ? "" : ", not commissioned"));
    return 0;
}

// qbx sim fault PATH [options]: without options it shows the settings.
int fault(Context& ctx, const Args& args) {
    // The current settings are read and only the options given are overlaid. With no options they
    // are written back unchanged and shown.
    auto dev = ctx.device(args.at(1, "the device path"));
    SimSettings settings = settingsOf(ctx);
    DeviceSettings s = settings.device(dev->id());
    auto& f = s.faults;
    // --reset is applied before the other options, so "--reset --latency 100" leaves every fault
    // cleared and only the latency set. The auto-press and telegram periods survive a reset.
    if (args.flag("reset")) {
        f = {};
        s.latencyMs = 0;
    }
    if (auto* v = args.option("latency")) s.latencyMs = toInt(*v, "--latency");
    if (auto* v = args.option("fail-read-every")) f.readEvery = toInt(*v, "--fail-read-every");
    if (auto* v = args.option("fail-write-every")) f.writeEvery = toInt(*v, "--fail-write-every");
    if (auto* v = args.option("fail-read-probability"))
        f.readProbability = probabilityArg(*v, "--fail-read-probability");
    if (auto* v = args.option("fail-write-probability"))
        f.writeProbability = probabilityArg(*v, "--fail-write-probability");
    // --answer off sets noAnswer, and --answer on clears it.
    if (auto* v = args.option("answer")) f.noAnswer = !onOff(*v, "--answer");
    if (auto* v = args.option("auto-press")) s.autoPressMs = toInt(*v, "--auto-press");
    if (auto* v = args.option("telegram-period")) s.telegramMs = toInt(*v, "--telegram-period");
    settings.setDevice(dev->id(), s);
    std::ostringstream text;
    text << "\"" << dev->Name() << "\": latency " << s.latencyMs << " ms, failing reads every "
         << f.readEvery << " / with probability " << f.readProbability << ", failing writes every "
         << f.writeEvery << " / with probability " << f.writeProbability
         << (f.noAnswer ? ", not answering" : ", answering") << ", auto-press " << s.autoPressMs
         << " ms, telegrams every " << s.telegramMs << " ms";
    report(args, settingsJson(s), text.str());
    return 0;
}

// An all-digit text is a block position counted from 0, turned into the 1-based Item index, so "0"
// is Item(1). Anything else, the empty string included, is looked up by name.
std::shared_ptr<netdb::UnifexObject> blockArg(netdb::AppDevice& dev, const std::string& text) {
    auto blocks = dev.Interface().UnifexObjects();
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        return blocks.Item(toInt(text, "the block position") + 1);
    return blocks.Item(text);
}

// Flags are a comma-separated list, and empty items are skipped, so "a,,b" sets or clears a and b.
void applyFlags(netdb::sim::BlockStatus& status, const std::string& list, bool on) {
    std::stringstream in(list);
    std::string name;
    while (std::getline(in, name, ','))
        if (!name.empty()) status.SetFlag(std::string_view(name), on);
}

// qbx sim status PATH BLOCK [--set FLAGS] [--clear FLAGS] [--reset] [--exception on|off]
// [--alarm-present on|off] [--alarm-type N] ...: changes and shows a block's status and alarm.
int status(Context& ctx, const Args& args) {
    auto dev = ctx.device(args.at(1, "the device path"));
    auto block = blockArg(*dev, args.at(2, "the block"));
    auto st = netdb::sim::statusOf(block);
    auto alarm = netdb::sim::alarmOf(block);
    // All changes go into one transaction. --reset is applied first, then --set, then --clear, so
    // a flag named in both --set and --clear ends cleared.
    ctx.server().store()->db().transaction([&] {
        if (args.flag("reset")) st.Clear();
        if (auto* v = args.option("set")) applyFlags(st, *v, true);
        if (auto* v = args.option("clear")) applyFlags(st, *v, false);
        if (auto* v = args.option("exception")) st.SetInException(onOff(*v, "--exception"));
        if (auto* v = args.option("alarm-present"))
            st.SetAlarmPresent(onOff(*v, "--alarm-present"));
        // The alarm record is read, overlaid with the options given, and written back only if at
        // least one alarm option was present.
        auto r = alarm.record();
        bool changed = false;
        auto text = [&](const char* opt, std::string& field) {
            // The comma operator both stores the option and marks the record changed.
            if (auto* v = args.option(opt)) field = *v, changed = true;
        };
        auto number = [&](const char* opt, int& field) {
            if (auto* v = args.option(opt)) field = toInt(*v, opt), changed = true;
        };
        number("alarm-type", r.alarmType);
        number("alarm-priority", r.priorityLevel);
        number("alarm-object-id", r.objectId);
        text("alarm-limit", r.limitValue);
        text("alarm-value", r.value);
        text("alarm-location", r.location);
        text("alarm-time", r.timeStamp);
        if (changed) alarm.set(r);
    });
    nlohmann::json flags = nlohmann::json::array();
    for (int i = 0; i < netdb::kStatusFlagCount; ++i)
        if (st.Flag(i)) flags.push_back(std::string(netdb::statusFlagNames()[size_t(i)]));
    // The record is read again after the transaction so the output shows what was stored.
    auto r = alarm.record();
    nlohmann::json record = {{"block", block->Name()},
                             {"flags", flags},
                             {"inException", st.InException()},
                             {"alarmPresent", st.AlarmPresent()},
                             {"alarm",
                              {{"type", r.alarmType},
                               {"limitValue", r.limitValue},
                               {"location", r.location},
                               {"objectId", r.objectId},
                               {"priorityLevel", r.priorityLevel},
                               {"timeStamp", r.timeStamp},
                               {"value", r.value}}}};
    // The alarm type appears in the text only while an alarm is present; the JSON always carries
    // the whole record.
    std::string text = block->Name() + ": flags " + (flags.empty() ? "none" : flags.dump()) +
                       (st.InException() ? ", in exception" : ", normal") +
                       (st.AlarmPresent() ? ", alarm type " + std::to_string(r.alarmType) : "");
    report(args, record, text);
    return 0;
}

}  // namespace

// silence and talk share one handler and differ only in the flag they pass.
int runSim(Context& ctx, const Args& args) {
    const std::string& verb = args.at(0, "learn, silence, talk, state, fault or status");
    if (verb == "learn") return learn(ctx, args);
    if (verb == "silence") return silence(ctx, args, true);
    if (verb == "talk") return silence(ctx, args, false);
    if (verb == "state") return state(ctx, args);
    if (verb == "fault") return fault(ctx, args);
    if (verb == "status") return status(ctx, args);
    throw UsageError("unknown sim command \"" + verb + "\"");
}

}  // namespace qbx
