#pragma once
// A network database service of its own on a test home, as another process (or a child that
// outlived a fork) opens it, and the device "Dev" of subsystem "Sub" in network "Net".

#include <filesystem>
#include <memory>

#include "platform/netdb/netdb.h"

namespace reliability {

struct OwnService {
    netdb::ObjectServer server;
    std::shared_ptr<netdb::System> system;
    std::shared_ptr<netdb::AppDevice> device;

    explicit OwnService(const std::filesystem::path& home) : server(home) {
        server.Open();
        auto net = server.Networks().Item("Net");
        net->Open();
        system = net->Systems().Item(1);
        system->Open();
        device = system->Subsystems().Item("Sub")->AppDevices().Item("Dev");
    }
    std::shared_ptr<netdb::ConfigProperty> property(const char* reference) const {
        return netdb::propertyByReference(*device, reference);
    }
};

}  // namespace reliability
