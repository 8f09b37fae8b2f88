// qbx template list NETWORK: the device templates of a network with their command lists, the
// entries plug-ins register there.
#include <iostream>

#include "tools/qbx/cli.h"

namespace qbx {

// Builds one JSON record per device template of the named network, holding its name, program ID,
// device count and command list. In text mode each template is printed as soon as its record is
// built. In JSON mode nothing is printed inside the loop; the whole array is printed once at the
// end.
int runTemplate(Context& ctx, const Args& args) {
    const std::string& verb = args.at(0, "list");
    if (verb != "list") throw UsageError("unknown template command \"" + verb + "\"");
    auto sys = ctx.openSystem(args.at(1, "the network name"));
    nlohmann::json list = nlohmann::json::array();
    for (auto& t : sys->TemplateLibrary().deviceTemplates().All()) {
        nlohmann::json commands = nlohmann::json::array();
        // Each entry in the template's command list becomes one JSON object. The text output below
        // reads its fields back from that object, so text and JSON always show the same values.
        for (auto& c : t->CommandList().All())
            commands.push_back({{"name", c->Name()},
                                {"automationId", c->AutomationId()},
                                {"commandCode", c->CommandCode()},
                                {"objectType", c->ObjectType()},
                                {"version", c->Version()},
                                {"manufacturerId", c->ManufacturerId()},
                                {"defaultAction", c->DefaultAction()}});
        // Computed once and used by both outputs.
        const int devices = t->AppDevices().Count();
        if (!args.json()) {
            std::cout << t->Name() << "  (" << t->ProgramId() << ", " << devices << " devices)\n";
            for (auto& c : commands)
                std::cout << "  command \"" << c["name"].get<std::string>() << "\" "
                          << c["commandCode"] << " for object type " << c["objectType"] << " by "
                          << c["automationId"].get<std::string>()
                          << (c["defaultAction"].get<bool>() ? ", default action" : "") << "\n";
        }
        list.push_back({{"name", t->Name()},
                        {"programId", t->ProgramId()},
                        {"devices", devices},
                        {"commands", commands}});
    }
    // Printed once after the loop, so JSON output is a single array. A network without templates
    // prints an empty array.
    if (args.json()) printJson(list);
    return 0;
}

}  // namespace qbx
