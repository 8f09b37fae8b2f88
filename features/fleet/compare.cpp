/*
 * Finds where two parameter sets differ, and checks the family devices of a network against an
 * approved set. compare walks the catalogue rows in order and splits the button-function row into
 * one entry per element. check runs compare for each device with the approved set deciding, and
 * keeps a failed read as that device's error so the other devices are still checked.
 */
#include "features/fleet/compare.h"

#include "features/fleet/targets.h"
#include "platform/netdb/app_device.h"

namespace fleet {

std::vector<Difference> compare(const Set& first, const Set& second, Rows rows, bool firstDecides) {
    std::vector<Difference> out;
    auto differ = [&](const parfile::Record& a, const parfile::Record& b) {
        // With firstDecides, a row that has no value in first is never a difference: if first
        // lacks row 3 and second holds "5", nothing is reported.
        return a != b && !(firstDecides && !a);
    };
    for (int row = 0; row < model::kCpRows; ++row) {
        if (rows == Rows::General && !rowInfo(row).general) continue;
        if (row == model::kCpDiConfigRow) {
            for (int j = 0; j < model::kChannelCount; ++j)
                if (differ(first.elements[j], second.elements[j]))
                    out.push_back({row, j, first.elements[j], second.elements[j]});
        } else if (differ(first.rows[row], second.rows[row])) {
            out.push_back({row, -1, first.rows[row], second.rows[row]});
        }
    }
    return out;
}

std::vector<int> rowsOf(const std::vector<Difference>& differences) {
    std::vector<int> rows;
    for (const auto& d : differences)
        if (rows.empty() || rows.back() != d.row) rows.push_back(d.row);
    return rows;
}

std::vector<DeviceCheck> check(netdb::ObjectServer& server, const std::string& network,
                               const std::optional<std::string>& templateName,
                               const Set& approved) {
    std::vector<DeviceCheck> out;
    platform::FailWithError fail;
    for (const Device& d : networkDevices(server, network, templateName)) {
        DeviceCheck c{d.path, {}, {}};
        try {
            c.deviating = compare(approved, readDevice(d.device, fail), Rows::General, true);
        } catch (const platform::Error& e) {
            c.error = e.description;
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace fleet
