#include "model/cp_lookup.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "model/cp_reference.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"

namespace model {

namespace {
// The scope and type index of a key written exactly as cpKey writes them, else nothing.
std::optional<std::pair<int, int>> keyNumbers(std::string_view key) {
    const auto colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int scope = 0, typeIndex = 0;
    const char* end = key.data() + key.size();
    const auto [scopeEnd, e1] = std::from_chars(key.data(), key.data() + colon, scope);
    const auto [indexEnd, e2] = std::from_chars(key.data() + colon + 1, end, typeIndex);
    if (e1 != std::errc() || e2 != std::errc() || scopeEnd != key.data() + colon || indexEnd != end)
        return std::nullopt;
    if (cpKey(scope, typeIndex) != key) return std::nullopt;
    return std::pair{scope, typeIndex};
}
}  // namespace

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
            // Only a key in cpKey's own form can equal a property's; the list then finds the
            // first property with that scope and type index in one query.
            const auto key = keyNumbers(target->key);
            found = key ? list->findByKey(key->first, key->second) : nullptr;
        });
    }();
    return aborted ? nullptr : found;
}

}  // namespace model
