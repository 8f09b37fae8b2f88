#pragma once
// The device reads of building the catalogue, bound to a device of the network database
// service.

#include <functional>
#include <memory>

#include "model/build_catalogue.h"

namespace netdb {
class AppDevice;
}

namespace model {

// Reads from `device`: the formatted value of the NV with an index from the device interface's
// NV list (taken once), and the device's program ID. A null device fails every read.
CatalogueReads catalogueReadsOf(const std::shared_ptr<netdb::AppDevice>& device);

// Runs fn as one read of `device`'s service (netdb::Store::readTogether): a series of reads of
// the device's values locks the database once and sees one state of it. Without a device, or
// with the service closed, fn runs as it is.
void readTogether(const std::shared_ptr<netdb::AppDevice>& device, const std::function<void()>& fn);

// Builds the catalogue for `device` (the opened device) inside one readTogether(); true when
// every read succeeded.
bool BuildCatalogue(Catalogue& catalogue, const std::shared_ptr<netdb::AppDevice>& device);

}  // namespace model
