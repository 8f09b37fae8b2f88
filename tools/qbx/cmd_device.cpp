// qbx device add|list|show.
#include <iostream>

#include "platform/core/error.h"
#include "platform/netdb/platform_home.h"
#include "tools/qbx/cli.h"

namespace qbx {
namespace {

// Argument 0 is the verb itself, so the network, subsystem and device name sit at positions 1 to
// 3. --variant and --state are read and checked before the network is opened or the database is
// touched, so a bad option leaves nothing behind.
int add(Context& ctx, const Args& args) {
    const std::string* variantText = args.option("variant");
    if (!variantText) throw UsageError("missing --variant 8|9|13");
    // xifVariant gives null for a number it does not know, and the next line turns that into a
    // usage error. So --variant 10 fails here, before the transaction starts.
    const netdb::XifVariant* variant = netdb::xifVariant(toInt(*variantText, "--variant"));
    if (!variant) throw UsageError("--variant is 8, 9 or 13, not " + *variantText);
    // Without --state the device gets state code 4, the same default the demo network's devices
    // use for configured online.
    int state = args.option("state") ? toInt(*args.option("state"), "--state") : 4;

    auto sys = ctx.openSystem(args.at(1, "the network"));
    const std::string& subName = args.at(2, "the subsystem");
    const std::string& devName = args.at(3, "the device name");
    // Declared outside the lambda so the new device is still reachable after the transaction
    // commits, for the output below.
    std::shared_ptr<netdb::AppDevice> dev;
    // One transaction: a failure leaves no template, subsystem or device behind.
    ctx.server().store()->db().transaction([&] {
        auto tmpl = netdb::variantTemplate(*sys, ctx.home(), *variant);
        auto subs = sys->Subsystems();
        // An existing subsystem of that name is reused and only a missing one is added, so a
        // second device on the same floor joins the first one's subsystem.
        auto sub = subs.find(subName);
        if (!sub) sub = subs.Add(subName);
        dev = sub->AppDevices().Add(devName, tmpl);
        // State and commissioning are written inside the same transaction as the device, so the
        // device never exists with the default values alone.
        dev->SetStateCode(state);
        dev->SetCommissioned(!args.flag("uncommissioned"));
    });
    // JSON output adds the program ID; the text line gives only the name and node ID.
    if (args.json())
        printJson(
            {{"name", dev->Name()}, {"nodeId", dev->NodeId()}, {"programId", dev->ProgramId()}});
    else
        std::cout << "Device \"" << dev->Name() << "\" added, node ID " << dev->NodeId() << "\n";
    return 0;
}

// The subsystem reported is the one at Item(1), the first of the device's subsystems; collections
// here are indexed from 1, as the loops up to Count() in the other commands show.
nlohmann::json summary(netdb::AppDevice& dev) {
    return {{"name", dev.Name()},
            {"subsystem", dev.Subsystems().Item(1)->Name()},
            {"nodeId", dev.NodeId()},
            {"programId", dev.ProgramId()},
            {"template", dev.Template()->Name()},
            {"stateCode", dev.StateCode()},
            {"stateUnavailable", dev.StateUnavailable()},
            {"commissioned", dev.Commissioned()}};
}

// In text mode each device is printed as it is met. In JSON mode the summaries are collected and
// printed once at the end, so a network with no devices prints [] rather than nothing.
int list(Context& ctx, const Args& args) {
    auto sys = ctx.openSystem(args.at(1, "the network"));
    nlohmann::json out = nlohmann::json::array();
    // summary is built even in text mode because it is where the subsystem name comes from.
    for (auto& dev : sys->AppDevices().All()) {
        auto s = summary(*dev);
        if (args.json())
            out.push_back(s);
        else
            std::cout << s["subsystem"].get<std::string>() << "/" << dev->Name() << "  "
                      << dev->NodeId() << "  " << dev->ProgramId() << "  state " << dev->StateCode()
                      << (dev->Commissioned() ? "" : "  uncommissioned") << "\n";
    }
    if (args.json()) printJson(out);
    return 0;
}

// owner tells where the property was found: "device", a block's name or a variable's name.
nlohmann::json propertyJson(netdb::ConfigProperty& cp, const std::string& owner) {
    return {{"reference", cp.Reference()}, {"owner", owner},
            {"name", cp.Name()},           {"type", cp.Type()},
            {"elements", cp.Elements()},   {"value", cp.Value()}};
}

// Properties are gathered from three places (the interface, each block, each variable), and the
// variables' own list is built in the same loop.
int show(Context& ctx, const Args& args) {
    auto dev = ctx.device(args.at(1, "the device path"));
    auto iface = dev->Interface();
    nlohmann::json props = nlohmann::json::array();
    for (auto& cp : iface.ConfigProperties().All()) props.push_back(propertyJson(*cp, "device"));
    for (auto& b : iface.UnifexObjects().All())
        for (auto& cp : b->ConfigProperties().All()) props.push_back(propertyJson(*cp, b->Name()));
    nlohmann::json vars = nlohmann::json::array();
    for (auto& nv : iface.NetworkVariables().All()) {
        for (auto& cp : nv->ConfigProperties().All())
            props.push_back(propertyJson(*cp, nv->Name()));
        vars.push_back({{"index", nv->Index()},
                        {"name", nv->Name()},
                        {"direction", nv->IsOutput() ? "output" : "input"},
                        {"type", nv->TypeName()},
                        {"owner", nv->Owner()},
                        {"connections", nv->Connections().Count()},
                        {"value", nv->Value()}});
    }
    // Properties in the order the references are read: the device's, the blocks', the variables'.
    std::stable_sort(props.begin(), props.end(), [](const auto& a, const auto& b) {
        // A reference starting with C ranks 0, one starting with F (as in "F:1/C:3:42") ranks 1,
        // and any other ranks 2. An empty reference yields '\0' and ranks 2. Because the sort is
        // stable, properties keep their collection order within a rank.
        auto rank = [](const std::string& r) { return r[0] == 'C' ? 0 : r[0] == 'F' ? 1 : 2; };
        return rank(a["reference"]) < rank(b["reference"]);
    });
    // JSON output is the same summary as list gives, extended with the sorted properties and the
    // variables.
    if (args.json()) {
        auto out = summary(*dev);
        out["properties"] = props;
        out["variables"] = vars;
        printJson(out);
        return 0;
    }
    // Here the summary is needed only for the subsystem name.
    auto s = summary(*dev);
    std::cout << s["subsystem"].get<std::string>() << "/" << dev->Name() << "  node ID "
              << dev->NodeId() << "  program ID " << dev->ProgramId() << "  state "
              << dev->StateCode() << (dev->Commissioned() ? "" : "  uncommissioned") << "\n"
              << "Properties (" << props.size() << "):\n";
    for (auto& p : props)
        std::cout << "  " << p["reference"].get<std::string>() << "  "
                  << p["owner"].get<std::string>() << "  " << p["name"].get<std::string>() << " = "
                  << p["value"].get<std::string>() << "\n";
    std::cout << "Variables (" << vars.size() << "):\n";
    // A variable is marked "(bound)" when it has at least one connection, whichever direction it
    // has.
    for (auto& v : vars)
        std::cout << "  " << v["index"].get<int>() << "  " << v["name"].get<std::string>() << " = "
                  << v["value"].get<std::string>()
                  << (v["connections"].get<int>() ? "  (bound)" : "") << "\n";
    return 0;
}

}  // namespace

// Dispatches on the verb at position 0; each handler reads its own arguments from position 1 on.
int runDevice(Context& ctx, const Args& args) {
    const std::string& verb = args.at(0, "add, list or show");
    if (verb == "add") return add(ctx, args);
    if (verb == "list") return list(ctx, args);
    if (verb == "show") return show(ctx, args);
    throw UsageError("unknown device command \"" + verb + "\"");
}

}  // namespace qbx
