/*
 * Binds the catalogue builder's read callbacks to a database device and runs a whole build as one
 * grouped read. catalogueReadsOf() captures the device and a shared, once-fetched NV list in its
 * lambdas. BuildCatalogue() wraps the callback-based overload in readTogether().
 */
#include "model/device_reads.h"

#include <optional>

#include "platform/core/error.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"

namespace model {

namespace {
[[noreturn]] void noDevice() {
    throw platform::Error(platform::errc::kState, "mbx_model", "No device is open");
}
}  // namespace

CatalogueReads catalogueReadsOf(const std::shared_ptr<netdb::AppDevice>& device) {
    // The NV list is taken once per build; when that fails, every NV read fails.
    auto nvs = std::make_shared<std::optional<netdb::NetworkVariables>>();
    // If this step leaves the optional empty, each later nvValue call throws noDevice()'s error
    // instead of reading.
    if (device) platform::ignoreStep([&] { *nvs = device->Interface().NetworkVariables(); });
    CatalogueReads reads;
    reads.nvValue = [nvs](int16_t index) {
        if (!*nvs) noDevice();
        return (*nvs)->Item(index)->Value();
    };
    reads.programId = [device] {
        if (!device) noDevice();
        return device->ProgramId();
    };
    return reads;
}

void readTogether(const std::shared_ptr<netdb::AppDevice>& device,
                  const std::function<void()>& fn) {
    if (device && device->store()->isOpen())
        device->store()->readTogether(fn);
    else
        fn();
}

bool BuildCatalogue(Catalogue& catalogue, const std::shared_ptr<netdb::AppDevice>& device) {
    bool complete = false;
    // The overload taking CatalogueReads does the reading; this one only groups its reads into one
    // database read.
    readTogether(device, [&] { complete = BuildCatalogue(catalogue, catalogueReadsOf(device)); });
    return complete;
}

}  // namespace model
