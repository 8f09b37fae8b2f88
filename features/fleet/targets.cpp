/*
 * Turns command targets into the family devices of a network database, filtered by program ID and
 * optionally by device template. networkDevices opens the network's first system and walks all of
 * its application devices. resolveTarget sends a target word to networkDevices, to a single
 * device, or to a subsystem wildcard. Each device found is paired with a NETWORK/SUBSYSTEM/DEVICE
 * path.
 */
#include "features/fleet/targets.h"

#include "features/fleet/parameter_set.h"
#include "platform/core/error.h"
#include "platform/netdb/network.h"
#include "platform/netdb/object_server.h"
#include "platform/netdb/platform_home.h"
#include "platform/netdb/service_objects.h"

namespace fleet {

bool isFamilyDevice(const netdb::AppDevice& device) {
    const std::string id = device.ProgramId();
    // A device belongs to the family when its program ID equals the ID of any listed variant
    // exactly.
    for (const auto& v : netdb::xifVariants())
        if (id == v.programId) return true;
    return false;
}

std::vector<Device> networkDevices(netdb::ObjectServer& server, const std::string& network,
                                   const std::optional<std::string>& templateName) {
    auto system = netdb::openFirstSystem(server, network);
    // The template is named by its name or program ID; devices name it by its name.
    std::string name;
    if (templateName) {
        auto found = system->TemplateLibrary().deviceTemplates().find(*templateName);
        if (!found)
            throw platform::Error(
                platform::errc::kNotFound, "fleet",
                "The network \"" + network + "\" has no device template \"" + *templateName + "\"");
        name = found->Name();
    }
    std::vector<Device> devices;
    for (auto& dev : system->AppDevices().All()) {
        if (!isFamilyDevice(*dev)) continue;
        // Devices are compared with the name found in the library, so a template given by its
        // program ID still matches.
        if (templateName && dev->Template()->Name() != name) continue;
        devices.push_back({devicePath(network, *dev), dev});
    }
    return devices;
}

std::vector<Device> resolveTarget(netdb::ObjectServer& server, const std::string& target,
                                  const std::optional<std::string>& templateName) {
    // Only a template makes a word without a slash name a network; otherwise the word must parse
    // as a device path.
    if (templateName && target.find('/') == std::string::npos)
        return networkDevices(server, target, templateName);
    const auto parts = netdb::splitDevicePath(target);
    if (!parts)
        throw platform::Error(platform::errc::kInvalidValue, "fleet",
                              "A target is NETWORK/SUBSYSTEM/DEVICE, NETWORK/SUBSYSTEM/* or "
                              "NETWORK with --template, not \"" +
                                  target + "\"");
    // A device part of "*" selects the whole subsystem.
    if (parts->device != "*") {
        auto dev = netdb::openDevice(server, *parts);
        if (!isFamilyDevice(*dev))
            throw platform::Error(platform::errc::kInvalidValue, "fleet",
                                  "\"" + target + "\" is not an MBX-440");
        // The single device keeps the target word as its path instead of a path rebuilt by
        // devicePath.
        return {{target, dev}};
    }
    auto system = netdb::openFirstSystem(server, parts->network);
    auto sub = system->Subsystems().find(parts->subsystem);
    if (!sub)
        throw platform::Error(
            platform::errc::kNotFound, "fleet",
            "The network \"" + parts->network + "\" has no subsystem \"" + parts->subsystem + "\"");
    std::vector<Device> devices;
    for (auto& dev : sub->AppDevices().All())
        if (isFamilyDevice(*dev) && (!templateName || dev->Template()->Name() == *templateName))
            devices.push_back({devicePath(parts->network, *dev), dev});
    return devices;
}

}  // namespace fleet
