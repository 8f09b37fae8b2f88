// The table of qbx commands: each verb declares its positionals and options here, and the parser
// and the help text (`qbx --help`, `qbx device add --help`) are made from these declarations. A
// new command group adds its cmd_<group>.cpp and its entry here.
#include "tools/qbx/cli.h"

namespace qbx {

// Several verbs share one handler, and the table below gives each verb its handler. A shared
// handler tells the verbs apart by position 0 of its Args, where the verb's name is stored, as
// runCp and runNv do with args.at(0).
int runInit(Context&, const Args&);
int runRegistry(Context&, const Args&);
int runNetwork(Context&, const Args&);
int runTemplate(Context&, const Args&);
int runDevice(Context&, const Args&);
int runCp(Context&, const Args&);
int runNv(Context&, const Args&);
int runSim(Context&, const Args&);
int runDemoNetwork(Context&, const Args&);
int runScript(Context&, const Args&);
int runConfigure(Context&, const Args&);
int runConfig(Context&, const Args&);

namespace {

// Positionals and options reused by several verbs. Their first string is the name shown in usage,
// and the second is the help text.
const Positional kDevice{"DEVICE", "the device path NETWORK/SUBSYSTEM/DEVICE"};
const Positional kHive{"HIVE", "machine or user"};
// In the help text this reads: the key, its parts separated by "\".
const Positional kKey{"KEY", "the key, its parts separated by \"\\\""};
const Positional kChannel{"CHANNEL", "the sensor channel, 0 to 8"};
// kElement takes a value shown as N. runCp converts it with toInt and uses it both to write and to
// read back the element.
const OptionDeclaration kElement{"element", "N", "element N (from 0) of an array property"};
// A null value placeholder makes declare in main.cpp register this as a flag that takes no value.
const OptionDeclaration kReset{"reset", nullptr, "starts from the defaults"};

// Appends --json to a copy of the given options. The cp verbs use it to take both --element and
// --json.
std::vector<OptionDeclaration> withJson(std::vector<OptionDeclaration> options) {
    options.push_back(kJsonFlag);
    return options;
}

// Every sim verb is dispatched to runSim, which reads the verb's name from position 0.
std::vector<Verb> simVerbs() {
    // Used only as the placeholder shown in help, for example "--answer on|off". declare stores
    // whatever text follows the option, so on and off are not checked by the parser.
    const char* onOff = "on|off";
    // Each entry is, in order, the name, the summary, the positionals, the options and the
    // handler. A third positional field of false, as in bind's TO_DEVICE and registry's NAME,
    // makes that positional optional.
    return {
        {"learn",
         "presses a sensor's learn button on a device that waits for a learn-in",
         {kDevice, kChannel, {"SENSOR_ID", "four hexadecimal bytes, \"01,8A,2B,3C\""}},
         {kJsonFlag},
         runSim},
        {"silence", "a channel's sensor stops sending", {kDevice, kChannel}, {kJsonFlag}, runSim},
        {"talk", "a channel's sensor sends again", {kDevice, kChannel}, {kJsonFlag}, runSim},
        {"state",
         "sets the device's state code (4 configured online, 6 configured offline, ...)",
         {kDevice, {"CODE", "the state code"}},
         {{"unavailable", onOff, "the state cannot be read"},
          {"commissioned", onOff, "the device is commissioned"},
          kJsonFlag},
         runSim},
        {"fault",
         "sets the simulated faults of a device; without options shows them",
         {kDevice},
         {kReset,
          {"latency", "MS", "each access takes this long"},
          {"fail-read-every", "N", "every Nth read fails"},
          {"fail-write-every", "N", "every Nth write fails"},
          {"fail-read-probability", "P", "a read fails with probability P (0 to 1)"},
          {"fail-write-probability", "P", "a write fails with probability P (0 to 1)"},
          {"answer", onOff, "off: the device does not answer at all"},
          {"auto-press", "MS", "a learn-in is answered by itself after MS (0: never)"},
          {"telegram-period", "MS", "the sensors send every MS"},
          kJsonFlag},
         runSim},
        {"status",
         "changes and shows a functional block's status and alarm",
         {kDevice, {"BLOCK", "the block's name or position (0 NodeObject)"}},
         {kReset,
          {"set", "FLAG,..", "sets these status flags"},
          {"clear", "FLAG,..", "clears these status flags"},
          {"exception", onOff, "the block is in exception"},
          {"alarm-present", onOff, "an alarm is present"},
          {"alarm-type", "N", "the alarm's type"},
          {"alarm-priority", "N", "the alarm's priority level"},
          {"alarm-limit", "V", "the alarm's limit value"},
          {"alarm-value", "V", "the alarm's value"},
          {"alarm-location", "TEXT", "the alarm's location"},
          {"alarm-object-id", "N", "the alarm's object ID"},
          {"alarm-time", "TEXT", "the alarm's time stamp"},
          kJsonFlag},
         runSim},
    };
}

// kSetA and kSetB both accept a device path or a set file, so diff can compare two devices, two
// files or one of each.
std::vector<Verb> configVerbs() {
    const Positional kSetA{"A", "a device path or a file (.par, .json, .csv)"};
    const Positional kSetB{"B", "a device path or a file (.par, .json, .csv)"};
    const Positional kSetFile{"FILE", "the set: a file (.par, .json, .csv)"};
    const OptionDeclaration kTemplate{"template", "T", "only the devices of device template T"};
    // apply's TARGET is marked optional and many (false, true). declare therefore lets it take
    // zero or more values and puts them at consecutive positions. FILE is at position 1 and
    // targets start at 2, so "config apply s.par N/S/A N/S/B" puts the two targets at 2 and 3.
    return {
        {"export",
         "writes a device's set (or converts a set file) to FILE",
         {{"SOURCE", "NETWORK/SUBSYSTEM/DEVICE, or a set file to convert"},
          {"FILE", "the file written"}},
         {{"format", "par|json|csv",
           "the file's format (default: its name's extension, else par)"}},
         runConfig},
        {"diff",
         "prints the rows in which two sets differ; exit status 1 when they do",
         {kSetA, kSetB},
         {kJsonFlag},
         runConfig},
        {"check",
         "counts, for every device of the network, the general rows that deviate from the set",
         {{"NETWORK", "the network"}},
         {kTemplate, {"against", "FILE", "the approved set (required)"}, kJsonFlag},
         runConfig},
        {"apply",
         "writes the set's general rows to every target device and reports each device",
         {kSetFile,
          {"TARGET",
           "NETWORK/SUBSYSTEM/DEVICE, NETWORK/SUBSYSTEM/*, or NETWORK with --template; several "
           "may follow",
           false, true}},
         {kTemplate,
          {"all", nullptr, "writes every row, the device-specific ones included"},
          {"dry-run", nullptr, "prints what would change and writes nothing"},
          {"retry-failed", nullptr, "writes only the devices that failed last time"},
          kJsonFlag},
         runConfig},
    };
}

}  // namespace

// A function-local static, built on the first call and kept until exit. A group whose only verb
// has an empty name ("init", "demo-network", "script", "configure") becomes a command without a
// verb subcommand in main.cpp. Every other group requires one of its verbs. The group "help" is
// not here; main.cpp adds it itself.
const std::vector<Group>& commands() {
    static const std::vector<Group> table = {
        {"init",
         "creates or completes the platform home (registry, platform folder, XIF files, database)",
         {{"",
           "",
           {},
           {{"decimal-separator", "SEP", "the user's decimal separator (default \",\")"},
            kJsonFlag},
           runInit}}},
        {"registry",
         "reads, writes and deletes registry values",
         {{"get",
           "prints a value, or without NAME the key's values and subkeys",
           {kHive, kKey, {"NAME", "the value's name ('' the default value)", false}},
           {kJsonFlag},
           runRegistry},
          {"set",
           "writes a value",
           {kHive, kKey, {"NAME", "the value's name"}, {"VALUE", "the text"}},
           {},
           runRegistry},
          {"delete",
           "deletes a value, or without NAME the key with all its subkeys",
           {kHive, kKey, {"NAME", "the value's name", false}},
           {},
           runRegistry}}},
        {"network",
         "creates a network (with its system) or lists the networks",
         {{"create",
           "creates a network",
           {{"NAME", "the network's name"}},
           {kJsonFlag},
           runNetwork},
          {"list", "lists the networks", {}, {kJsonFlag}, runNetwork}}},
        {"template",
         "lists the device templates of a network with the commands registered in them",
         {{"list",
           "lists the device templates and their command lists",
           {{"NETWORK", "the network"}},
           {kJsonFlag},
           runTemplate}}},
        {"device",
         "adds an MBX-440 device (creating its template from the XIF file), lists or shows devices",
         {{"add",
           "adds a device of a variant in a subsystem (created when missing)",
           {{"NETWORK", "the network"},
            {"SUBSYSTEM", "the subsystem"},
            {"NAME", "the device's name"}},
           {{"variant", "8|9|13", "the variant (required)"},
            {"state", "CODE", "the state code (default 4, configured online)"},
            {"uncommissioned", nullptr, "the device is not commissioned"},
            kJsonFlag},
           runDevice},
          {"list",
           "lists the devices of a network",
           {{"NETWORK", "the network"}},
           {kJsonFlag},
           runDevice},
          {"show",
           "prints every property and variable of a device",
           {kDevice},
           {kJsonFlag},
           runDevice}}},
        {"cp",
         "reads or writes a configuration property by reference (F:0/C:3:40, N:5/C:0:23, C:3:40)",
         {{"get",
           "prints a property's value",
           {kDevice, {"REF", "the property reference"}},
           withJson({kElement}),
           runCp},
          {"set",
           "writes a property's value and prints it as stored",
           {kDevice, {"REF", "the property reference"}, {"VALUE", "the value text"}},
           withJson({kElement}),
           runCp}}},
        {"nv",
         "reads or writes a network variable by device index, binds or unbinds it",
         {{"get",
           "prints a variable's value",
           {kDevice, {"INDEX", "the variable's index"}},
           {kJsonFlag},
           runNv},
          {"set",
           "writes a variable's value",
           {kDevice, {"INDEX", "the variable's index"}, {"VALUE", "the value text"}},
           {kJsonFlag},
           runNv},
          {"bind",
           "binds a variable, to the second one when given (else to a peer outside the database)",
           {kDevice,
            {"INDEX", "the variable's index"},
            {"TO_DEVICE", "the second variable's device", false},
            {"TO_INDEX", "the second variable's index", false}},
           {kJsonFlag},
           runNv},
          {"unbind",
           "removes all bindings of a variable",
           {kDevice, {"INDEX", "the variable's index"}},
           {kJsonFlag},
           runNv}}},
        {"sim", "plays the sensors and faults of simulated devices; a running plug-in's follow",
         simVerbs()},
        {"demo-network",
         "builds a demo network of simulated MBX-440 devices",
         {{"",
           "",
           {{"NAME", "the network's name (default \"Demo\")", false}},
           {{"replace", nullptr, "builds the network anew when it exists"}, kJsonFlag},
           runDemoNetwork}}},
        {"script",
         "runs a director script: create, get, put, call, release and ui lines",
         {{"", "", {{"FILE", "the script, - for stdin (the default)", false}}, {}, runScript}}},
        {"configure",
         "opens a device in the plug-in's window and waits until the window is closed",
         {{"",
           "",
           {kDevice},
           {{"command", "13|10000", "the command sent (default 13, Configure)"},
            {"headless", nullptr, "prints what the window shows instead (no display needed)"}},
           runConfigure}}},
        {"config", "exports, compares, checks and applies parameter sets of many devices",
         configVerbs()},
    };
    // Returned by reference. The parse callbacks in main.cpp keep pointers to the Verb entries of
    // this table, and chosen.verb is called after parsing, so these entries have to outlive the
    // whole run.
    return table;
}

}  // namespace qbx
