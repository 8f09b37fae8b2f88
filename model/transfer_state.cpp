/*
 * Finds the network device that a transfer works on. Selected devices are addressed by a 1-based
 * number, checked against both SelectedDeviceCount and the size of SelectedDevices. Each entry's
 * Position then picks an app device of the current device's template. Every failure throws
 * platform::Error with errc::kState.
 */
#include "model/transfer_state.h"

#include "platform/core/error.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/device_template.h"

namespace model {

namespace {
[[noreturn]] void noDevice(const std::string& why) {
    throw platform::Error(platform::errc::kState, "mbx_model", why);
}
}  // namespace

const SelectedDevice& selectedDevice(const TransferState& state, int number) {
    // The smaller of the stored count and the list size bounds the number, so a count larger than
    // the list cannot index past its end.
    const int count =
        std::min<int>(state.SelectedDeviceCount, static_cast<int>(state.SelectedDevices.size()));
    if (number < 1 || number > count)
        noDevice("No selected device number " + std::to_string(number) + " (" +
                 std::to_string(count) + " selected)");
    return state.SelectedDevices[static_cast<std::size_t>(number - 1)];
}

std::shared_ptr<netdb::AppDevice> selectedAppDevice(const netdb::AppDevice& current,
                                                    const TransferState& state, int number) {
    const SelectedDevice& entry = selectedDevice(state, number);
    auto tmpl = current.Template();
    if (!tmpl) noDevice("The device \"" + current.Name() + "\" has no template");
    return tmpl->AppDevices().Item(entry.Position);
}

std::shared_ptr<netdb::AppDevice> SelectedAppDevices::device(int number) {
    const SelectedDevice& entry = selectedDevice(state_, number);
    // The template's device list is fetched once per object and reused for later numbers; Position
    // is 1-based within it.
    if (!loaded_) {
        auto tmpl = current_.Template();
        if (!tmpl) noDevice("The device \"" + current_.Name() + "\" has no template");
        devices_ = tmpl->AppDevices().All();
        loaded_ = true;
    }
    if (entry.Position >= 1 && entry.Position <= static_cast<int>(devices_.size()))
        return devices_[static_cast<std::size_t>(entry.Position - 1)];
    // A Position outside the cached list falls back to a lookup through Item, which reads the
    // template again.
    return selectedAppDevice(current_, state_, number);
}

std::shared_ptr<netdb::AppDevice> deviceForLookup(const std::shared_ptr<netdb::AppDevice>& current,
                                                  const TransferState& state) {
    if (!current) noDevice("No device is open");
    // Without an active transfer the open device itself is used; during a transfer a stored
    // TransferDevice comes before looking up TransferDeviceNumber.
    if (!state.TransferActive) return current;
    if (state.TransferDevice) return state.TransferDevice;
    return selectedAppDevice(*current, state, state.TransferDeviceNumber);
}

}  // namespace model
