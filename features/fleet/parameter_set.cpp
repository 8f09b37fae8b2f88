/*
 * Describes each catalogue row, reads a device's property values into a set, and derives a
 * device's path and a row's short name. The catalogue and the row table are each built once, on
 * first use, through function-local statics. rowInfo is the table that readDevice, the set-file
 * codecs and compare consult for references and the general flag. readDevice looks up each row's
 * property by its reference inside one read transaction, and any row that is not read to the end
 * aborts the whole read.
 */
#include "features/fleet/parameter_set.h"

#include <array>

#include "model/cp_lookup.h"
#include "model/device_reads.h"
#include "platform/core/error.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network.h"
#include "text/help_texts.h"

namespace fleet {
namespace {

// The value types of the node object's rows 0 to 16 and of a channel's nine rows.
constexpr std::array<const char*, model::kFirstChannelCpRow> kNodeTypes = {
    "SNVT_temp_p",   "SNVT_temp_p",   "SNVT_count",    "SNVT_time_min", "SNVT_time_min",
    "SNVT_time_sec", "SNVT_time_sec", "SNVT_time_sec", "SNVT_lev_cont", "SNVT_count",
    "UNVT_str_hex4", "SNVT_state",    "SNVT_setting",  "SNVT_setting",  "SNVT_setting",
    "SNVT_setting",  "SNVT_time_sec"};
constexpr std::array<const char*, model::kCpRowsPerChannel> kChannelTypes = {
    "SNVT_temp_p",   "SNVT_temp_p", "SNVT_temp_p",   "SNVT_nv_type", "SNVT_nv_type",
    "UNVT_str_hex4", "SNVT_count",  "SNVT_lev_cont", "SNVT_time_sec"};

std::array<RowInfo, model::kCpRows> makeRowInfos() {
    std::array<RowInfo, model::kCpRows> infos;
    const auto& c = constantCatalogue();
    for (int row = 0; row < model::kCpRows; ++row) {
        const auto& e = c.CpTable[row];
        // A channel row takes its type from its offset within its channel: row 27 is (27 - 17) % 9
        // = 1, the second channel type.
        const char* type = row < model::kFirstChannelCpRow
                               ? kNodeTypes[static_cast<size_t>(row)]
                               : kChannelTypes[static_cast<size_t>(
                                     (row - model::kFirstChannelCpRow) % model::kCpRowsPerChannel)];
        // general is the catalogue's CpSyncable flag, which is what Rows::General filters on.
        infos[static_cast<size_t>(row)] = {e.CpRef, e.CpOwner, e.CpName, type, e.CpSyncable};
    }
    return infos;
}

}  // namespace

const model::Catalogue& constantCatalogue() {
    static const model::Catalogue catalogue = [] {
        model::Catalogue c;
        model::fillCatalogueConstants(c, "");
        return c;
    }();
    return catalogue;
}

const RowInfo& rowInfo(int row) {
    // Built on the first call. The range check comes before indexing, so a bad row throws instead
    // of reading past the array.
    static const auto infos = makeRowInfos();
    if (row < 0 || row >= model::kCpRows)
        throw platform::Error(platform::errc::kInvalidValue, "fleet",
                              "There is no property row " + std::to_string(row));
    return infos[static_cast<size_t>(row)];
}

Set readDevice(const std::shared_ptr<netdb::AppDevice>& device, platform::FailurePolicy& policy) {
    Set set;
    const model::TransferState noTransfer;
    // One read transaction for the device's rows: the database is locked once, not per value.
    model::readTogether(device, [&] {
        for (int row = 0; row < model::kCpRows; ++row) {
            const std::string& reference = rowInfo(row).reference;
            // runStep applies the failure policy to this one read. Any result other than Done is
            // turned into an error below, so a row whose read did not finish is never silently
            // left out.
            const auto step = platform::runStep(policy, [&] {
                auto cp = model::GetCpByTypeIndex(reference, device, noTransfer, policy);
                if (!cp)
                    throw platform::Error(platform::errc::kNotFound, "fleet",
                                          "The property " + reference + " is not available");
                // For the button-function row, the nine elements are taken in addition to the
                // row's own value.
                if (row == model::kCpDiConfigRow)
                    for (int j = 0; j < model::kChannelCount; ++j) set.elements[j] = cp->Element(j);
                // An empty value is no value, as the window's parameter file saves it.
                if (std::string value = cp->Value(); !value.empty())
                    set.rows[row] = std::move(value);
            });
            if (step != platform::StepResult::Done)
                throw platform::Error(platform::errc::kState, "fleet",
                                      "The property " + reference + " was not read");
        }
    });
    return set;
}

std::string devicePath(const std::string& network, netdb::AppDevice& device) {
    auto subsystems = device.Subsystems();
    // The first subsystem is taken only when the collection is not empty; a device without one
    // gets an empty middle part, as in NET//DEV.
    const std::string sub = subsystems.Count() > 0 ? subsystems.Item(1)->Name() : "";
    return network + "/" + sub + "/" + device.Name();
}

std::string shortName(int row) {
    // The description is the line after "Function:" ("Funktion:"), which may carry a name.
    const std::string& help = text::CpHelpTexts[static_cast<size_t>(row)];
    std::string line;
    bool next = false;
    // Scans the CRLF-separated lines and stops once line holds text. If the line after the marker
    // is empty, next becomes false and the result stays "".
    for (size_t at = 0; at < help.size() && line.empty();) {
        size_t end = help.find("\r\n", at);
        if (end == std::string::npos) end = help.size();
        const std::string_view l(help.data() + at, end - at);
        if (next) line = l;
        next = l.starts_with("Function:") || l.starts_with("Funktion:");
        // Skips the two CRLF characters; after the last line, at passes the size and the loop
        // ends.
        at = end + 2;
    }
    // Each stop cuts at its first occurrence, so "Minimum value (sensor 1)" becomes "Minimum
    // value".
    for (const char* stop : {". ", " (", "("})
        if (const size_t at = line.find(stop); at != std::string::npos) line.resize(at);
    while (!line.empty() && (line.back() == ' ' || line.back() == '.')) line.pop_back();
    constexpr size_t kMax = 60;
    if (line.size() > kMax) {
        size_t cut = kMax - 3;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        line = line.substr(0, cut) + "...";
    }
    return line;
}

}  // namespace fleet
