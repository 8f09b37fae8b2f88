#include "model/cp_lookup.h"

#include <functional>
#include <optional>
#include <string>

#include "model/cp_reference.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"

namespace model {

std::shared_ptr<netdb::ConfigProperty> GetCpByTypeIndex(
    std::string_view sPathHandle, const std::shared_ptr<netdb::AppDevice>& currentDevice,
    const TransferState& transfer, platform::FailurePolicy& policy) {
    std::shared_ptr<netdb::ConfigProperty> found;
    // Every step runs under the caller's policy; an aborted step ends the look-up with null.
    bool aborted = false;
    auto step = [&](const std::function<void()>& fn) {
        if (aborted) return;
        aborted = platform::runStep(policy, fn) == platform::StepResult::Aborted;
    };
    [&] {
        // A step whose input an ignored step left missing ends the lookup without a result.
        std::shared_ptr<netdb::AppDevice> device;
        step([&] { device = deviceForLookup(currentDevice, transfer); });
        if (aborted || !device) return;

        std::optional<netdb::DeviceInterface> iface;
        std::optional<netdb::UnifexObjects> blocks;
        step([&] {
            netdb::DeviceInterface i = device->Interface();
            blocks = i.UnifexObjects();
            iface = std::move(i);
        });
        if (aborted || !iface || !blocks) return;

        std::optional<CpRefTarget> target;
        step([&] { target = parseCpRef(sPathHandle); });

        if (aborted || !target) return;

        std::optional<netdb::ConfigProperties> list;
        step([&] {
            switch (target->kind) {
                case CpRefKind::Device:
                    list = iface->ConfigProperties();
                    break;
                case CpRefKind::Block:  // n is the 0-based position in the block list
                    list = blocks->Item(target->number + 1)->ConfigProperties();
                    break;
                case CpRefKind::Variable:  // n is the NV index
                    list = iface->NetworkVariables().Item(target->number)->ConfigProperties();
                    break;
            }
        });
        if (aborted || !list) return;

        step([&] {
            found = nullptr;
            const auto all = list->All();  // positions 1 to Count
            for (const auto& cp : all) {
                if (cpKey(cp->Scope(), cp->TypeIndex()) == target->key) {
                    found = cp;
                    return;
                }
            }
        });
    }();
    return aborted ? nullptr : found;
}

}  // namespace model
