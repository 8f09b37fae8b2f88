/*
 * Adapts a device of the network database service to StatusBarDevice. statusBarDeviceOf wraps a
 * non-null device, and each call forwards to that device, its interface and its Unifex objects.
 * The status and alarm objects it hands out keep the service's objects and ask them again on every
 * read.
 */
#include "devctrls/netdb_device.h"

#include "platform/core/error.h"
#include "platform/netdb/netdb.h"

namespace devctrls {
namespace {

class NetdbDevice final : public StatusBarDevice {
  public:
    explicit NetdbDevice(std::shared_ptr<netdb::AppDevice> device) : device_(std::move(device)) {}

    std::string name() const override { return device_->Name(); }
    int stateCode() const override { return device_->StateCode(); }

    std::vector<std::string> blockNames() const override {
        std::vector<std::string> names;
        // An interface without Unifex objects gives an empty list.
        for (const auto& block : device_->Interface().UnifexObjects().All())
            names.push_back(block->Name());
        return names;
    }

    std::shared_ptr<ObjectStatus> blockStatus(const std::string& name) const override {
        auto block = find(name);
        // find throws for an unknown name before any object is made. The lambda keeps the block
        // and its status object, so each read takes the flags afresh, with the block's position as
        // the object id.
        return statusFrom([block, status = block->Status()] {
            StatusFlags flags;
            flags.objectId = block->Position();
            for (int i = 0; i < netdb::kStatusFlagCount; ++i) flags.flags[i] = status->Flag(i);
            flags.inException = status->InException();
            flags.alarmPresent = status->AlarmPresent();
            return flags;
        });
    }

    std::shared_ptr<ObjectAlarm> blockAlarm(const std::string& name) const override {
        auto alarm = find(name)->UnifexAlarm();
        return alarmFrom([alarm] {
            // Each read copies the alarm record's seven fields into AlarmFields in the order they
            // are declared there.
            auto r = alarm->record();
            return AlarmFields{r.alarmType,     r.limitValue, r.location, r.objectId,
                               r.priorityLevel, r.timeStamp,  r.value};
        });
    }

  private:
    // The service gives the 23 standard flags in the order of StatusFlag; the last flag of the
    // status text, reset_complete, is not among them and reads as clear.
    std::shared_ptr<netdb::UnifexObject> find(const std::string& name) const {
        auto block = device_->Interface().UnifexObjects().find(name);
        if (!block)
            throw platform::Error(
                platform::errc::kNotFound, "WcxDevCtrs",
                "The device \"" + device_->Name() + "\" has no block \"" + name + "\"");
        return block;
    }

    std::shared_ptr<netdb::AppDevice> device_;
};

}  // namespace

std::shared_ptr<StatusBarDevice> statusBarDeviceOf(std::shared_ptr<netdb::AppDevice> device) {
    // A null device is refused here, and this is the only place the adapter is created, so it
    // never holds a null pointer.
    if (!device)
        throw platform::Error(platform::errc::kInvalidValue, "WcxDevCtrs", "No device given");
    return std::make_shared<NetdbDevice>(std::move(device));
}

}  // namespace devctrls
