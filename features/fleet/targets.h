#pragma once
// The devices a command names: NETWORK/SUBSYSTEM/DEVICE, NETWORK/SUBSYSTEM/* (every device of the
// subsystem), or a network with a device template (every device made from it); always the
// MBX-440 devices only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace netdb {
class AppDevice;
class ObjectServer;
}  // namespace netdb

namespace fleet {

struct Device {
    std::string path;  // NETWORK/SUBSYSTEM/DEVICE
    std::shared_ptr<netdb::AppDevice> device;
};

// Whether the device is an MBX-440 (one of the family's program IDs).
bool isFamilyDevice(const netdb::AppDevice& device);

// The MBX-440 devices of a network, of the template `templateName` when given, in the order of
// the database. Throws when the network or the template does not exist.
std::vector<Device> networkDevices(netdb::ObjectServer& server, const std::string& network,
                                   const std::optional<std::string>& templateName);

// The devices of one target word: a device path or NETWORK/SUBSYSTEM/*, or with a template a
// network. Throws platform::Error naming what does not exist.
std::vector<Device> resolveTarget(netdb::ObjectServer& server, const std::string& target,
                                  const std::optional<std::string>& templateName);

}  // namespace fleet
