/*
 * Implements the service entry point as thin forwards to one shared Store: opening, the
 * collections, the device behaviour and the field bus all go through it. Only the client settings
 * and the active interface name live in the server itself.
 */
#include "platform/netdb/object_server.h"

#include "platform/core/paths.h"
#include "platform/netdb/db_helpers.h"
#include "platform/netdb/device_behaviour.h"
#include "platform/netdb/field_bus.h"
#include "platform/netdb/monitoring.h"

namespace netdb {

std::string NetworkInterface::Name() const {
    return store_->text("network_interface", "name", id_);
}

ObjectServer::ObjectServer(std::filesystem::path home)
    : store_(std::make_shared<Store>(std::move(home))) {}
ObjectServer::ObjectServer() : ObjectServer(platform::qbxHome()) {}
ObjectServer::~ObjectServer() = default;

void ObjectServer::Open() { store_->open(); }
void ObjectServer::Close() { store_->close(); }
bool ObjectServer::IsOpen() const { return store_->isOpen(); }

Collection<NetworkInterface> ObjectServer::NetworkInterfaces() const {
    auto store = store_;
    return Collection<NetworkInterface>("network interface", "the network database", [store] {
        return detail::objectsFrom<NetworkInterface>(
            store, "SELECT id FROM network_interface ORDER BY id", {});
    });
}

std::shared_ptr<NetworkInterface> ObjectServer::ActiveNetworkInterface() const {
    // The active interface is kept by name and looked up again on each call, so the result follows
    // the database's current rows.
    return NetworkInterfaces().find(activeInterface_);
}

void ObjectServer::SetActiveNetworkInterface(const std::shared_ptr<NetworkInterface>& ni) {
    if (!ni) throw detail::error(platform::errc::kInvalidValue, "No network interface given");
    // Only the name is kept; nothing checks that the interface belongs to this server's database.
    activeInterface_ = ni->Name();
}

Networks ObjectServer::Networks() const { return netdb::Networks(store_); }

CommandList ObjectServer::CommandList() const {
    return netdb::CommandList(store_, ListOwner::Service, 0, "the service");
}

void ObjectServer::SetDeviceBehaviour(std::shared_ptr<DeviceBehaviour> behaviour) {
    store_->behaviour = std::move(behaviour);
}

void ObjectServer::SetFieldBus(std::shared_ptr<FieldBus> bus) { store_->fieldBus = std::move(bus); }

std::unique_ptr<Monitoring> ObjectServer::CreateMonitoring(platform::EventLoop& loop) {
    return store_->requireFieldBus().monitoring(*this, loop);
}

}  // namespace netdb
