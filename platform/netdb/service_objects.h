#pragma once
// The network database service as automation objects, for directors that reach it by member name
// (a `qbx script`): the class "QBX.ObjectServer" opens the service of the platform home and hands
// out device objects, which a director passes on to the controls that take one (the status bar's
// `TheAppDevice`) as an object reference (platform/automation/object_refs.h).
//
//   create os QBX.ObjectServer
//   set dev call os AppDevice "Demo/Ground floor/Office 0.01"
//   put bar TheAppDevice @dev

#include <memory>
#include <optional>
#include <string>

#include "platform/automation/factories.h"
#include "platform/automation/members.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/object_server.h"

namespace netdb {

// NETWORK/SUBSYSTEM/DEVICE split into its three names; nothing when it has another shape.
struct DevicePath {
    std::string network, subsystem, device;
};
std::optional<DevicePath> splitDevicePath(const std::string& path);
// The network's first system, the network and the system opened.
std::shared_ptr<System> openFirstSystem(ObjectServer& server, const std::string& network);
// The device, its network and first system opened; throws platform::Error naming what is missing.
std::shared_ptr<AppDevice> openDevice(ObjectServer& server, const DevicePath& path);

// An application device: `Name`, `StateCode` and `ProgramId` by member name; C++ takers reach
// the device itself.
class DeviceObject : public automation::Automatable<DeviceObject> {
  public:
    static constexpr const char* kClassName = "QBX.AppDevice";
    explicit DeviceObject(std::shared_ptr<AppDevice> device) : device_(std::move(device)) {}
    const std::shared_ptr<AppDevice>& device() const { return device_; }
    static const automation::Members<DeviceObject>& members();

  private:
    std::shared_ptr<AppDevice> device_;
};

// The service of the platform home ($QBX_HOME), opened when the object is created.
class ServiceObject : public automation::Automatable<ServiceObject> {
  public:
    static constexpr const char* kProgId = "QBX.ObjectServer";
    ServiceObject();
    // The device at NETWORK/SUBSYSTEM/DEVICE.
    std::shared_ptr<DeviceObject> AppDevice(const std::string& path);
    static const automation::Members<ServiceObject>& members();

  private:
    std::shared_ptr<ObjectServer> server_;
};

void registerServiceClasses(automation::FactoryRegistry& registry);

}  // namespace netdb
