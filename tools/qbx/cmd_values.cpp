// qbx cp get|set and qbx nv get|set|bind|unbind: values as formatted text.
#include <iostream>

#include "tools/qbx/cli.h"

namespace qbx {
namespace {

// In text mode only the record's "value" is printed, and it has to be a JSON string, since
// get<std::string> throws on any other type. JSON mode prints the whole record.
void printValue(const Args& args, nlohmann::json record) {
    if (args.json())
        printJson(record);
    else
        std::cout << record["value"].get<std::string>() << "\n";
}

// The record that nv get, set, bind and unbind print in JSON mode. "connections" is the number of
// bindings the variable has at the moment of the call.
nlohmann::json nvRecord(netdb::NetworkVariable& nv) {
    return {{"index", nv.Index()},
            {"name", nv.Name()},
            {"type", nv.TypeName()},
            {"connections", nv.Connections().Count()},
            {"value", nv.Value()}};
}

}  // namespace

int runCp(Context& ctx, const Args& args) {
    const std::string& verb = args.at(0, "get or set");
    if (verb != "get" && verb != "set") throw UsageError("unknown cp command \"" + verb + "\"");
    auto dev = ctx.device(args.at(1, "the device path"));
    auto cp = netdb::propertyByReference(*dev, args.at(2, "the property reference"));
    const std::string* element = args.option("element");
    // n stays -1 without --element, and it is only read when element is set.
    int n = element ? toInt(*element, "--element") : -1;
    // The write happens before the record is built, so the printed value is read back from the
    // property after the write.
    if (verb == "set") {
        const std::string& value = args.at(3, "the value");
        if (element)
            cp->SetElement(n, value);
        else
            cp->SetValue(value);
    }
    nlohmann::json record = {{"reference", cp->Reference()},
                             {"name", cp->Name()},
                             {"type", cp->Type()},
                             {"value", element ? cp->Element(n) : cp->Value()}};
    // The "element" key appears only when --element was given.
    if (element) record["element"] = n;
    printValue(args, record);
    return 0;
}

int runNv(Context& ctx, const Args& args) {
    const std::string& verb = args.at(0, "get, set, bind or unbind");
    // Reads the device path at pathArg and the variable index at pathArg + 1. For example, "nv
    // bind D 3 E 7" has "bind" at 0, D at 1, 3 at 2, E at 3 and 7 at 4. So nvAt(1) is D's variable
    // 3 and nvAt(3) is E's variable 7.
    auto nvAt = [&](size_t pathArg) {
        auto dev = ctx.device(args.at(pathArg, "the device path"));
        return dev->Interface().NetworkVariables().Item(
            toInt(args.at(pathArg + 1, "the variable index"), "the variable index"));
    };
    if (verb == "get") {
        printValue(args, nvRecord(*nvAt(1)));
        return 0;
    }
    if (verb == "set") {
        auto nv = nvAt(1);
        // The value is at position 3, after the verb, the device path and the index.
        nv->SetValue(args.at(3, "the value"));
        printValue(args, nvRecord(*nv));
        return 0;
    }
    if (verb == "bind") {
        // Size 3 is the verb, device and index; size 5 adds a second device and index. A lone
        // TO_DEVICE without TO_INDEX (size 4) is rejected here.
        if (args.size() != 3 && args.size() != 5)
            throw UsageError("bind takes one or two variables");
        auto nv = nvAt(1);
        // Without a second variable, Connect receives nullptr.
        nv->Connect(args.size() == 5 ? nvAt(3) : nullptr);
        if (args.json())
            printJson(nvRecord(*nv));
        else
            std::cout << nv->Name() << " has " << nv->Connections().Count() << " binding(s)\n";
        return 0;
    }
    if (verb == "unbind") {
        auto nv = nvAt(1);
        // Disconnect returns how many bindings it removed. Only the text output reports that
        // number; the JSON record shows the remaining count.
        int removed = nv->Disconnect();
        if (args.json())
            printJson(nvRecord(*nv));
        else
            std::cout << nv->Name() << ": " << removed << " binding(s) removed\n";
        return 0;
    }
    // Reached by every verb other than the four handled above.
    throw UsageError("unknown nv command \"" + verb + "\"");
}

}  // namespace qbx
