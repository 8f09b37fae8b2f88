/*
 * Exposes the network database service to automation. ServiceObject opens its own ObjectServer
 * when it is constructed. Its AppDevice member splits a NETWORK/SUBSYSTEM/DEVICE path, opens the
 * network and that network's first system, and wraps the device found there in a DeviceObject.
 * Both classes publish their members through a static table built on first use.
 * registerServiceClasses adds a factory that makes a new ServiceObject, with a server of its own,
 * for each creation.
 */
#include "platform/netdb/service_objects.h"

#include "platform/core/error.h"
#include "platform/netdb/network.h"

namespace netdb {

// Exactly two slashes are required. "a/b" and "a/b/c/d" give nothing, while "//" gives three empty
// names, which are passed on as they are.
std::optional<DevicePath> splitDevicePath(const std::string& path) {
    auto first = path.find('/');
    auto second = first == std::string::npos ? first : path.find('/', first + 1);
    if (second == std::string::npos || path.find('/', second + 1) != std::string::npos)
        return std::nullopt;
    return DevicePath{path.substr(0, first), path.substr(first + 1, second - first - 1),
                      path.substr(second + 1)};
}

std::shared_ptr<System> openFirstSystem(ObjectServer& server, const std::string& network) {
    auto net = server.Networks().Item(network);
    // Open is called only when the network is not already open, so repeated lookups reuse the open
    // network and system.
    if (!net->IsOpen()) net->Open();
    // Only system 1 is ever used; other systems of the network cannot be reached through these
    // helpers.
    auto sys = net->Systems().Item(1);
    if (!sys->IsOpen()) sys->Open();
    return sys;
}

std::shared_ptr<AppDevice> openDevice(ObjectServer& server, const DevicePath& path) {
    return openFirstSystem(server, path.network)
        ->Subsystems()
        .Item(path.subsystem)
        ->AppDevices()
        .Item(path.device);
}

const automation::Members<DeviceObject>& DeviceObject::members() {
    // The table is built once, on the first call, and every object of the class shares it. The
    // getters read through device_ at call time.
    static const automation::Members<DeviceObject> table = [] {
        automation::Members<DeviceObject> t(kClassName);
        t.readOnly("Name", [](DeviceObject& d) { return d.device_->Name(); })
            .readOnly("StateCode", [](DeviceObject& d) { return d.device_->StateCode(); })
            .readOnly("ProgramId", [](DeviceObject& d) { return d.device_->ProgramId(); });
        return t;
    }();
    return table;
}

ServiceObject::ServiceObject() : server_(std::make_shared<ObjectServer>()) { server_->Open(); }

std::shared_ptr<DeviceObject> ServiceObject::AppDevice(const std::string& path) {
    auto parts = splitDevicePath(path);
    if (!parts)
        throw platform::Error(platform::errc::kInvalidValue, kProgId,
                              "A device path is NETWORK/SUBSYSTEM/DEVICE, not \"" + path + "\"");
    return std::make_shared<DeviceObject>(openDevice(*server_, *parts));
}

const automation::Members<ServiceObject>& ServiceObject::members() {
    static const automation::Members<ServiceObject> table = [] {
        automation::Members<ServiceObject> t(kProgId);
        t.method("AppDevice", &ServiceObject::AppDevice);
        return t;
    }();
    return table;
}

void registerServiceClasses(automation::FactoryRegistry& registry) {
    registry.add(ServiceObject::kProgId, [] { return std::make_shared<ServiceObject>(); });
}

}  // namespace netdb
